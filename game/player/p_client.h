// Clients joining and leaving.
#pragma once

#include "core/g_local.h"

// The engine's calls. They are always about a human, even when a bot still holds the slot.
qboolean ClientConnect(edict_t* ent, char* userinfo);
void ClientBegin(edict_t* ent);
void ClientUserinfoChanged(edict_t* ent, char* userinfo);
void ClientDisconnect(edict_t* ent);

// A connection without the password and address checks, which is how a bot comes in. The client record is reset unless
// a save has restored it.
void AdmitClient(edict_t* ent, char* userinfo);

// A disconnection without the announcement: the slot is free afterwards, and nothing of the player's stays behind.
void ReleaseClientSlot(edict_t* ent);
