// Team chat and its macros.
#pragma once

#include <string_view>

#include "core/g_local.h"

void CTFSay_Team(edict_t* who, std::string_view message);
