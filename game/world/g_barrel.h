// Exploding barrels.
#pragma once

#include "core/g_local.h"

void SP_misc_explobox(edict_t* self);
void SP_d_misc_barrel(edict_t* self);
