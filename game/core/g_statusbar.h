// The status-bar layouts, in the engine's layout language. Their numbers are HUDSTAT_* indices.
#pragma once

extern const char single_statusbar[];
extern const char dm_statusbar[];
extern const char ctf_statusbar[];

// The one for the game mode being played.
const char* ModeStatusBar();
