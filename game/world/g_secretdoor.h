// Secret doors, which open in two moves at a right angle.
#pragma once

#include "core/g_local.h"

void SP_func_door_secret(edict_t* self);
