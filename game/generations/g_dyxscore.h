// The scoreboards of the three team modes.
#pragma once

#include "core/g_local.h"
#include "core/q_text.h"

layout_t CTFScoreboardMessage();
layout_t GenRBScoreboardMessage();
layout_t GenTeamScoreboard();
