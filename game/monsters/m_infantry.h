#pragma once

#include "core/g_local.h"

void SP_monster_infantry(edict_t* self);

// A turret's driver is an infantryman too.
constexpr char MODEL_INFANTRY[] = "models/monsters/infantry/tris.md2";

void infantry_stand(edict_t* self);
void infantry_die(edict_t* self, edict_t* inflictor, edict_t* attacker, int damage, const vec3_t& point);
void PrecacheInfantryDeath();
