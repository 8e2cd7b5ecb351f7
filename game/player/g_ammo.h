// Ammunition, and the packs that hold it.
#pragma once

#include "core/g_local.h"

// False when the player can carry no more.
bool Add_Ammo(edict_t* ent, const gitem_t* item, int count);

// What a pickup is worth with DMFLAG_INFINITE_AMMO.
constexpr int INFINITE_AMMO_COUNT = 1000;

bool Pickup_Ammo(edict_t* ent, edict_t* other);
bool Pickup_Pack(edict_t* ent, edict_t* other);
bool Pickup_Bandolier(edict_t* ent, edict_t* other);
void Drop_Ammo(edict_t* ent, const gitem_t* item);
