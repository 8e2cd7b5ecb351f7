/*
 * Carries out the cheat commands, mostly by writing straight into the player's inventory, health,
 * flags or movetype. Cmd_Give_f picks a group such as weapons or ammo, or else falls back to a
 * single item by name. None of the commands asks for permission itself, so the caller has to check
 * AreCheatsAllowed first.
 */
#include "player/g_cheats.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/q_text.h"
#include "generations/g_dyxclass.h"
#include "player/g_ammo.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"

namespace {

// Leaves room for every sum that the rules make of a count.
constexpr int LARGEST_GIFT = 1000000;

// What a class is given. A best_armor of ITEM_NONE means no armour at all.
struct gifts_t {
    itemflags_t generation;  // of the weapons
    item_id_t best_armor;
    // A row that names one leaves the second at item 0, and GiveArmor then zeroes that count too.
    item_id_t lesser_armors[2];
};

constexpr gifts_t GIFTS[CLASS_ROWS] = {
    {},
    {ITEMFLAG_ULK1, ITEM_ULK1_ARMOR_B, {ITEM_ULK1_ARMOR_G}},
    {ITEMFLAG_ULK2, ITEM_ULK2_ARMOR_B, {ITEM_ULK2_ARMOR_G}},
    {ITEMFLAG_ULK3, ITEM_ULK3_ARMOR_R, {ITEM_ULK3_ARMOR_Y, ITEM_ULK3_ARMOR_G}},
    {ITEMFLAG_NONE, ITEM_ARMOR_BODY, {ITEM_ARMOR_COMBAT, ITEM_ARMOR_JACKET}},
};

// The number in "give NAME NUMBER".
int AskedCount(int otherwise) {
    // "give health 50" has three words and yields 50; "give health" has two and yields
    // `otherwise`. A request for 5000000 is cut to 1000000, and negative numbers are cut likewise.
    return gi.argc() == 3 ? std::clamp(ParseInt(gi.argv(2)), -LARGEST_GIFT, LARGEST_GIFT) : otherwise;
}

void GiveHealth(edict_t* ent) {
    ent->health = AskedCount(ent->max_health);
}

void GiveWeapons(edict_t* ent) {
    const itemflags_t generation = ClassRow(GIFTS, ClassOf(ent)).generation;
    for (const gitem_t& item : itemlist) {
        // Needs the exact generation bits, so a row with ITEMFLAG_NONE matches weapons that carry
        // no generation bit. A player without a playable class gets every weapon that can be
        // picked up.
        const bool suits_class = !IsPlayableClass(ClassOf(ent)) || (item.flags & ITEMFLAG_ULK_ANY) == generation;
        if (item.pickup && (item.flags & ITEMFLAG_WEAPON) && suits_class) {
            Inventory(ent, &item)++;
        }
    }
}

void GiveAmmo(edict_t* ent) {
    for (const gitem_t& item : itemlist) {
        if (item.pickup && (item.flags & ITEMFLAG_AMMO)) {
            // Goes through Add_Ammo, so the player's carrying limit applies here, unlike in
            // GiveNamedItem.
            Add_Ammo(ent, &item, 1000);
        }
    }
}

void GiveArmor(edict_t* ent) {
    const gifts_t& gifts = ClassRow(GIFTS, ClassOf(ent));
    if (gifts.best_armor == ITEM_NONE) {
        return;
    }
    Inventory(ent, gifts.best_armor) = itemlist[gifts.best_armor].info->max_count;
    // Clears the lesser armours so that the best one is not held beside them.
    for (const item_id_t armor : gifts.lesser_armors) {
        Inventory(ent, armor) = 0;
    }
}

void GiveAll(edict_t* ent) {
    // The line is exactly "give all" here, so no number can follow and this gives max_health.
    GiveHealth(ent);
    GiveWeapons(ent);
    GiveAmmo(ent);
    GiveArmor(ent);
    if (ClassOf(ent) == CLASS_ZV) {
        GiveAsWorldItem(ent, &itemlist[ITEM_POWER_SHIELD]);
    }
    for (const gitem_t& item : itemlist) {
        // What the earlier steps have handled by kind is skipped, and the rest is set to 1 rather
        // than raised.
        if (item.pickup && !(item.flags & (ITEMFLAG_WEAPON | ITEMFLAG_AMMO | ITEMFLAG_ARMOR))) {
            Inventory(ent, &item) = 1;
        }
    }
}

void GiveNamedItem(edict_t* ent) {
    // The whole line is tried first, for names with spaces in them. The first word alone then
    // serves lines like "give cells 50".
    const gitem_t* item = FindItem(gi.args());
    if (!item) {
        item = FindItem(gi.argv(1));
    }

    if (!item) {
        safe_cprintf(ent, PRINTLVL_HIGH, "unknown item %s\n", gi.argv(1));
    } else if (!item->pickup) {
        safe_cprintf(ent, PRINTLVL_HIGH, "non-pickup item\n");
    } else if (item->flags & ITEMFLAG_AMMO) {
        // A given number replaces the count; without one, the item's quantity is added. Holding 30
        // with a quantity of 50 gives 80.
        Inventory(ent, item) = AskedCount(Inventory(ent, item) + item->quantity);
    } else {
        GiveAsWorldItem(ent, item);
    }
}

void ToggleFlag(edict_t* ent, entflags_t flag, const char* on, const char* off) {
    ent->flags ^= flag;
    // The flag has been flipped already, so this reports the new state.
    safe_cprintf(ent, PRINTLVL_HIGH, "%s", ent->flags & flag ? on : off);
}

}  // namespace

bool AreCheatsAllowed(edict_t* ent) {
    if (IsSinglePlayer() || IsOn(sv_cheats)) {
        return true;
    }
    safe_cprintf(ent, PRINTLVL_HIGH, "You must run the server with '+set cheats 1' to enable this command.\n");
    return false;
}

void Cmd_Give_f(edict_t* ent) {
    const std::string_view name = gi.args();
    if (EqualsNoCase(name, "all")) {
        GiveAll(ent);
    } else if (EqualsNoCase(gi.argv(1), "health")) {
        GiveHealth(ent);
    } else if (EqualsNoCase(name, "weapons")) {
        GiveWeapons(ent);
    } else if (EqualsNoCase(name, "ammo")) {
        GiveAmmo(ent);
    } else if (EqualsNoCase(name, "armor")) {
        GiveArmor(ent);
    } else {
        GiveNamedItem(ent);
    }
}

void Cmd_God_f(edict_t* ent) {
    ToggleFlag(ent, ENTFLAG_GODMODE, "godmode ON\n", "godmode OFF\n");
}

void Cmd_Notarget_f(edict_t* ent) {
    ToggleFlag(ent, ENTFLAG_NOTARGET, "notarget ON\n", "notarget OFF\n");
}

void Cmd_Noclip_f(edict_t* ent) {
    const bool was_on = ent->movetype == MOVETYPE_NOCLIP;
    // Switching off goes to MOVETYPE_WALK; the movetype from before is not remembered.
    ent->movetype = was_on ? MOVETYPE_WALK : MOVETYPE_NOCLIP;
    safe_cprintf(ent, PRINTLVL_HIGH, "%s", was_on ? "noclip OFF\n" : "noclip ON\n");
}
