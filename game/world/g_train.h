// Trains and the elevators that direct them.
#pragma once

#include "core/g_local.h"

void SP_func_train(edict_t* self);
void SP_trigger_elevator(edict_t* self);
