// The first entity of every map, which sets up the level.
#pragma once

#include "core/g_local.h"

inline int snd_fry;
inline int sm_meat_index;

void SP_worldspawn(edict_t* ent);
