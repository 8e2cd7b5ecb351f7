// Barrels that explode: the host game's, which can be pushed, and generation 2's, which respawns in deathmatch.
#pragma once

#include "core/g_local.h"

void SP_misc_explobox(edict_t* self);
void SP_d_misc_barrel(edict_t* self);
