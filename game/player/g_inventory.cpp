/*
 * Turns a player's commands into calls of the use and drop functions in the item table. Commands
 * that name an item go through FindCarried, which answers the player when it finds nothing fit;
 * those without a name work on pers.selected_item, which ValidateSelectedItem keeps off items that
 * have run out. Only CLASS_ZV has such a selection, so for the other classes the next and previous
 * keys step through weapons instead. Both kinds of stepping walk round the item table by row and
 * let CanUse decide.
 */
#include "player/g_inventory.h"

#include <algorithm>

#include "core/g_print.h"
#include "core/q_text.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxtech.h"
#include "player/g_chase.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/menu.h"

namespace {

// Has to stay outside the table: GetItemByIndex turns it into null, while as an index into the
// inventory it would be out of bounds.
constexpr int NO_SELECTION = -1;

// The number keys are bound to the host game's weapons. For each of them, the weapon of every class.
constexpr item_id_t WEAPON_KEYS[][CLASS_ROWS] = {
    {ITEM_BLASTER, ITEM_ULK1_KNIFE, ITEM_ULK2_FISTS, ITEM_ULK3_AXE, ITEM_BLASTER},
    {ITEM_SHOTGUN, ITEM_ULK1_PISTOL, ITEM_ULK2_PISTOL, ITEM_ULK3_SHOTG, ITEM_SHOTGUN},
    {ITEM_SUPERSHOTGUN, ITEM_ULK1_MACHINEG, ITEM_ULK2_SHOTG, ITEM_ULK3_DBSHOTG, ITEM_SUPERSHOTGUN},
    {ITEM_MACHINEGUN, ITEM_ULK1_GATLINGG, ITEM_ULK2_CHAING, ITEM_ULK3_NAILG, ITEM_MACHINEGUN},
    {ITEM_CHAINGUN, ITEM_ULK1_DGATLINGG, ITEM_ULK2_ROCKETL, ITEM_ULK3_HNAILG, ITEM_CHAINGUN},
    {ITEM_GRENADELAUNCHER, ITEM_ULK1_FLAMET, ITEM_ULK2_PLASMAG, ITEM_ULK3_GRENL, ITEM_GRENADELAUNCHER},
    {ITEM_ROCKETLAUNCHER, ITEM_ULK1_BAZOOKA, ITEM_ULK2_GDBG, ITEM_ULK3_ROCKETL, ITEM_ROCKETLAUNCHER},
    {ITEM_HYPERBLASTER, ITEM_HYPERBLASTER, ITEM_HYPERBLASTER, ITEM_ULK3_DISCHARGER, ITEM_HYPERBLASTER},
};

bool HasInventory(const edict_t* ent) {
    return ClassOf(ent) == CLASS_ZV;
}

bool Holds(const edict_t* ent, item_id_t weapon) {
    return IsItem(ent->client->pers.weapon, weapon);
}

// An item without a single flag is refused even for ITEMFLAG_ANY_KIND, since there is no bit for
// the mask to meet.
bool CanUse(const edict_t* ent, const gitem_t* item, itemflags_t kinds) {
    return Inventory(ent, item) != 0 && item->use && (item->flags & kinds);
}

// Some keys hold more than one weapon, and pressing again goes on to the next.
item_id_t NextOnSameKey(const edict_t* ent, item_id_t plainest) {
    const bool has_raygun = Inventory(ent, ITEM_RAYGUN) != 0;
    switch (plainest) {
    case ITEM_BLASTER:
    case ITEM_ULK1_KNIFE:
    case ITEM_ULK3_AXE:
        return has_raygun && Holds(ent, plainest) ? ITEM_RAYGUN : plainest;
    // With everything carried, the presses go from ITEM_ULK2_FISTS to ITEM_RAYGUN, then to
    // ITEM_ULK2_SAW and back to the fists. Coming from another key's weapon, the raygun is first,
    // then the saw, and the fists are left for a player who has neither.
    case ITEM_ULK2_FISTS:
        if (Holds(ent, ITEM_ULK2_SAW)) {
            return plainest;
        }
        if (has_raygun && !Holds(ent, ITEM_RAYGUN)) {
            return ITEM_RAYGUN;
        }
        return Inventory(ent, ITEM_ULK2_SAW) ? ITEM_ULK2_SAW : plainest;
    case ITEM_ULK2_SHOTG:
        // The better weapon comes first when it is carried, so the plain one is reached by
        // pressing again.
        if (Holds(ent, ITEM_ULK2_DSHOTG)) {
            return plainest;
        }
        return Holds(ent, plainest) || Inventory(ent, ITEM_ULK2_DSHOTG) ? ITEM_ULK2_DSHOTG : plainest;
    default:
        return plainest;
    }
}

const char* TranslateWeaponKey(const edict_t* ent, const char* name) {
    // The result is looked up once more by FindItem, so whatever is returned has to match a pickup
    // name in the table, letter case aside.
    if (!IsPlayableClass(ClassOf(ent))) {
        return name;
    }
    const gitem_t* named = FindItem(name);
    for (const auto& key : WEAPON_KEYS) {
        // An unknown name gives a null item, which matches no key. The name then comes back
        // unchanged, and FindCarried complains about it as the player typed it.
        if (IsItem(named, key[NO_CLASS])) {
            const item_id_t weapon = NextOnSameKey(ent, key[ClassOf(ent)]);
            if (weapon == ITEM_ULK1_FLAMET) {
                return "Flamethrower";  // as the replies spell it
            }
            return IsItem(named, weapon) ? name : itemlist[weapon].pickup_name;
        }
    }
    return name;
}

// Round the table, in either direction.
const gitem_t* ItemAtDistance(int from, int distance) {
    // Adding ITEM_COUNT keeps the sum from going negative, for which % would give a negative row.
    // One step back from row 0 is (0 - 1 + 133) % 133 = 132, the last item. The distance must not
    // go below -ITEM_COUNT.
    return &itemlist[(from + distance + ITEM_COUNT) % ITEM_COUNT];
}

void MoveSelection(const edict_t* ent, itemflags_t kinds, int step) {
    int& selected = ent->client->pers.selected_item;
    // The last round comes back to the starting row, so an item that is the only fit one stays
    // selected. Without a selection the search starts from row 0.
    for (int i = 1; i <= ITEM_COUNT; i++) {
        const gitem_t* item = ItemAtDistance(std::max(selected, 0), i * step);
        if (CanUse(ent, item, kinds)) {
            selected = ItemIndex(item);
            return;
        }
    }
    selected = NO_SELECTION;
}

// Using a weapon only asks for it, so the last one to accept wins: the nearest on the side opposite to the step.
void UseEveryWeapon(edict_t* ent, int step) {
    const client_persistant_t& pers = ent->client->pers;
    if (!pers.weapon) {
        return;
    }
    const item_id_t held = ItemIndex(pers.weapon);
    // Say rows 7, 8 and 10 are carried and 8 is held. With step -1 the walk meets 7 first, wraps
    // past row 0 and meets 10 last, so 10 wins. Stopping before ITEM_COUNT leaves out the held
    // weapon, which would otherwise always be the last.
    for (int i = 1; i < ITEM_COUNT; i++) {
        const gitem_t* item = ItemAtDistance(held, i * step);
        if (CanUse(ent, item, ITEMFLAG_WEAPON)) {
            item->use(ent, item);
        }
    }
}

// These two tell the player why not.
bool CheckUsable(edict_t* ent, const gitem_t* item) {
    if (!item->use) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Item is not usable.\n");
    }
    return item->use;
}

