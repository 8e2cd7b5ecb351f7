// What is left of dead players: the queue of their bodies, and their gibs.
#pragma once

#include "core/g_local.h"

// Below this a body bursts.
constexpr int PLAYER_GIB_HEALTH = -40;

void InitBodyQue();
void CopyToBodyQue(edict_t* ent);

// Bursts a player who has not yet respawned, in the way of his class.
void GibPlayer(edict_t* self, int damage);
