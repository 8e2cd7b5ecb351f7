// The projectiles of the earlier generations.
#pragma once

#include "core/g_local.h"

// Launches the projectiles of the older weapon sets from start along dir, with self as the owner.
// Damage comes before speed throughout, and swapping the two would still compile. The nail, plasma
// and flame functions normalize dir themselves; the others use it as given, so it should have
// length 1.
void zw_fire_nail(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, bool super);
void zw_fire_grenade(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float timer,
                     float radius);
void zw_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int radius_damage,
                    float radius);

void d_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int radius_damage,
                   float radius);
void d_fire_plasma(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed);

void w_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int radius_damage,
                   float radius);
void w_fire_flame(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed);

void zink_fire_raygunshot(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed);
