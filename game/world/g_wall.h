// Brushes that appear, fall or break, and the portals that seal one area from the next.
#pragma once

#include "core/g_local.h"

void SP_func_areaportal(edict_t* self);
void SP_func_wall(edict_t* self);
void SP_func_object(edict_t* self);
void SP_func_explosive(edict_t* self);
