// The end of a player's frame: what he sees, and what others see of him.
#pragma once

#include "core/g_local.h"

void ClientEndServerFrame(edict_t* ent);
