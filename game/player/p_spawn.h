// Putting a player into the world.
#pragma once

#include "core/g_local.h"

void InitClientPersistant(gclient_t* client);
void InitClientResp(gclient_t* client);

// What a player's entity holds of his state goes into his client record before a level ends, and back at the spawn.
void SaveClientData();
void FetchClientEntData(edict_t* ent);

// A human's whole spawn: a pending class is taken, and he ends up playing, watching or at the gate.
void PutClientInServer(edict_t* ent);

// Leaves the corpse behind and spawns again.
void respawn(edict_t* self);

// The part of a spawn that humans and bots share: a new life on a start spot, with the kit that the mode gives. The
// entity is left unlinked and its weapon is not yet raised.
void PlaceClient(edict_t* ent, bool class_changed);

// Keeps a player who has just arrived still for a moment.
void HoldAfterSpawn(gclient_t* client);

// The class's arrival effect and that hold.
void FinishRespawn(edict_t* ent);

// Frees the entities that only the client record knows of.
void ReleaseCameraAndHook(edict_t* ent);
