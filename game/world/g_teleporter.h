// Teleporters.
#pragma once

#include "core/g_local.h"

void SP_misc_teleporter(edict_t* self);
void SP_misc_teleporter_dest(edict_t* self);
