// The ball of the biggest guns. The host generation's and generation 2's look alike and end in the same burst.
#pragma once

#include "core/g_local.h"

// In both, `damage` is that of the final burst.
void fire_bfg(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float damage_radius);
void d_fire_bfg(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float radius);
