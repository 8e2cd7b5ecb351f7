// The music list: which song belongs to the map, and whether music is on. The module itself plays nothing.
#pragma once

#include "core/protocol.h"

enum musicstate_t { MUSICSTATE_OFF, MUSICSTATE_READY, MUSICSTATE_PLAYING, MUSICSTATE_PAUSED };

inline musicstate_t Music_State;
inline char CurrentMP3[MAX_QPATH];

void music_init();
void music_play_song();
void music_stop_song();

// The story's first map leads into a film that has a song of its own.
void music_dyxmov1_hack();
