// The item table. An item's row is its index in every inventory and in saves.
#pragma once

#include <string_view>

#include "core/g_local.h"

// The names carry no explicit values, so inserting one shifts every row after it, and with them
// the meaning of stored counts. The rows of itemlist must stand in exactly this order, because
// ItemIndex and IsItem work by position alone. The order shows in play as well: stepping through
// items or weapons follows it, and of two equal names the lower row is found.
enum item_id_t : int32_t {
    // Zero, so it can stand for "no item" in conditions. GetItemByIndex gives null for it.
    ITEM_NONE,
    ITEM_ARMOR_BODY,
    ITEM_ARMOR_COMBAT,
    ITEM_ARMOR_JACKET,
    ITEM_ARMOR_SHARD,
    ITEM_POWER_SCREEN,
    ITEM_POWER_SHIELD,
    ITEM_BLASTER,
    ITEM_SHOTGUN,
    ITEM_SUPERSHOTGUN,
    ITEM_MACHINEGUN,
    ITEM_CHAINGUN,
    ITEM_GRENADES,
    ITEM_GRENADELAUNCHER,
    ITEM_ROCKETLAUNCHER,
    ITEM_HYPERBLASTER,
    ITEM_RAILGUN,
    ITEM_BFG,
    ITEM_ULK3_AXE,
    ITEM_ULK3_SHOTG,
    ITEM_ULK3_DBSHOTG,
    ITEM_ULK3_NAILG,
    ITEM_ULK3_HNAILG,
    ITEM_ULK3_GRENL,
    ITEM_ULK3_ROCKETL,
    ITEM_ULK3_DISCHARGER,
    ITEM_ULK2_FISTS,
    ITEM_ULK2_SAW,
    ITEM_ULK2_PISTOL,
    ITEM_ULK2_SHOTG,
    ITEM_ULK2_DSHOTG,
    ITEM_ULK2_CHAING,
    ITEM_ULK2_ROCKETL,
    ITEM_ULK2_PLASMAG,
    ITEM_ULK2_GDBG,
    ITEM_ULK1_KNIFE,
    ITEM_ULK1_PISTOL,
    ITEM_ULK1_MACHINEG,
    ITEM_ULK1_GATLINGG,
    ITEM_ULK1_BAZOOKA,
    ITEM_ULK1_FLAMET,
    ITEM_GRAPPLE,
    ITEM_SHELLS,
    ITEM_BULLETS,
    ITEM_CELLS,
    ITEM_ROCKETS,
    ITEM_SLUGS,
    ITEM_ULK3_SHELLS_L,
    ITEM_ULK3_SHELLS_S,
    ITEM_ULK3_NAILS_L,
    ITEM_ULK3_NAILS_S,
    ITEM_ULK3_CELLS_L,
    ITEM_ULK3_CELLS_S,
    ITEM_ULK3_ROCKETS_L,
    ITEM_ULK3_ROCKETS_S,
    ITEM_ULK2_SHELLS_L,
    ITEM_ULK2_SHELLS_S,
    ITEM_ULK2_BULLETS_L,
    ITEM_ULK2_BULLETS_S,
    ITEM_ULK2_PLASMA_L,
    ITEM_ULK2_PLASMA_S,
    ITEM_ULK2_ROCKETS_L,
    ITEM_ULK2_ROCKETS_S,
    ITEM_ULK3_ARMOR_R,
    ITEM_ULK3_ARMOR_Y,
    ITEM_ULK3_ARMOR_G,
    ITEM_ULK2_ARMOR_B,
    ITEM_ULK2_ARMOR_G,
    ITEM_ULK2_ARMOR_S,
    ITEM_ULK3_QUAD,
    ITEM_ULK3_INVIS,
    ITEM_ULK3_GOD,
    ITEM_ULK3_ENVSUIT,
    ITEM_ULK3_BACKPACK,
    ITEM_ULK2_BERSERK,
    ITEM_ULK2_INVIS,
    ITEM_ULK2_GOD,
    ITEM_ULK2_SOULSPHERE,
    ITEM_ULK2_ENVSUIT,
    ITEM_ULK2_BACKPACK,
    ITEM_QUAD,
    ITEM_INVULNERABILITY,
    ITEM_SILENCER,
    ITEM_BREATHER,
    ITEM_ENVIRO,
    ITEM_ANCIENT_HEAD,
    ITEM_ADRENALINE,
    ITEM_BANDOLIER,
    ITEM_PACK,
    ITEM_KEY_ULK3_GOLD,
    ITEM_KEY_ULK3_SILVER,
    ITEM_KEY_ULK1_GOLD,
    ITEM_KEY_ULK1_SILVER,
    ITEM_ULK1_CROSS,
    ITEM_ULK1_CHALICE,
    ITEM_ULK1_CHEST,
    ITEM_ULK1_CROWN,
    ITEM_HEALTH,
    ITEM_KEY_DATA_CD,
    ITEM_KEY_POWER_CUBE,
    ITEM_KEY_PYRAMID,
    ITEM_KEY_DATA_SPINNER,
    ITEM_KEY_PASS,
    ITEM_KEY_BLUE_KEY,
    ITEM_KEY_RED_KEY,
    ITEM_KEY_COMMANDER_HEAD,
    ITEM_KEY_AIRSTRIKE_TARGET,
    ITEM_HEALTH_SPARE,
    ITEM_FLAG_TEAM1,
    ITEM_FLAG_TEAM2,
    ITEM_TECH_RESISTANCE,
    ITEM_TECH_STRENGTH,
    ITEM_TECH_HASTE,
    ITEM_TECH_REGENERATION,
    ITEM_ULK3_ROCKETS_G,
    ITEM_ULK3_ARMOR_SHARDS,
    ITEM_ULK1_BULLETS_L,
    ITEM_ULK1_BULLETS_S,
    ITEM_ULK1_ROCKET_L,
    ITEM_ULK1_PETROL_L,
    // Weapons are not all side by side. This one is row 120, far from ITEM_ULK1_GATLINGG at 38, so
    // code that looks for weapons has to go by ITEMFLAG_WEAPON and not by a range of rows.
    ITEM_ULK1_DGATLINGG,
    ITEM_ULK1_ARMOR_B,
    ITEM_ULK1_ARMOR_G,
    ITEM_ULK1_PETROL_S,
    ITEM_ULK1_ROCKET_S,
    ITEM_ULK1_BULLETS_M,
    ITEM_ULK1_GOD,
    ITEM_ROCKETS_G,
    ITEM_ULK1_ROCKETS_G,
    ITEM_KEY_ULK2_CARD_BLUE,
    ITEM_KEY_ULK2_CARD_YELLOW,
    ITEM_KEY_ULK2_CARD_RED,
    ITEM_RAYGUN,
    // Not an item but the number of rows, 133 with the empty first one. It is the modulus when the
    // selection goes round, and as an index it is the empty row that closes the table.
    ITEM_COUNT,
};

