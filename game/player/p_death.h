// A player's death.
#pragma once

#include "core/g_local.h"

void player_die(edict_t* self, edict_t* inflictor, edict_t* attacker, int damage, const vec3_t& point);
