// Lifts that rise when a player steps on them.
#pragma once

#include "core/g_local.h"

void SP_func_plat(edict_t* self);

// False for null.
bool IsPlat(const edict_t* ent);
