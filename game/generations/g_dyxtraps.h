// The traps of generation 3, which shoot nails or lava when they are used.
#pragma once

#include "core/g_local.h"

void SP_ulk3_target_trap(edict_t* self);
void SP_ulk3_target_lavaball(edict_t* self);
