// A player's death.
#pragma once

#include "core/g_local.h"

// Runs again for every hit on the body.
void player_die(edict_t* self, edict_t* inflictor, edict_t* attacker, int damage, const vec3_t& point);

// True for the classes whose view follows their killer.
bool WatchesKiller(const edict_t* ent);

// In capture the flag, these stay in the game when their carrier leaves it.
void DropFlagAndTech(edict_t* ent);
