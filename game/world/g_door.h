// Sliding and rotating doors, and moving water.
#pragma once

#include "core/g_local.h"

void SP_func_door(edict_t* self);
void SP_func_door_rotating(edict_t* self);
void SP_func_water(edict_t* self);
