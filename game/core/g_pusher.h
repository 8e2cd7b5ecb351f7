// The physics of moving brushes, which carry and shove other entities.
#pragma once

#include "core/g_local.h"

// Moves the entity and its team all together or, when one of them is blocked, not at all.
void SV_Physics_Pusher(edict_t* ent);
