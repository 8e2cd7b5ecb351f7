/*
 * Handles a player's weapons from pickup to drop, and the change to another when ammunition runs
 * out. The inventory counts say what he holds, and a change of weapon is only requested here, by
 * setting client->newweapon while pers.weapon remains the one in hand. Pickup_Weapon must raise
 * the count before SwitchesTo looks at it. The fallback tables list each class's choices in order
 * of preference, with the ammunition that each one needs.
 */
#include "player/p_arsenal.h"

#include <span>

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/q_math.h"
#include "generations/g_dyxitems.h"
#include "player/g_ammo.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/g_itemspawn.h"

namespace {

struct fallback_t {
    // The first row that passes CanFallBackOn wins, so the order of rows matters. With 1 unit of
    // its ammunition ITEM_ULK2_DSHOTG, which needs 2, is passed over and the next row is tried.
    item_id_t weapon;
    int least_ammo;
};

struct fallback_order_t {
    std::span<const fallback_t> choices;
    item_id_t last_resort;
};

constexpr fallback_t BRIK_FALLBACKS[] = {
    {ITEM_ULK1_BAZOOKA, 1},
    {ITEM_ULK1_FLAMET, 1},
    {ITEM_ULK1_DGATLINGG, 4},
    {ITEM_ULK1_PISTOL, 2},
};
constexpr fallback_t HASK_FALLBACKS[] = {
    {ITEM_ULK2_DSHOTG, 2}, {ITEM_ULK2_ROCKETL, 1}, {ITEM_ULK2_GDBG, 41},  {ITEM_ULK2_PLASMAG, 1},
    {ITEM_ULK2_CHAING, 1}, {ITEM_ULK2_SHOTG, 1},   {ITEM_ULK2_PISTOL, 1}, {ITEM_ULK2_SAW, 0},
};
constexpr fallback_t ZW_FALLBACKS[] = {
    {ITEM_ULK3_DISCHARGER, 1}, {ITEM_ULK3_HNAILG, 2}, {ITEM_ULK3_DBSHOTG, 2},
    {ITEM_ULK3_NAILG, 1},      {ITEM_ULK3_SHOTG, 1},
};
constexpr fallback_t ZV_FALLBACKS[] = {
    {ITEM_RAILGUN, 1},    {ITEM_HYPERBLASTER, 1}, {ITEM_CHAINGUN, 1},
    {ITEM_MACHINEGUN, 1}, {ITEM_SUPERSHOTGUN, 2}, {ITEM_SHOTGUN, 1},
};

constexpr fallback_order_t FALLBACK_ORDERS[] = {
    {BRIK_FALLBACKS, ITEM_ULK1_KNIFE},
    {HASK_FALLBACKS, ITEM_ULK2_FISTS},
    {ZW_FALLBACKS, ITEM_ULK3_AXE},
    {ZV_FALLBACKS, ITEM_BLASTER},
};

bool CanFallBackOn(const edict_t* player, const fallback_t& choice) {
    // Above waterlevel 1 this weapon is never chosen automatically, however much ammunition there
    // is.
    const bool would_discharge = choice.weapon == ITEM_ULK3_DISCHARGER && player->waterlevel > 1;
    if (would_discharge || Inventory(player, choice.weapon) == 0) {
        return false;
    }
    const gitem_t* ammo = AmmoOf(&itemlist[choice.weapon]);
    // A weapon that uses no ammunition qualifies by being held.
    return !ammo || Inventory(player, ammo) >= choice.least_ammo;
}

void GiveAmmoWithWeapon(edict_t* player, const gitem_t* weapon) {
    const gitem_t* ammo = AmmoOf(weapon);
    if (!ammo) {
        return;
    }
    int count = ammo->quantity;
    // The infinite ammunition flag overrides the class amounts, so it has to be tested first.
    if (HasDmFlag(DMFLAG_INFINITE_AMMO)) {
        count = INFINITE_AMMO_COUNT;
    } else if (RulesClassOf(player) == CLASS_HASK) {
        count = GiveHaskWeapAmmo(ItemIndex(weapon));
    } else if (RulesClassOf(player) == CLASS_ZW) {
        count = GiveZWWeapAmmo(ItemIndex(weapon));
    }
    Add_Ammo(player, ammo, count);
}

bool SwitchesTo(const edict_t* player, const gitem_t* found) {
    const gitem_t* in_hand = player->client->pers.weapon;
    // The new weapon has already been counted, so 1 means that this is his first. A further copy,
    // or a pickup while the grapple is out, does not change his weapon.
    if (found == in_hand || player->client->ctf_grapple || Inventory(player, found) != 1) {
        return false;
    }
    // Outside deathmatch any first copy is taken in hand; in deathmatch it must replace the
    // blaster or be judged better.
    return !IsDeathmatch() || IsItem(in_hand, ITEM_BLASTER) ||
           Is_new_weapon_better(ItemIndex(found), in_hand, RulesClassOf(player));
}

// Some generations have their own words for what a weapon is fed.
const char* AmmoWord(const gitem_t* weapon, const gitem_t* ammo) {
    if (IsItem(weapon, ITEM_ULK3_NAILG) || IsItem(weapon, ITEM_ULK3_HNAILG)) {
        return "Nails";
    }
    return IsItem(weapon, ITEM_ULK1_FLAMET) ? "Petrol" : ammo->pickup_name;
}

}  // namespace

