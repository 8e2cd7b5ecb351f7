// Hand grenades, whose fuse runs while the player holds them.
#pragma once

#include "core/g_local.h"

void Weapon_Grenade(edict_t* ent);

// A live grenade that is still in the hand goes off.
void LetGoOfGrenade(edict_t* ent);
