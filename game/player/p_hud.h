// The status values, from which a client draws his status bar.
#pragma once

#include "core/g_local.h"

// In the style of the player's class, and with those of capture the flag.
void G_SetStats(edict_t* ent);

void G_SetSpectatorStats(edict_t* ent);

// Hands the player's values to all who chase him.
void G_CheckChaseStats(const edict_t* ent);
