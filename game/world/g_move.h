// The moving-brush engine. It only sets velocities and thinks; the pusher physics does the moving.
//
// `moveinfo.speed`, `accel` and `decel` choose the kind of a linear move. When all three are equal the speed is
// constant, in units per second; otherwise the brush speeds up and slows down, and they count per frame.
#pragma once

#include "core/g_local.h"

// Replaces any move under way. `done` runs when the brush stands at the destination.
void Move_Calc(edict_t* ent, const vec3_t& dest, arrival_t done);

// Turns to `end_angles` when the state is MOVESTATE_UP, else to `start_angles`.
void AngleMove_Calc(edict_t* ent, arrival_t done);

// Scales the speeds of a team of doors so that they all arrive together.
void Think_CalcMoveSpeed(edict_t* self);
