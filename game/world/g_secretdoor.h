// Doors that step back and slide aside.
#pragma once

#include "core/g_local.h"

void SP_func_door_secret(edict_t* self);