bool Pickup_Weapon(edict_t* ent, edict_t* other) {
    const gitem_t* weapon = ent->item;
    const bool is_held = Inventory(other, weapon) != 0;
    // Where weapons stay for everyone, a player who has this one leaves it alone. A dropped weapon
    // can still be taken as a second copy.
    if (is_held && !WasDropped(ent) && (HasDmFlag(DMFLAG_WEAPONS_STAY) || IsCoop())) {
        return false;
    }

    // A second Gatling gun makes a pair.
    const bool makes_pair = is_held && IsItem(weapon, ITEM_ULK1_GATLINGG) && RulesClassOf(other) == CLASS_BRIK;
    if (makes_pair) {
        // From here on the pair is what gets counted, supplied with ammunition and selected. The
        // single gun stays in the inventory.
        weapon = &itemlist[ITEM_ULK1_DGATLINGG];
    }
    AddSaturating(Inventory(other, weapon), 1);

    // A dropped weapon brings no ammunition from here and does not come back once taken.
    if (!WasDropped(ent)) {
        GiveAmmoWithWeapon(other, weapon);
        if (IsDeathmatch() && !HasDmFlag(DMFLAG_WEAPONS_STAY)) {
            SetRespawn(ent, 30);
        } else if (!IsSinglePlayer()) {
            ent->flags |= ENTFLAG_RESPAWNING;
        }
    }
    // A new pair is selected without the checks in SwitchesTo.
    if (makes_pair || SwitchesTo(other, weapon)) {
        other->client->newweapon = weapon;
    }
    return true;
}

void Use_Weapon(edict_t* ent, const gitem_t* item) {
    if (item == ent->client->pers.weapon) {
        return;
    }
    const gitem_t* ammo = AmmoOf(item);
    // A weapon that is its own ammunition skips these checks, as does every weapon when
    // g_select_empty is on.
    if (ammo && ammo != item && !IsOn(g_select_empty)) {
        if (Inventory(ent, ammo) == 0) {
            safe_cprintf(ent, PRINTLVL_HIGH, "No %s for %s.\n", AmmoWord(item, ammo), item->pickup_name);
            return;
        }
        if (Inventory(ent, ammo) < item->quantity) {
            safe_cprintf(ent, PRINTLVL_HIGH, "Not enough %s for %s.\n", ammo->pickup_name, item->pickup_name);
            return;
        }
    }
    ent->client->newweapon = item;
}

void Drop_Weapon(edict_t* ent, const gitem_t* item) {
    // Otherwise a player could drop his copy, take another from the weapon that stays, and repeat
    // this without end.
    if (HasDmFlag(DMFLAG_WEAPONS_STAY)) {
        return;
    }
    // The last copy of a weapon in hand, or of one about to be raised, must stay; a spare copy may
    // go.
    if ((item == ent->client->pers.weapon || item == ent->client->newweapon) && Inventory(ent, item) == 1) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Can't drop current weapon\n");
        return;
    }
    Drop_Item(ent, item);
    AddSaturating(Inventory(ent, item), -1);
}

void NoAmmoWeaponChange(edict_t* ent) {
    const fallback_order_t& order = RowForClass(FALLBACK_ORDERS, ent);
    for (const fallback_t& choice : order.choices) {
        if (CanFallBackOn(ent, choice)) {
            ent->client->newweapon = &itemlist[choice.weapon];
            return;
        }
    }
    // Chosen without looking at the inventory, so the search always ends with a weapon.
    ent->client->newweapon = &itemlist[order.last_resort];
}
