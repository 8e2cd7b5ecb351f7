// The graph by which bots find their way.
#pragma once

#include "core/g_local.h"

void BotNode_PathMap(edict_t* self);
void BotNode_GrapFired(edict_t* hook);
void BotNode_SaveNodes();
