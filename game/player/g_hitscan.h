// Attacks that land at once.
#pragma once

#include "core/g_local.h"
#include "player/g_combat.h"

void fire_bullet(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread, int vspread,
                 means_of_death_t mod);
void fire_shotgun(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread, int vspread,
                  int count, means_of_death_t mod);
void fire_rail(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick);

// A monster's blow at its enemy; aim is the reach, the side and the height. True when it landed.
bool fire_hit(edict_t* self, vec3_t aim, int damage, int kick);
