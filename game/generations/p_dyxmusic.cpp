/*
 * Keeps a music state and the name of the current song for other code to read. music_init loads
 * pairs of map and song and makes the state ready if there is at least one; music_play_song then
 * looks up the level's map and notes its song. A map without a song pauses the state, and within
 * these functions only music_stop_song followed by music_init leads back to ready.
 */
#include "generations/p_dyxmusic.h"

#include <algorithm>
#include <iterator>

#include "core/g_cvars.h"
#include "core/g_local.h"
#include "generations/g_dyxlist.h"

namespace {

struct songinfo {
    char filename[MAX_QPATH];
    char mapname[MAX_QPATH];
};

// The list ends at the first row without a map name, or when it is full.
songinfo songlist[64];

// False when the file holds no further pair.
bool ReadSongEntry(list_file_t& file, songinfo& row) {
    // The map comes first and the song second. A line counts as a comment when its first word is
    // exactly //, and a map left without a song ends the list.
    auto map = file.Next();
    while (map && map->view() == "//") {
        file.NextLine();
        map = file.Next();
    }
    const auto song = file.Next();
    if (!map || !song) {
        return false;
    }
    CopyText(row.mapname, *map);
    CopyText(row.filename, *song);
    return true;
}

void InitSongList() {
    // Emptied first, so that in deathmatch or without the file no song is found and music_init
    // leaves the music off.
    std::fill(std::begin(songlist), std::end(songlist), songinfo{});
    if (IsDeathmatch()) {
        return;
    }
    list_file_t file("./dyx/music.cfg");
    if (!file.IsOpen()) {
        gi.dprintf("ERROR Loading songlist from music.cfg\n");
        return;
    }
    for (songinfo& row : songlist) {
        if (!ReadSongEntry(file, row)) {
            break;
        }
    }
    if (!file.Close()) {
        gi.dprintf("ERROR Closing music.cfg\n");
    }
}

bool SongListAlive() {
    return songlist[0].mapname[0] != '\0';
}

// Null for a map that is not in the list.
const char* SongOf(std::string_view map) {
    // The first match wins. The result points into songlist and holds until the list is filled
    // again.
    for (const songinfo& row : songlist) {
        if (row.mapname[0] == '\0') {
            break;
        }
        if (map == row.mapname) {
            return row.filename;
        }
    }
    return nullptr;
}

bool IsMusicOn() {
    return Music_State == MUSICSTATE_READY || Music_State == MUSICSTATE_PLAYING;
}

bool IsCurrentSong(const char* song) {
    // The null test comes first because a string_view must not be made from a null pointer.
    return song && std::string_view(song) == CurrentMP3;
}

void music_pause_song() {
    Music_State = MUSICSTATE_PAUSED;
}

}  // namespace

void music_init() {
    if (Music_State != MUSICSTATE_OFF) {
        return;
    }
    CurrentMP3[0] = '\0';
    gi.cvar("mp3_music", "0", CVARFLAG_NONE);
    if (IsOn(dedicated)) {
        return;
    }

    gi.dprintf("==== Initializing DYX MP3 Drivers ====\n");
    gi.dprintf("Loading music.cfg\n");
    InitSongList();
    if (SongListAlive()) {
        gi.dprintf("Loading fmod.dll\n");
        Music_State = MUSICSTATE_READY;
    }
}

void music_play_song() {
    if (!IsMusicOn()) {
        return;
    }
    const char* song = SongOf(level.mapname);
    if (!song) {
        music_pause_song();
    } else if (!IsCurrentSong(song)) {
        // Reached only when the song differs, so a next map with the same song changes nothing.
        CopyText(CurrentMP3, song);
        Music_State = MUSICSTATE_PLAYING;
    }
}

void music_stop_song() {
    Music_State = MUSICSTATE_OFF;
}

void music_dyxmov1_hack() {
    if (IsMusicOn() && !IsCurrentSong(SongOf("dyxmov1"))) {
        gi.dprintf("ERROR : music didn't load\n");
    }
}
