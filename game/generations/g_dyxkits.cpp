/*
 * Equips a player for his class from a table with one row per class. GiveStartKit picks the row
 * and writes to the persistent data it is given: first the ammunition limits, then the basic
 * weapons and, for a playable class, the extras that the server's settings ask for. The limits
 * must come first, because the full load uses them as its ammunition counts. ClassRow picks the
 * row, so the order of the rows matters.
 */
#include "generations/g_dyxkits.h"

#include <span>

#include "core/g_cvars.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxcvar.h"
#include "player/g_itemlist.h"

namespace {

// Written as a plain inventory count, without regard to the class's limit.
constexpr int INFINITE_AMMO = 1000;
constexpr int FULL_ARMOR = 200;

// Each field points to the variable that holds a cvar pointer, not to the cvar itself. The table
// can thus be a compile-time constant, and the cvars are looked up when a kit is given.
struct ammo_limits_t {
    cvar_t **bullets, **shells, **rockets, **grenades, **cells, **slugs;
};

// Rows that leave slugs_and_grenades out get false: LoadFully then does not touch those two
// counts, although the class may have limits for them.
struct full_kit_t {
    item_id_t armor;
    std::span<const item_id_t> weapons;
    item_id_t held;
    bool slugs_and_grenades;
};

// Whatever a row leaves out is zero, which means null limits and an empty arsenal. last_resort and
// start_weapon may name the same item, as in the blaster rows.
struct kit_t {
    item_id_t last_resort;  // needs no ammunition
    item_id_t start_weapon;
    item_id_t start_ammo;
    int start_ammo_count;
    ammo_limits_t limits;
    full_kit_t full;
};

// The spans in KITS point into these arrays, so they must keep static storage.
constexpr item_id_t BRIK_ARSENAL[] = {ITEM_ULK1_MACHINEG, ITEM_ULK1_GATLINGG, ITEM_ULK1_DGATLINGG, ITEM_ULK1_BAZOOKA,
                                      ITEM_ULK1_FLAMET};
constexpr item_id_t HASK_ARSENAL[] = {ITEM_ULK2_SAW,     ITEM_ULK2_SHOTG,   ITEM_ULK2_DSHOTG, ITEM_ULK2_CHAING,
                                      ITEM_ULK2_ROCKETL, ITEM_ULK2_PLASMAG, ITEM_ULK2_GDBG};
constexpr item_id_t ZW_ARSENAL[] = {ITEM_ULK3_DBSHOTG, ITEM_ULK3_NAILG,   ITEM_ULK3_HNAILG,
                                    ITEM_ULK3_GRENL,   ITEM_ULK3_ROCKETL, ITEM_ULK3_DISCHARGER};
constexpr item_id_t ZV_ARSENAL[] = {ITEM_SHOTGUN,      ITEM_SUPERSHOTGUN,    ITEM_MACHINEGUN,
                                    ITEM_CHAINGUN,     ITEM_GRENADELAUNCHER, ITEM_ROCKETLAUNCHER,
                                    ITEM_HYPERBLASTER, ITEM_RAILGUN,         ITEM_BFG};

// Divar's shells and Axe's shells and nails keep the host game's limits.
constexpr kit_t KITS[CLASS_ROWS] = {
    {
        .last_resort = ITEM_BLASTER,
        .start_weapon = ITEM_BLASTER,
        .limits = {&ulk4_max_bullets, &ulk4_max_shells},
    },
    {
        .last_resort = ITEM_ULK1_KNIFE,
        .start_weapon = ITEM_ULK1_PISTOL,
        .start_ammo = ITEM_BULLETS,
        .start_ammo_count = 20,
        .limits = {&ulk1_max_bullets, &ulk4_max_shells, &ulk1_max_rockets, &ulk1_max_grenades, &ulk1_max_cells,
                   &ulk1_max_slugs},
        .full = {.armor = ITEM_ULK1_ARMOR_B, .weapons = BRIK_ARSENAL, .held = ITEM_ULK1_FLAMET},
    },
    {
        .last_resort = ITEM_ULK2_FISTS,
        .start_weapon = ITEM_ULK2_PISTOL,
        .start_ammo = ITEM_BULLETS,
        .start_ammo_count = 50,
        .limits = {&ulk2_max_bullets, &ulk2_max_shells, &ulk2_max_rockets, &ulk2_max_grenades, &ulk2_max_cells,
                   &ulk2_max_slugs},
        .full = {.armor = ITEM_ULK2_ARMOR_B, .weapons = HASK_ARSENAL, .held = ITEM_ULK2_ROCKETL},
    },
    {
        .last_resort = ITEM_ULK3_AXE,
        .start_weapon = ITEM_ULK3_SHOTG,
        .start_ammo = ITEM_SHELLS,
        .start_ammo_count = 25,
        .limits = {&ulk4_max_bullets, &ulk4_max_shells, &ulk3_max_rockets, &ulk3_max_grenades, &ulk3_max_cells,
                   &ulk3_max_slugs},
        .full = {.armor = ITEM_ULK3_ARMOR_R, .weapons = ZW_ARSENAL, .held = ITEM_ULK3_ROCKETL},
    },
    {
        .last_resort = ITEM_BLASTER,
        .start_weapon = ITEM_BLASTER,
        .limits = {&ulk4_max_bullets, &ulk4_max_shells, &ulk4_max_rockets, &ulk4_max_grenades, &ulk4_max_cells,
                   &ulk4_max_slugs},
        .full =
            {.armor = ITEM_ARMOR_BODY, .weapons = ZV_ARSENAL, .held = ITEM_ROCKETLAUNCHER, .slugs_and_grenades = true},
    },
};

void SetAmmoLimits(client_persistant_t& pers, const ammo_limits_t& limits) {
    // A row may name only some of the cvars. The first row names bullets and shells, so its
    // rockets, grenades, cells and slugs get a limit of 0.
    const auto value_of = [](cvar_t** cvar) { return cvar ? IntOf(*cvar) : 0; };
    pers.max_bullets = value_of(limits.bullets);
    pers.max_shells = value_of(limits.shells);
    pers.max_rockets = value_of(limits.rockets);
    pers.max_grenades = value_of(limits.grenades);
    pers.max_cells = value_of(limits.cells);
    pers.max_slugs = value_of(limits.slugs);
}

// Needs the limits that SetAmmoLimits has written. Counts are replaced, not added to: the 50
// bullets of a start kit give way to max_bullets.
void LoadFully(client_persistant_t& pers, const full_kit_t& kit) {
    pers.inventory[kit.armor] = FULL_ARMOR;
    pers.inventory[ITEM_SHELLS] = pers.max_shells;
    pers.inventory[ITEM_BULLETS] = pers.max_bullets;
    pers.inventory[ITEM_CELLS] = pers.max_cells;
    pers.inventory[ITEM_ROCKETS] = pers.max_rockets;
    if (kit.slugs_and_grenades) {
        pers.inventory[ITEM_SLUGS] = pers.max_slugs;
        pers.inventory[ITEM_GRENADES] = pers.max_grenades;
    }
    for (const item_id_t weapon : kit.weapons) {
        pers.inventory[weapon] = 1;
    }
    // Takes the start weapon out of hand. The held weapon of each full row is also in its arsenal;
    // keep it so, or the player would hold a weapon that his inventory lacks.
    pers.weapon = &itemlist[kit.held];
}

}  // namespace

// Nothing is cleared here, so items left in the inventory would stay beside the new kit.
void GiveStartKit(client_persistant_t& pers, player_class_t player_class) {
    const kit_t& kit = ClassRow(KITS, player_class);
    SetAmmoLimits(pers, kit.limits);

    pers.inventory[kit.last_resort] = 1;
    pers.inventory[kit.start_weapon] = 1;
    pers.selected_item = kit.start_weapon;
    pers.weapon = &itemlist[kit.start_weapon];
    // Without this test, a row with no ammunition would write a count into the slot of ITEM_NONE.
    if (kit.start_ammo != ITEM_NONE) {
        pers.inventory[kit.start_ammo] = HasDmFlag(DMFLAG_INFINITE_AMMO) ? INFINITE_AMMO : kit.start_ammo_count;
    }

    // The extras are for playable classes. The first row has no full part, and loading it would
    // put item 0 in hand.
    if (!IsPlayableClass(player_class)) {
        return;
    }
    if (IsCtf()) {
        pers.inventory[ITEM_GRAPPLE] = 1;
    }
    if (HasDyxFlag(DYXFLAG_FULLY_LOADED)) {
        LoadFully(pers, kit.full);
    }
}
