// The host game's projectiles.
#pragma once

#include "core/g_local.h"

void fire_blaster(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, effects_t effect,
                  bool hyper);
void fire_grenade(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float timer,
                  float damage_radius);
void fire_grenade2(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float timer,
                   float damage_radius, bool held);
void fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float damage_radius,
                 int radius_damage);

// The hit, the splash and the flash of a rocket, which is left for the caller to dispose of.
void DetonateRocket(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf,
                    const vec3_t& debris_origin);
