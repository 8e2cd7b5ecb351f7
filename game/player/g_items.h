// Touching and dropping items.
#pragma once

#include "core/g_local.h"

constexpr int ITEMSPAWN_TRIGGER_SPAWN = 0x1;
constexpr int ITEMSPAWN_NO_TOUCH = 0x2;
constexpr int ITEMSPAWN_DROPPED = 0x10000;
constexpr int ITEMSPAWN_DROPPED_BY_PLAYER = 0x20000;
constexpr int ITEMSPAWN_TARGETS_FIRED = 0x40000;

void Touch_Item(edict_t* ent, edict_t* other, const cplane_t& plane, const csurface_t& surf);

// Makes the item in the world, lets the player touch it under the ordinary rules, and removes what he leaves.
void GiveAsWorldItem(edict_t* player, const gitem_t* item);

// False for an item without a drop callback, and for one that stays in the world in cooperative play.
bool CanDropItem(const gitem_t* item);
edict_t* Drop_Item(edict_t* ent, const gitem_t* item);
