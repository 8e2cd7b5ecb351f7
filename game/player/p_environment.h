// What falls and liquids do to a player.
#pragma once

#include "core/g_local.h"

// The seconds that a player can stay under water.
constexpr float FULL_BREATH = 12;

// The seconds that a landing dips the view, for the classes that bend their knees briefly.
constexpr float FALL_TIME = 0.3f;

void P_WorldEffects(edict_t* ent);
void P_FallingDamage(edict_t* ent);
