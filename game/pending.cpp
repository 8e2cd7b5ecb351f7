// Do-nothing bodies for what is called but not yet built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
// clang-format off

// bots/bot_spawn.h
#include "bots/bot_spawn.h"
// The parameter lists must match the included header. In C++ a differing list would define another
// overload and leave the declared function without a body.
void BotSpawn_InitGame() {}
void BotSpawn_LevelStarted() {}
void BotSpawn_LevelLoaded() {}
void BotSpawn_PlayerEntered() {}
void BotSpawn_VacateSlot(edict_t* ent) {}
// The names passed in are ignored and no bot is made.
void BotSpawn_SpawnBot(const char* team, const char* name, const char* skin, const char* userinfo) {}
void BotSpawn_RemoveBot(const char* name) {}
void BotSpawn_Respawn(edict_t* self) {}

// bots/bot_items.h
#include "bots/bot_items.h"
void BotItem_PlayerAdded(edict_t* ent) {}
void BotItem_PlayerRemoved(edict_t* ent) {}

// bots/bot_nodes.h
#include "bots/bot_nodes.h"
void BotNode_PathMap(edict_t* self) {}
void BotNode_GrapFired(edict_t* hook) {}
void BotNode_SaveNodes() {}

// bots/bot_cmds.h
#include "bots/bot_cmds.h"
// The empty braces give false, which every caller gets whatever the command was.
bool BotCmd_Commands(edict_t* ent) { return {}; }

