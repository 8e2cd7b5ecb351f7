// The projectiles that only the monsters of the earlier generations fire. Directions are unit vectors.
#pragma once

#include "core/g_local.h"

// Heard from the thrower, and looped in flight.
constexpr char SOUND_FIREBALL[] = "ulk2monster/monkey/attack2.wav";
constexpr char SOUND_TOXIC_BALL[] = "ulk2monster/cu/attack2.wav";

using shot_fn = void(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed);

shot_fn ulk1_fire_needle;
shot_fn d_fire_imp;
shot_fn ulk2_head_fireball;
shot_fn d_fire_baron;  // a toxic ball
shot_fn spiderchild_plasma;

// A missile that homes in on the nearest living thing ahead of it.
void revenant_fire_fireball(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed,
                            float damage_radius, int radius_damage);

// From an offset of the monster at the eye of its enemy, if it has one.
void ThrowFireball(edict_t* self, shot_fn* fire, const vec3_t& offset, int damage, int speed);
