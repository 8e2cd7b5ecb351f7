// Buttons, which fire their targets when they have been pushed in.
#pragma once

#include "core/g_local.h"

void SP_func_button(edict_t* self);

void button_use(edict_t* self, edict_t* other, edict_t* activator);
