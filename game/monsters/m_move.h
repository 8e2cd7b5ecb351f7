// Monsters move in tested steps, not by velocity. Every step touches triggers, which may kill or free the mover.
#pragma once

#include "core/g_local.h"

// True when there is ground under all four corners of the box.
bool M_CheckBottom(const edict_t* ent);

// Turns toward `ideal_yaw` by at most `yaw_speed`.
void M_ChangeYaw(edict_t* ent);
bool FacingIdeal(const edict_t* self);

bool M_walkmove(edict_t* ent, float yaw, float dist);

// Both find a way round what is in the way: to `goalentity`, or to a spot in its place.
void M_MoveToGoal(edict_t* ent, float dist);
void M_MoveToSpot(edict_t* ent, vec3_t spot, float dist);
