// A beam that burns everything up to the first wall.
#pragma once

#include "core/g_local.h"

void SP_target_laser(edict_t* self);
