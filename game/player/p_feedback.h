// How a player is shown that he is hurt, under water or powered up.
#pragma once

#include "core/g_local.h"

// The seconds that a hit kicks the view.
constexpr float DAMAGE_TIME = 0.5f;

// Turns the frame's hits into one flash, one cry and one kick.
void P_DamageFeedback(edict_t* ent, const axes_t& view);

// The colour that is laid over the screen.
void SV_CalcBlend(edict_t* ent);
