// The pause between two levels.
#pragma once

#include "core/g_local.h"

// Ends the level, towards the target's map.
void BeginIntermission(edict_t* targ);
void MoveClientToIntermission(edict_t* ent);
