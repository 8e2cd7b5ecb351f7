// Clients joining and leaving.
#pragma once

#include "core/g_local.h"

qboolean ClientConnect(edict_t* ent, char* userinfo);
void ClientBegin(edict_t* ent);
void ClientUserinfoChanged(edict_t* ent, char* userinfo);
void ClientDisconnect(edict_t* ent);
