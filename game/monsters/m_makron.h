// The makron cannot be placed in a map: it climbs out of a dying jorg.
#pragma once

#include "monsters/g_aistep.h"

constexpr char MODEL_RIDER[] = "models/monsters/boss3/rider/tris.md2";
constexpr int MAKRON_FIRST_STAND_FRAME = 414;
constexpr int MAKRON_LAST_STAND_FRAME = 473;

// It is as keen to fire from the jorg as on foot.
constexpr missile_chances_t MAKRON_CHANCES = {.holding_position = 0.4f, .near_range = 0.4f, .mid_range = 0.2f};

void MakronPrecache();
void MakronToss(edict_t* jorg);
