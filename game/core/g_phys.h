// How entities other than players think and move.
#pragma once

#include "core/g_local.h"

void G_RunEntity(edict_t* ent);

// Runs the entity's think if it is due. True when it was not.
bool SV_RunThink(edict_t* ent);

void SV_AddGravity(edict_t* ent);

// The world when the entity's box is stuck in something, else null.
edict_t* SV_TestEntityPosition(const edict_t* ent);
