// Do-nothing bodies for what is called but not yet built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
// clang-format off

// bots/bot_spawn.h
#include "bots/bot_spawn.h"
void BotSpawn_InitGame() {}
void BotSpawn_LevelStarted() {}
void BotSpawn_LevelLoaded() {}
void BotSpawn_PlayerEntered() {}
void BotSpawn_VacateSlot(edict_t* ent) {}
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
bool BotCmd_Commands(edict_t* ent) { return {}; }

// world/g_turret.h
#include "world/g_turret.h"
void SP_turret_breach(edict_t* self) {}
void SP_turret_base(edict_t* self) {}
void SP_turret_driver(edict_t* self) {}

// monsters/m_gladiator.h
#include "monsters/m_gladiator.h"
void SP_monster_gladiator(edict_t* self) {}

// monsters/m_gunner.h
#include "monsters/m_gunner.h"
void SP_monster_gunner(edict_t* self) {}

// monsters/m_infantry.h
#include "monsters/m_infantry.h"
void SP_monster_infantry(edict_t* self) {}

// monsters/m_tank.h
#include "monsters/m_tank.h"
void SP_monster_tank(edict_t* self) {}

// monsters/m_medic.h
#include "monsters/m_medic.h"
void SP_monster_medic(edict_t* self) {}

// monsters/m_flipper.h
#include "monsters/m_flipper.h"
void SP_monster_flipper(edict_t* self) {}

// monsters/m_chick.h
#include "monsters/m_chick.h"
void SP_monster_chick(edict_t* self) {}

// monsters/m_parasite.h
#include "monsters/m_parasite.h"
void SP_monster_parasite(edict_t* self) {}

// monsters/m_flyer.h
#include "monsters/m_flyer.h"
void SP_monster_flyer(edict_t* self) {}

// monsters/m_brain.h
#include "monsters/m_brain.h"
void SP_monster_brain(edict_t* self) {}

// monsters/m_floater.h
#include "monsters/m_floater.h"
void SP_monster_floater(edict_t* self) {}

// monsters/m_hover.h
#include "monsters/m_hover.h"
void SP_monster_hover(edict_t* self) {}

// monsters/m_mutant.h
#include "monsters/m_mutant.h"
void SP_monster_mutant(edict_t* self) {}

// monsters/m_supertank.h
#include "monsters/m_supertank.h"
void SP_monster_supertank(edict_t* self) {}

// monsters/m_boss2.h
#include "monsters/m_boss2.h"
void SP_monster_boss2(edict_t* self) {}

// monsters/m_jorg.h
#include "monsters/m_jorg.h"
void SP_monster_jorg(edict_t* self) {}

// monsters/m_soldier.h
#include "monsters/m_soldier.h"
void SP_monster_soldier_light(edict_t* self) {}
void SP_monster_soldier(edict_t* self) {}
void SP_monster_soldier_ss(edict_t* self) {}

// monsters/m_boss3.h
#include "monsters/m_boss3.h"
void SP_monster_boss3_stand(edict_t* self) {}

// monsters/m_actor.h
#include "monsters/m_actor.h"
void SP_misc_actor(edict_t* self) {}
void SP_target_actor(edict_t* self) {}

// monsters/m_insane.h
#include "monsters/m_insane.h"
void SP_misc_insane(edict_t* self) {}
