// Touching and dropping items.
#pragma once

#include "core/g_local.h"

constexpr int ITEMSPAWN_TRIGGER_SPAWN = 0x1;
constexpr int ITEMSPAWN_NO_TOUCH = 0x2;
constexpr int ITEMSPAWN_DROPPED = 0x10000;
constexpr int ITEMSPAWN_DROPPED_BY_PLAYER = 0x20000;
constexpr int ITEMSPAWN_TARGETS_FIRED = 0x40000;

// In cooperative play each power cube of a map has a spawn flag of its own.
constexpr int FIRST_POWER_CUBE_BIT = 8;
constexpr int POWER_CUBE_BITS = 8;

inline bool WasDropped(const edict_t* item) {
    return item->spawnflags & (ITEMSPAWN_DROPPED | ITEMSPAWN_DROPPED_BY_PLAYER);
}

// The class whose rules for items and weapons hold for the player: the host's for one who has none.
inline player_class_t RulesClassOf(const edict_t* player) {
    const player_class_t own = player->client->resp.player_class;
    return own >= CLASS_BRIK && own <= CLASS_ZW ? own : CLASS_ZV;
}

// The player's row of a table that has one for each class.
template <class Row>
const Row& RowForClass(const Row (&rows)[4], const edict_t* player) {
    return rows[RulesClassOf(player) - CLASS_BRIK];
}

void Touch_Item(edict_t* ent, edict_t* other, const cplane_t& plane, const csurface_t& surf);

// Makes the item in the world, lets the player touch it under the ordinary rules, and removes what he leaves.
void GiveAsWorldItem(edict_t* player, const gitem_t* item);

// For items that act at once and are not carried. Cooperative play counts them all the same, and this is false for a
// second helping of one that stays in the world.
bool ClaimInCoop(edict_t* player, const gitem_t* item);

// Takes one out of the inventory.
void UseUpItem(edict_t* player, const gitem_t* item);

bool Pickup_Key(edict_t* ent, edict_t* other);

// False for an item without a drop callback, and in cooperative play for one that this map keeps for every player.
bool CanDropItem(const gitem_t* item);
edict_t* Drop_Item(edict_t* ent, const gitem_t* item);
void Drop_General(edict_t* ent, const gitem_t* item);
