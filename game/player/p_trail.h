// The markers by which monsters follow a player round corners.
#pragma once

#include "core/g_local.h"

void PlayerTrail_Init();
void PlayerTrail_Add(const vec3_t& spot);

// All three are null in deathmatch, which has no trail.
edict_t* PlayerTrail_LastSpot();
edict_t* PlayerTrail_PickFirst(edict_t* monster);
edict_t* PlayerTrail_PickNext(edict_t* monster);

// After a level has been loaded: finds the markers again.
void PlayerTrail_Restore();
