// Entities that turn into an animated explosion and then free themselves.
#pragma once

#include "core/g_local.h"

void GenGrenExplode(edict_t* ent, const vec3_t& origin);
void GenRockExplode(edict_t* ent, const vec3_t& origin);
