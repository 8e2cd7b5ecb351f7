// What a record from a save file must satisfy before the game may run on it. Each check returns the name of the first
// thing that is wrong, or null.
#pragma once

#include "core/g_local.h"

const char* FaultOfGame(const game_locals_t& saved_game);
const char* FaultOfClient(const gclient_t& client);
const char* FaultOfLevel(const level_locals_t& saved_level);
const char* FaultOfEntity(const edict_t& ent, int slot);

// For the links between entities, once all of them have been read.
const char* FaultOfLinks();
