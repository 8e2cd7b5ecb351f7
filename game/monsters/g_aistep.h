// The decisions that a monster takes on each frame of an animation, with that frame's distance to cover.
#pragma once

#include "core/g_local.h"

void ai_move(edict_t* self, float dist);    // straight ahead, minding nothing
void ai_charge(edict_t* self, float dist);  // turning to the enemy
void ai_turn(edict_t* self, float dist);    // turning to `ideal_yaw`, on the lookout
void ai_stand(edict_t* self, float dist);
void ai_walk(edict_t* self, float dist);  // along its path
void ai_run(edict_t* self, float dist);   // after its enemy

// The chance per frame to open fire.
struct missile_chances_t {
    float holding_position, near_range, mid_range;
};

// Check-attack operations, which are asked only about a visible enemy: true when an attack is to start. A boss is as
// keen at every skill.
bool M_CheckAttack(edict_t* self);
bool BossCheckAttack(edict_t* self, const missile_chances_t& chances);
