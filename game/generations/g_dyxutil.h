// Teleport effects, and the searches that team play uses.
#pragma once

#include "core/g_local.h"

void GenClientRespawnFX(edict_t* ent);
void HaskTeleporterSplash(const vec3_t& origin, const vec3_t& angles);
void GenZWTeleportSounds2(edict_t* first, edict_t* second);

// Like findradius, but finds entities that are not solid too.
edict_t* loc_findradius(edict_t* from, const vec3_t& point, float radius);
bool loc_CanSee(const edict_t* targ, const edict_t* viewer);
