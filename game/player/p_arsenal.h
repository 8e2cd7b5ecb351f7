// The weapons that a player carries: finding, choosing and dropping them.
#pragma once

#include "core/g_local.h"

bool Pickup_Weapon(edict_t* ent, edict_t* other);
void Use_Weapon(edict_t* ent, const gitem_t* item);
void Drop_Weapon(edict_t* ent, const gitem_t* item);

// Chooses the best weapon of the player's class that he can still feed.
void NoAmmoWeaponChange(edict_t* ent);
