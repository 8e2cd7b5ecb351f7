// Telling everyone how a player died, and what that does to the scores.
#pragma once

#include "core/g_local.h"

// Goes by meansOfDeath. The attacker may be null.
void ClientObituary(edict_t* self, edict_t* attacker);
