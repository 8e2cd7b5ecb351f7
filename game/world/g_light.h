// Switched and ramped lights.
#pragma once

#include "core/g_local.h"

void SP_light(edict_t* self);
void SP_target_lightramp(edict_t* self);
