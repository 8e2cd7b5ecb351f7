// Machines that a use switches: rotating brushes, timers, conveyors and kill boxes.
#pragma once

#include "core/g_local.h"

void SP_func_rotating(edict_t* self);
void SP_func_timer(edict_t* self);
void SP_func_conveyor(edict_t* self);
void SP_func_killbox(edict_t* self);
