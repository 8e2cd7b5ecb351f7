// Following an enemy that is out of sight: to where it was last seen, then along the player's trail.
#pragma once

#include "core/g_local.h"

// Each sighting and each spot reached buys the search this many seconds.
constexpr float SEARCH_EXTENSION = 5;

void PursueUnseenEnemy(edict_t* self, float dist);
