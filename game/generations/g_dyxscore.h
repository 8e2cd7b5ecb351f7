// The scoreboards of the three team modes.
#pragma once

#include "core/g_local.h"
#include "core/q_text.h"

layout_t CTFScoreboardMessage(const edict_t* viewer);
layout_t GenRBScoreboardMessage();
layout_t GenTeamScoreboard();
