// How monsters step, turn and find their way round things.
#pragma once

#include "core/g_local.h"

bool M_CheckBottom(const edict_t* ent);
bool M_walkmove(edict_t* ent, float yaw, float dist);