enum ammo_t { AMMO_BULLETS, AMMO_SHELLS, AMMO_ROCKETS, AMMO_GRENADES, AMMO_CELLS, AMMO_SLUGS };

// These values are not rows of the item table and can't be cast to them: ARMORKIND_BODY is 3,
// while ITEM_ARMOR_BODY is 1.
enum armorkind_t {
    ARMORKIND_NONE,
    ARMORKIND_JACKET,
    ARMORKIND_COMBAT,
    ARMORKIND_BODY,
    ARMORKIND_SHARD,
    ARMORKIND_ULK3_GREEN,
    ARMORKIND_ULK3_YELLOW,
    ARMORKIND_ULK3_RED,
    ARMORKIND_ULK2_GREEN,
    ARMORKIND_ULK2_BLUE,
    ARMORKIND_ULK1_GREEN_VEST,
    ARMORKIND_ULK1_BLUE_VEST,
};

// The first and the last row are empty.
extern const gitem_t itemlist[ITEM_COUNT + 1];

// The item must point into itemlist itself. Null or a copy of a row would give a meaningless
// number; itemlist + 8 gives 8, ITEM_SHOTGUN.
inline item_id_t ItemIndex(const gitem_t* item) {
    return static_cast<item_id_t>(item - itemlist);
}

// Null counts as ITEM_NONE.
inline bool IsItem(const gitem_t* item, item_id_t id) {
    // Compares addresses, so a copy of a row is not the item, even with the same contents.
    return item ? item == &itemlist[id] : id == ITEM_NONE;
}

// How many of an item a player holds.
inline int& Inventory(const edict_t* player, item_id_t id) {
    // The count can be changed through the reference, even though the player is const, because it
    // lies behind the client pointer. The player must have a client, and the row is not checked,
    // so callers with entities of any sort test for a client first, as ArmorIndex does.
    return player->client->pers.inventory[id];
}
inline int& Inventory(const edict_t* player, const gitem_t* item) {
    return Inventory(player, ItemIndex(item));
}

void InitItems();
void SetItemNames();
void PrecacheItem(const gitem_t* item);

// Names are compared without regard to case, and the lowest row wins. Null when there is none.
const gitem_t* FindItem(std::string_view pickup_name);
// Class names are what maps and spawning use, pickup names are what the player types and reads.
// The two are separate lookups, so one kind of name is not found by the other.
const gitem_t* FindItemByClassname(std::string_view classname);
const gitem_t* GetItemByIndex(int index);

// Null for a weapon that needs no ammunition.
const gitem_t* AmmoOf(const gitem_t* weapon);

// The class whose generation the item belongs to.
player_class_t ClassOfItem(const gitem_t* item);

// The armour that the player wears, or ITEM_NONE.
item_id_t ArmorIndex(const edict_t* ent);
// POWERARMORKIND_NONE also for an entity without a client.
powerarmorkind_t PowerArmorType(const edict_t* ent);
