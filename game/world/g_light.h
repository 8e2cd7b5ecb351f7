// Lights that can be switched or faded. A style's brightness is a letter: 'a' is dark and 'm' normal.
#pragma once

#include "core/g_local.h"

void SP_light(edict_t* self);
void SP_target_lightramp(edict_t* self);
