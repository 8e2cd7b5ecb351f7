/*
 * Declares the pinky's spawn function and the flag for translucent ones.
 */
#pragma once

struct edict_t;

constexpr int PINKYSPAWN_SEE_THROUGH = 0x8;

void SP_monster_ulk2_pinky(edict_t* self);
