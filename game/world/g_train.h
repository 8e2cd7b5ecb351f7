// Brushes that travel from one path corner to the next.
#pragma once

#include "core/g_local.h"

void SP_func_train(edict_t* self);
void SP_trigger_elevator(edict_t* self);

// Sets any entity that moves as a train on its path, once the corners have spawned.
void InitTrainPath(edict_t* self, float default_speed);
void train_use(edict_t* self, edict_t* other, edict_t* activator);
