// Teleporter pads, which look, sound and feel like those of the map's generation.
#pragma once

#include "core/g_local.h"

void SP_misc_teleporter(edict_t* self);
void SP_misc_teleporter_dest(edict_t* self);
