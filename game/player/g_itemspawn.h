// How a map's items are placed, and how they come back.
#pragma once

#include "core/g_local.h"

// May free the entity, or make it the forced class's counterpart.
void SpawnItem(edict_t* ent, const gitem_t* item);

// A touchable item that no map placed and that never comes back. The caller positions and links it.
edict_t* SpawnLooseItem(const gitem_t* item);

// Makes a map's item touchable and lowers it to the floor, unlinked. One that is stuck in a wall is freed, with a
// notice in the caller's name, and gives false.
bool SettleItem(edict_t* ent, const char* caller);

void SetRespawn(edict_t* ent, float delay);

// Only a map's own items come back, and only in deathmatch.
void RespawnInDeathmatch(edict_t* ent, int seconds);
