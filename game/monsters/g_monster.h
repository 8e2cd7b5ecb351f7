// What all monsters share: their start, their frame and their end.
#pragma once

#include "core/g_local.h"

void M_CheckGround(edict_t* ent);
void M_droptofloor(edict_t* ent);
void monster_death_use(edict_t* self);
