// The models and skins that each class may wear.
#pragma once

#include <string_view>

#include "core/g_local.h"

void GenAssignModel(edict_t* ent, std::string_view model_and_skin);