bool CheckDroppable(edict_t* ent, const gitem_t* item) {
    const bool droppable = CanDropItem(item);
    if (!droppable) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Item is not dropable.\n");
    }
    return droppable;
}

// Null, and the player is told, unless he carries an item of that name that passes the check.
const gitem_t* FindCarried(edict_t* ent, const char* name, bool (*check)(edict_t*, const gitem_t*)) {
    const gitem_t* item = FindItem(name);
    if (!item) {
        safe_cprintf(ent, PRINTLVL_HIGH, "unknown item: %s\n", name);
        return nullptr;
    }
    // The check runs before the count, so an item that can't be used at all is reported as such
    // even when the player has none.
    if (!check(ent, item)) {
        return nullptr;
    }
    if (Inventory(ent, item) == 0) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Out of item: %s\n", name);
        return nullptr;
    }
    return item;
}

// Null for a class without an inventory, and after the complaint when nothing is selected.
const gitem_t* SelectedItem(edict_t* ent, const char* complaint) {
    if (!HasInventory(ent)) {
        return nullptr;
    }
    // Must come before the lookup, or an item whose count has dropped to zero could still be used
    // or dropped.
    ValidateSelectedItem(ent);
    const gitem_t* item = GetItemByIndex(ent->client->pers.selected_item);
    if (!item) {
        safe_cprintf(ent, PRINTLVL_HIGH, "%s", complaint);
    }
    return item;
}

}  // namespace

