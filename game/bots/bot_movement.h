// The three ways in which a bot moves. Each fills in the command and turns the bot.
#pragma once

#include "core/g_local.h"

// Along its route, without one, and in a fight with its enemy.
void BotMove_Move(edict_t* self, usercmd_t& cmd);
void BotMove_Wander(edict_t* self, usercmd_t& cmd);
void BotMove_Attack(edict_t* self, usercmd_t& cmd);
