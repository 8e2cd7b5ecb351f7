// Lifts.
#pragma once

#include "core/g_local.h"

void SP_func_plat(edict_t* self);
