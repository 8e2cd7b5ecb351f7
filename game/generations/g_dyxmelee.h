// The earlier generations' attacks that need no projectile: blows, the saw and lightning.
#pragma once

#include "player/p_gun.h"

void zw_fire_axe(const shot_t& shot);
void d_fire_punch(const shot_t& shot);
void d_fire_saw(const shot_t& shot);
void w_fire_knife(const shot_t& shot);
void zw_fire_lightning(const shot_t& shot);
