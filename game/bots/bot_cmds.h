// The commands for looking at and editing the graph.
#pragma once

#include "core/g_local.h"

inline bool debug_mode;

// True when the command was one of these.
bool BotCmd_Commands(edict_t* ent);
