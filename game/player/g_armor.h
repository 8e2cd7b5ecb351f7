// Picking up armour, and switching power armour.
#pragma once

#include "player/g_itemlist.h"

// The best armour of the player's generation.
item_id_t StrongestArmor(const edict_t* player);

bool Pickup_Armor(edict_t* ent, edict_t* other);

bool Pickup_PowerArmor(edict_t* ent, edict_t* other);
void Use_PowerArmor(edict_t* ent, const gitem_t* item);
void Drop_PowerArmor(edict_t* ent, const gitem_t* item);
