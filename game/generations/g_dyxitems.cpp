/*
 * Finds the counterpart of an item in another generation. GiveNewItem tries the overrides of the
 * player's class first, then the table that fits the item's flags: it looks for the item in the
 * column of the item's own class and reads the same row in the column of the player's class. The
 * first match wins, so the order of rows decides wherever an item stands in several. The other
 * functions hand out weapons, look up how much ammunition comes with them and compare two weapons.
 */
#include "generations/g_dyxitems.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/q_math.h"
#include "player/g_ammo.h"

namespace {

// One item of each generation. An item may stand in several rows; its first says what it turns into.
using counterparts_t = std::array<item_id_t, 4>;

// ITEM_ULK2_CHAING stands in the first two rows, so it turns into ITEM_CHAINGUN and never into
// ITEM_MACHINEGUN. The second row still serves ITEM_MACHINEGUN the other way. The row with
// ITEM_ULK2_SAW is reached only from the saw, as its other items all stand further up.
constexpr counterparts_t weapon_subst[] = {
    {ITEM_ULK1_GATLINGG, ITEM_ULK2_CHAING, ITEM_ULK3_HNAILG, ITEM_CHAINGUN},
    {ITEM_ULK1_MACHINEG, ITEM_ULK2_CHAING, ITEM_ULK3_NAILG, ITEM_MACHINEGUN},
    {ITEM_ULK1_MACHINEG, ITEM_ULK2_SHOTG, ITEM_ULK3_SHOTG, ITEM_SHOTGUN},
    {ITEM_ULK1_GATLINGG, ITEM_ULK2_DSHOTG, ITEM_ULK3_DBSHOTG, ITEM_SUPERSHOTGUN},
    {ITEM_ULK1_BAZOOKA, ITEM_ULK2_ROCKETL, ITEM_ULK3_ROCKETL, ITEM_ROCKETLAUNCHER},
    {ITEM_ULK1_BAZOOKA, ITEM_ULK2_ROCKETL, ITEM_ULK3_GRENL, ITEM_GRENADELAUNCHER},
    {ITEM_ULK1_FLAMET, ITEM_ULK2_PLASMAG, ITEM_ULK3_DISCHARGER, ITEM_HYPERBLASTER},
    {ITEM_ULK1_DGATLINGG, ITEM_ULK2_DSHOTG, ITEM_ULK3_DISCHARGER, ITEM_RAILGUN},
    {ITEM_ULK1_DGATLINGG, ITEM_ULK2_GDBG, ITEM_ULK3_DISCHARGER, ITEM_BFG},
    {ITEM_ULK1_MACHINEG, ITEM_ULK2_SAW, ITEM_ULK3_NAILG, ITEM_MACHINEGUN},
    {ITEM_ULK1_ROCKET_L, ITEM_ULK2_ROCKETS_S, ITEM_ULK3_ROCKETS_G, ITEM_GRENADES},
    {ITEM_RAYGUN, ITEM_RAYGUN, ITEM_RAYGUN, ITEM_RAYGUN},
};

// The last row works only for slugs as the item found, since its other three items stand in
// earlier rows. Other ammunition becomes slugs only through OVERRIDES.
constexpr counterparts_t ammo_subst[] = {
    {ITEM_ULK1_BULLETS_M, ITEM_ULK2_BULLETS_L, ITEM_ULK3_NAILS_L, ITEM_BULLETS},
    {ITEM_ULK1_BULLETS_L, ITEM_ULK2_BULLETS_L, ITEM_ULK3_NAILS_L, ITEM_BULLETS},
    {ITEM_ULK1_BULLETS_S, ITEM_ULK2_BULLETS_S, ITEM_ULK3_NAILS_S, ITEM_BULLETS},
    {ITEM_ULK1_BULLETS_M, ITEM_ULK2_SHELLS_L, ITEM_ULK3_SHELLS_L, ITEM_SHELLS},
    {ITEM_ULK1_BULLETS_S, ITEM_ULK2_SHELLS_S, ITEM_ULK3_SHELLS_S, ITEM_SHELLS},
    {ITEM_ULK1_PETROL_S, ITEM_ULK2_PLASMA_S, ITEM_ULK3_CELLS_S, ITEM_CELLS},
    {ITEM_ULK1_PETROL_L, ITEM_ULK2_PLASMA_L, ITEM_ULK3_CELLS_L, ITEM_CELLS},
    {ITEM_ULK1_ROCKET_S, ITEM_ULK2_ROCKETS_S, ITEM_ULK3_ROCKETS_S, ITEM_ROCKETS},
    {ITEM_ULK1_ROCKET_L, ITEM_ULK2_ROCKETS_L, ITEM_ULK3_ROCKETS_L, ITEM_ROCKETS},
    {ITEM_ULK1_ROCKET_S, ITEM_ULK2_ROCKETS_S, ITEM_ULK3_ROCKETS_G, ITEM_GRENADES},
    {ITEM_ULK1_BULLETS_M, ITEM_ULK2_SHELLS_L, ITEM_ULK3_NAILS_L, ITEM_SLUGS},
};

// All four treasures of the first column become shards, but a shard becomes ITEM_ULK1_CROSS, the
// first of them.
constexpr counterparts_t armor_subst[] = {
    {ITEM_ULK1_ARMOR_G, ITEM_ULK2_ARMOR_G, ITEM_ULK3_ARMOR_G, ITEM_ARMOR_JACKET},
    {ITEM_ULK1_ARMOR_G, ITEM_ULK2_ARMOR_G, ITEM_ULK3_ARMOR_Y, ITEM_ARMOR_COMBAT},
    {ITEM_ULK1_ARMOR_B, ITEM_ULK2_ARMOR_B, ITEM_ULK3_ARMOR_R, ITEM_ARMOR_BODY},
    {ITEM_ULK1_CROSS, ITEM_ULK2_ARMOR_S, ITEM_ULK3_ARMOR_SHARDS, ITEM_ARMOR_SHARD},
    {ITEM_ULK1_CHALICE, ITEM_ULK2_ARMOR_S, ITEM_ULK3_ARMOR_SHARDS, ITEM_ARMOR_SHARD},
    {ITEM_ULK1_CHEST, ITEM_ULK2_ARMOR_S, ITEM_ULK3_ARMOR_SHARDS, ITEM_ARMOR_SHARD},
    {ITEM_ULK1_CROWN, ITEM_ULK2_ARMOR_S, ITEM_ULK3_ARMOR_SHARDS, ITEM_ARMOR_SHARD},
    {ITEM_ULK1_ARMOR_B, ITEM_ULK2_ARMOR_B, ITEM_ULK3_ARMOR_R, ITEM_POWER_SCREEN},
    {ITEM_ULK1_ARMOR_B, ITEM_ULK2_ARMOR_B, ITEM_ULK3_ARMOR_R, ITEM_POWER_SHIELD},
};

// Not every pair works both ways: ITEM_ADRENALINE becomes ITEM_ULK2_BERSERK, which itself becomes
// ITEM_QUAD, because the quad row comes first. ITEM_NONE marks a class without a counterpart.
constexpr counterparts_t powerup_subst[] = {
    {ITEM_ULK1_GOD, ITEM_ULK2_GOD, ITEM_ULK3_GOD, ITEM_INVULNERABILITY},
    {ITEM_ULK2_INVIS, ITEM_ULK2_INVIS, ITEM_ULK3_INVIS, ITEM_SILENCER},
    {ITEM_PACK, ITEM_ULK2_BACKPACK, ITEM_ULK3_BACKPACK, ITEM_PACK},
    {ITEM_QUAD, ITEM_ULK2_BERSERK, ITEM_ULK3_QUAD, ITEM_QUAD},
    {ITEM_NONE, ITEM_ULK2_SOULSPHERE, ITEM_NONE, ITEM_NONE},
    {ITEM_ENVIRO, ITEM_ULK2_ENVSUIT, ITEM_ULK3_ENVSUIT, ITEM_ENVIRO},
    {ITEM_BREATHER, ITEM_ULK2_ENVSUIT, ITEM_ULK3_ENVSUIT, ITEM_BREATHER},
    {ITEM_ADRENALINE, ITEM_ULK2_BERSERK, ITEM_ADRENALINE, ITEM_ADRENALINE},
};

// player_class is the one who receives, item is what was found, and counterpart is what he gets
// for it.
struct override_t {
    player_class_t player_class;
    item_id_t item, counterpart;
};

// These go before the tables, so that every weapon of a class turns up and can be fed.
constexpr override_t OVERRIDES[] = {
    {CLASS_HASK, ITEM_ULK3_NAILG, ITEM_ULK2_SHOTG},
    {CLASS_HASK, ITEM_ULK1_MACHINEG, ITEM_ULK2_SHOTG},
    {CLASS_HASK, ITEM_MACHINEGUN, ITEM_ULK2_SHOTG},
    {CLASS_HASK, ITEM_ULK3_CELLS_L, ITEM_ULK2_PLASMA_S},
    {CLASS_HASK, ITEM_ULK3_ROCKETS_S, ITEM_ULK2_ROCKETS_L},
    {CLASS_HASK, ITEM_ULK1_BULLETS_L, ITEM_ULK2_SHELLS_L},
    {CLASS_ZW, ITEM_ULK1_ROCKET_S, ITEM_ULK3_ROCKETS_G},
    {CLASS_ZW, ITEM_ULK2_ROCKETS_S, ITEM_ULK3_ROCKETS_G},
    {CLASS_ZV, ITEM_ULK3_CELLS_S, ITEM_SLUGS},
    {CLASS_ZV, ITEM_ULK2_PLASMA_S, ITEM_SLUGS},
    {CLASS_ZV, ITEM_ULK1_ROCKET_S, ITEM_ROCKETS_G},
    {CLASS_ZV, ITEM_ULK2_ROCKETS_S, ITEM_ROCKETS_G},
};

// The order matters for an item with several flags: one that is both weapon and ammunition uses
// the weapon table. Without a fitting flag the span is empty and the search finds nothing.
std::span<const counterparts_t> TableFor(const gitem_t* item) {
    if (item->flags & ITEMFLAG_WEAPON) {
        return weapon_subst;
    }
    if (item->flags & ITEMFLAG_AMMO) {
        return ammo_subst;
    }
    if (item->flags & ITEMFLAG_ARMOR) {
        return armor_subst;
    }
    if (item->flags & ITEMFLAG_POWERUP) {
        return powerup_subst;
    }
    return {};
}

struct weapon_ammo_t {
    item_id_t weapon;
    int amount;
};

// The last row is also the default for weapons that aren't listed, here 15. A row added at the end
// changes that default.
constexpr weapon_ammo_t zw_weap_ammo[] = {
    {ITEM_ULK3_SHOTG, 15}, {ITEM_ULK3_DBSHOTG, 5}, {ITEM_ULK3_NAILG, 30},      {ITEM_ULK3_HNAILG, 30},
    {ITEM_ULK3_GRENL, 5},  {ITEM_ULK3_ROCKETL, 5}, {ITEM_ULK3_DISCHARGER, 15},
};

// A weapon that isn't listed gets 40, from the last row.
constexpr weapon_ammo_t d_weap_ammo[] = {
    {ITEM_ULK2_SHOTG, 8},   {ITEM_ULK2_DSHOTG, 8},   {ITEM_ULK2_CHAING, 40},
    {ITEM_ULK2_ROCKETL, 5}, {ITEM_ULK2_PLASMAG, 40}, {ITEM_ULK2_GDBG, 40},
};

int AmountFor(std::span<const weapon_ammo_t> rows, item_id_t weapon) {
    const auto row = std::ranges::find(rows, weapon, &weapon_ammo_t::weapon);
    // Reads the last row when nothing matches, so the table must not be empty.
    return row != rows.end() ? row->amount : rows.back().amount;
}

// Lower is better.
ptrdiff_t ZWWeaponRank(item_id_t weapon) {
    constexpr item_id_t BEST_FIRST[] = {
        ITEM_ULK3_DISCHARGER, ITEM_ULK3_ROCKETL, ITEM_ULK3_HNAILG, ITEM_ULK3_GRENL, ITEM_ULK3_DBSHOTG, ITEM_ULK3_NAILG,
    };
    // A weapon that isn't listed gets 6, the length of the list, and so ranks behind all that are.
    // ITEM_ULK3_SHOTG and ITEM_NONE both end up there.
    return std::ranges::find(BEST_FIRST, weapon) - BEST_FIRST;
}

}  // namespace

