// How a map's items are placed, and how they come back.
#pragma once

#include "core/g_local.h"

void SpawnItem(edict_t* ent, const gitem_t* item);
void SetRespawn(edict_t* ent, float delay);
