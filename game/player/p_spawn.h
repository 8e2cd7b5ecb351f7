// Putting a player into the world.
#pragma once

#include "core/g_local.h"

void InitClientPersistant(gclient_t* client);
void InitClientResp(gclient_t* client);

// What a player's entity holds of his state goes into his client record before a level ends, and back at the spawn.
void SaveClientData();
void FetchClientEntData(edict_t* ent);

void PutClientInServer(edict_t* ent);
void respawn(edict_t* self);