// The item itself must not be null. One that already belongs to the player's class comes back
// unchanged if it is in a table, because the same column is searched and read.
const gitem_t* GiveNewItem(const gitem_t* item, player_class_t player_class) {
    if (player_class < CLASS_BRIK || player_class > CLASS_ZV) {
        return nullptr;
    }
    for (const override_t& row : OVERRIDES) {
        if (row.player_class == player_class && IsItem(item, row.item)) {
            // Indexes the list directly, as no override leads to ITEM_NONE; the tables can, so
            // they go through GetItemByIndex.
            return &itemlist[row.counterpart];
        }
    }
    for (const counterparts_t& row : TableFor(item)) {
        if (IsItem(item, row[ClassOfItem(item) - CLASS_BRIK])) {
            return GetItemByIndex(row[player_class - CLASS_BRIK]);
        }
    }
    return nullptr;
}

void GiveWeapon(edict_t* player, item_id_t weapon, bool with_ammo) {
    // Counts up even when the player already has the weapon.
    AddSaturating(Inventory(player, weapon), 1);
    // A weapon without ammunition gives null here, and the step is skipped. The amount is the
    // ammunition item's own quantity, not one from the tables above.
    if (const gitem_t* ammo = with_ammo ? AmmoOf(&itemlist[weapon]) : nullptr) {
        Add_Ammo(player, ammo, ammo->quantity);
    }
}

int GiveZWWeapAmmo(item_id_t weapon) {
    return AmountFor(zw_weap_ammo, weapon);
}

int GiveHaskWeapAmmo(item_id_t weapon) {
    return AmountFor(d_weap_ammo, weapon);
}

// Equal weapons never count as better, and for classes other than the three tested here the answer
// is false.
bool Is_new_weapon_better(item_id_t found, const gitem_t* held, player_class_t player_class) {
    const item_id_t in_hand = held ? ItemIndex(held) : ITEM_NONE;
    if (player_class == CLASS_ZW) {
        // With ITEM_ULK3_NAILG in hand (rank 5), ITEM_ULK3_ROCKETL (rank 1) is taken up.
        // ITEM_ULK3_SHOTG isn't even with empty hands, as 6 is not below 6.
        return ZWWeaponRank(found) < ZWWeaponRank(in_hand);
    }

    // These two generations' rows rise in strength.
    return (player_class == CLASS_BRIK || player_class == CLASS_HASK) && found > in_hand;
}
