// Putting a bot into the world.
#pragma once

#include <string_view>

#include "core/g_local.h"

// The userinfo of a new bot, in a buffer of MAX_INFO_STRING characters. An empty name or skin is made up.
void BotSpawn_SetName(char* userinfo, std::string_view name, std::string_view skin, int serial);

// Makes a bot of a free client slot. It appears a few seconds later. The team counts only where there are two.
void BotSpawn_Connect(edict_t* bot, char* userinfo, team_t team);
bool BotSpawn_IsWaiting(const edict_t* ent);

void BotSpawn_Respawn(edict_t* self);
