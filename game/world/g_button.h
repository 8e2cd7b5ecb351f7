// Buttons.
#pragma once

#include "core/g_local.h"

void SP_func_button(edict_t* self);
