// Turrets and their drivers.
#pragma once

#include "core/g_local.h"

void SP_turret_breach(edict_t* self);
void SP_turret_base(edict_t* self);
void SP_turret_driver(edict_t* self);
