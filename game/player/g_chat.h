// Chat, and who counts as a team mate.
#pragma once

#include "core/g_local.h"

bool OnSameTeam(const edict_t* a, const edict_t* b);
