// What monsters notice and decide.
#pragma once

#include "core/g_local.h"

void AI_SetSightClient();

bool visible(const edict_t* self, const edict_t* other);
bool infront(const edict_t* self, const edict_t* other);

void FoundTarget(edict_t* self);
