// Ammunition, and the packs that hold it.
#pragma once

#include "core/g_local.h"

// False when the player can carry no more.
bool Add_Ammo(edict_t* ent, const gitem_t* item, int count);
