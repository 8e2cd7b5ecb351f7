// What bots know of items and players.
#pragma once

#include "core/g_local.h"

void BotItem_PlayerAdded(edict_t* ent);
void BotItem_PlayerRemoved(edict_t* ent);
