// Which bots are in the game: adding and removing them, and the list file that takes them from level to level.
#pragma once

#include <string_view>

#include "core/g_local.h"

// Forgets the bots, the graph and the map of an earlier game.
void BotSpawn_InitGame();

// The entities of the last level are gone.
void BotSpawn_LevelStarted();

// The entities, bots among them, have been replaced by those of a save.
void BotSpawn_LevelLoaded();

// The first player of a deathmatch level brings in its graph and its bots.
void BotSpawn_PlayerEntered();

// The bots of the last level also come back when no human does.
void BotSpawn_RunFrame();

// The slot is about to go to a human; a bot that holds it leaves.
void BotSpawn_VacateSlot(edict_t* ent);

// Any of the words may be empty.
void BotSpawn_SpawnBot(std::string_view team, std::string_view name, std::string_view skin);
void BotSpawn_RemoveBot(const char* name);
