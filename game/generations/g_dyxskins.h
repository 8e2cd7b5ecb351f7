// The models and skins that each class may wear.
#pragma once

#include <string_view>

#include "core/g_local.h"

// Dresses the player as asked, as far as his class and his team allow.
void GenAssignModel(edict_t* ent, std::string_view model_and_skin);

// The same from a userinfo, which may name a skin for each generation.
void GenAssignLooks(edict_t* ent, std::string_view userinfo);

// As "model/skin".
const char* GenDefaultLooks(player_class_t player_class);
