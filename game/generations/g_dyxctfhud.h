// The status values of capture the flag.
#pragma once

#include "core/g_local.h"

void SetCTFStats(edict_t* ent);
void CTFID_f(edict_t* ent);
