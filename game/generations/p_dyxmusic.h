// The music list: which song belongs to the map, and whether it is playing.
#pragma once

void music_init();
void music_play_song();
void music_stop_song();
