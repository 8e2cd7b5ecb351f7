// The commands for looking at and editing the graph.
#pragma once

#include "core/g_local.h"

// True when the command was one of these, which exist in debug mode only.
bool BotCmd_Commands(edict_t* ent);
