// Turning a map's entity text into entities.
#pragma once

#include <string_view>

#include "core/g_local.h"

void SpawnEntities(const char* mapname, const char* entities, const char* spawnpoint);

// Runs the spawn function of the entity's class name, which may free it; false when there is none to run. Outside the
// map's parsing `st` is clear.
bool ED_CallSpawn(edict_t* ent);

// Reads the next number of a key's value. One that is missing is 0, and so is one that is not finite.
float ED_ParseNumber(const char* key, const char** cursor);

// A copy that lasts as long as the level, with the escapes of the entity text resolved.
const char* ED_NewString(std::string_view text);
