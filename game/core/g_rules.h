// What ends a level, and where the game goes from there.
#pragma once

#include <string_view>

#include "core/g_local.h"

void CheckDMRules();

// An entity to hand to BeginIntermission.
edict_t* CreateTargetChangeLevel(std::string_view map);