void ValidateSelectedItem(edict_t* ent) {
    const client_persistant_t& pers = ent->client->pers;
    if (pers.selected_item != NO_SELECTION && pers.inventory[pers.selected_item] == 0) {
        MoveSelection(ent, ITEMFLAG_ANY_KIND, 1);
    }
}

// The kinds matter only to the selection; menu, chase and weapon stepping ignore them.
void SelectNextItem(edict_t* ent, itemflags_t kinds) {
    if (ent->client->showmenu) {
        MenuNext(ent);
    } else if (ent->client->chase_target) {
        ChaseNext(ent);
    } else if (HasInventory(ent)) {
        MoveSelection(ent, kinds, 1);
    } else {
        Cmd_WeapNext_f(ent);
    }
}

void SelectPrevItem(edict_t* ent, itemflags_t kinds) {
    if (ent->client->showmenu) {
        MenuPrev(ent);
    } else if (ent->client->chase_target) {
        ChasePrev(ent);
    } else if (HasInventory(ent)) {
        MoveSelection(ent, kinds, -1);
    } else {
        Cmd_WeapPrev_f(ent);
    }
}

void Cmd_InvUse_f(edict_t* ent) {
    if (ent->client->showmenu) {
        UseMenu(ent, MENUKEY_CHOOSE);
    } else if (const gitem_t* item = SelectedItem(ent, "No item to use.\n"); item && CheckUsable(ent, item)) {
        item->use(ent, item);
    }
}

void Cmd_InvDrop_f(edict_t* ent) {
    if (ent->client->showmenu) {
        UseMenu(ent, MENUKEY_BACK);
        return;
    }
    ValidateSelectedItem(ent);  // for every class, though only the host's drops anything
    if (const gitem_t* item = SelectedItem(ent, "No item to drop.\n"); item && CheckDroppable(ent, item)) {
        item->drop(ent, item);
    }
}

void Cmd_Inven_f(edict_t* ent) {
    gclient_t* client = ent->client;
    client->showscores = client->showhelp = false;
    client->showinventory = !client->showinventory;
    if (!client->showinventory || !HasConnection(ent)) {
        return;
    }
    gi.WriteByte(SVCMSG_INVENTORY);
    // The message carries neither names nor row numbers. The client tells the counts apart by
    // their position, so zeros are sent too.
    for (const int count : client->pers.inventory) {
        gi.WriteShort(count);
    }
    gi.unicast(ent, true);
}

void Cmd_Use_f(edict_t* ent) {
    if (const gitem_t* item = FindCarried(ent, TranslateWeaponKey(ent, gi.args()), CheckUsable)) {
        item->use(ent, item);
    }
}

void Cmd_Drop_f(edict_t* ent) {
    // A tech can be dropped by any class. Without one, the word is looked up like an ordinary item
    // name, and only for a class with an inventory.
    const gitem_t* item = EqualsNoCase(gi.args(), "tech") ? CTFWhat_Tech(ent) : nullptr;
    if (!item && HasInventory(ent)) {
        item = FindCarried(ent, gi.args(), CheckDroppable);
    }
    if (item) {
        item->drop(ent, item);
    }
}

// The step is negative because the last weapon to accept wins: walking down the table ends at the
// nearest one above.
void Cmd_WeapNext_f(edict_t* ent) {
    UseEveryWeapon(ent, -1);
}

void Cmd_WeapPrev_f(edict_t* ent) {
    UseEveryWeapon(ent, 1);
}

void Cmd_WeapLast_f(edict_t* ent) {
    const client_persistant_t& pers = ent->client->pers;
    // The last weapon may have been dropped since, so it has to pass CanUse again.
    if (pers.weapon && pers.lastweapon && CanUse(ent, pers.lastweapon, ITEMFLAG_WEAPON)) {
        pers.lastweapon->use(ent, pers.lastweapon);
    }
}
