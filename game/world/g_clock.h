// Clocks, and the displays of digit brushes that show their text.
#pragma once

#include "core/g_local.h"

void SP_func_clock(edict_t* self);
void SP_target_character(edict_t* self);
void SP_target_string(edict_t* self);
