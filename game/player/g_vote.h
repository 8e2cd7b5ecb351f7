// Voting for another map.
#pragma once

#include "core/g_local.h"

void Cmd_Warp_f(edict_t* ent);
void Cmd_Vote_f(edict_t* ent, bool yes);
