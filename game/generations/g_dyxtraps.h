// The nail and lava-ball traps of generation 3.
#pragma once

#include "core/g_local.h"

void SP_ulk3_target_trap(edict_t* self);
void SP_ulk3_target_lavaball(edict_t* self);
