// All text for players goes through here, because an engine crashes when asked to print to a bot.
#pragma once

#include "core/g_local.h"

// True for a human in the game. Nothing may be printed or sent to anyone else.
bool HasConnection(const edict_t* ent);

// A null entity is the server console.
void safe_cprintf(edict_t* ent, printlevel_t printlevel, const char* format, ...) DYX_PRINTF(3, 4);
void safe_centerprintf(edict_t* ent, const char* format, ...) DYX_PRINTF(2, 3);
void safe_bprintf(printlevel_t printlevel, const char* format, ...) DYX_PRINTF(2, 3);
void debug_printf(const char* format, ...) DYX_PRINTF(1, 2);

void Com_Printf(const char* format, ...) DYX_PRINTF(1, 2);
