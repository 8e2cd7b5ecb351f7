// Lifts that rise when a player steps on them.
#pragma once

#include "core/g_local.h"

void SP_func_plat(edict_t* self);

// A plat is known by having this as its use callback.
void Use_Plat(edict_t* self, edict_t* other, edict_t* activator);
