// The queue of dead players' bodies.
#pragma once

#include "core/g_local.h"

void InitBodyQue();
void CopyToBodyQue(edict_t* ent);
