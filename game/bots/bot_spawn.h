// Adding and removing bots.
#pragma once

#include "core/g_local.h"

// Forgets the bots, the graph and the map of an earlier game.
void BotSpawn_InitGame();

// The entities of the last level are gone.
void BotSpawn_LevelStarted();

// The entities, bots among them, have been replaced by those of a save.
void BotSpawn_LevelLoaded();

// The first player of a deathmatch level brings in its graph and its bots.
void BotSpawn_PlayerEntered();

// The slot is about to go to a human; a bot that holds it leaves.
void BotSpawn_VacateSlot(edict_t* ent);

// The team word and the userinfo may be null.
void BotSpawn_SpawnBot(const char* team, const char* name, const char* skin, const char* userinfo);
void BotSpawn_RemoveBot(const char* name);
void BotSpawn_Respawn(edict_t* self);
