// A player's commands and the start of his frame.
#pragma once

#include "core/g_local.h"

void ClientThink(edict_t* ent, usercmd_t* ucmd);
void ClientBeginServerFrame(edict_t* ent);
