/*
 * Loads the server's map rotation from a text file into a fixed table and tells which map follows
 * the running one. InitMapList fills the table; the other functions read it. The place in the
 * rotation is not stored: each lookup finds it again by comparing level.mapname with the rows.
 */
#include "generations/g_dyxmaps.h"

#include <algorithm>
#include <iterator>

#include "core/g_cvars.h"
#include "core/g_local.h"
#include "generations/g_dyxlist.h"

namespace {

// MAPTYPE_NONE must stay the zero value, because a cleared row gets it and FindNextMap stops
// there.
enum maptype_t { MAPTYPE_NONE, MAPTYPE_DM, MAPTYPE_TEAM, MAPTYPE_CTF };

struct mapinfo {
    char filename[MAX_QPATH];
    int game;
    maptype_t type;
    int timesVisited;
};

// Reading stops at this count, so row 64 stays cleared even when the file is longer.
constexpr int MAX_MAPS = 64;

// The list ends at the first row without a name, and there is always one.
mapinfo maplist[MAX_MAPS + 1];

// An unknown word counts as ulk4, just as TypeOf takes an unknown type for deathmatch.
int GenerationOf(std::string_view word) {
    if (EqualsNoCase(word, "ulk1")) {
        return GENERATION_ULK1;
    }
    if (EqualsNoCase(word, "ulk2")) {
        return GENERATION_ULK2;
    }
    return EqualsNoCase(word, "ulk3") ? GENERATION_ULK3 : GENERATION_ULK4;
}

maptype_t TypeOf(std::string_view word) {
    if (EqualsNoCase(word, "team")) {
        return MAPTYPE_TEAM;
    }
    return EqualsNoCase(word, "ctf") ? MAPTYPE_CTF : MAPTYPE_DM;
}

// Reads one line and returns how many of its tokens there were.
int ReadMapEntry(list_file_t& file, mapinfo& row) {
    int tokens = 0;
    if (const auto name = file.NextOnLine()) {
        CopyText(row.filename, *name);
        tokens++;
    }
    if (const auto generation = file.NextOnLine()) {
        const auto type = file.NextOnLine();
        row.game = GenerationOf(*generation);
        row.type = type ? TypeOf(*type) : MAPTYPE_DM;
        tokens += type ? 2 : 1;
    }
    // Drops whatever follows the third token, together with the newline that NextOnLine leaves
    // unread.
    file.NextLine();
    return tokens;
}

bool HasName(int index) {
    return maplist[index].filename[0] != '\0';
}

bool IsCurrentMap(int index) {
    return HasName(index) && std::string_view(maplist[index].filename) == level.mapname;
}

// 0 when the running map is not in the list.
int FindCurrentIndex() {
    for (int index = 0; HasName(index); index++) {
        if (IsCurrentMap(index)) {
            return index;
        }
    }
    return 0;
}

// 0 when no later row is of that type.
int FindNextMap(int after, maptype_t type) {
    for (int index = after + 1; maplist[index].type != MAPTYPE_NONE; index++) {
        if (maplist[index].type == type) {
            return index;
        }
    }
    return 0;
}

}  // namespace

void InitMapList() {
    // Clearing comes before the early returns, so that no old list survives outside deathmatch or
    // when the file cannot be opened.
    std::fill(std::begin(maplist), std::end(maplist), mapinfo{});
    if (!IsDeathmatch()) {
        return;
    }

    gi.dprintf("==== Loading Maplist ====\n");
    list_file_t file(IsCtf() || HasDyxFlag(DYXFLAG_CTF_MAP_LIST) ? "./dyx/ctfmaps.lst" : "./dyx/dmmaps.lst");
    if (!file.IsOpen()) {
        gi.dprintf("==== Error Loading Maplist ====\n");
        return;
    }
    // A bare name is the last row.
    for (int index = 0; index < MAX_MAPS; index++) {
        // An empty line gives 0 and ends the list too. A bare name gives 1, and its row keeps
        // MAPTYPE_NONE: it can be found by name, but a search by type stops there.
        if (ReadMapEntry(file, maplist[index]) < 2) {
            break;
        }
    }
    if (!file.Close()) {
        gi.dprintf("=== ERROR Closing Maplist File ====\n");
    }
}

bool GenMapListAlive() {
    return HasName(0);
}

const char* FindCurrentMap() {
    const int index = FindCurrentIndex();
    // Index 0 means either the first row or no match, so the row is compared once more.
    return IsCurrentMap(index) ? maplist[index].filename : " ";
}

// Take the rows A (deathmatch), B (CTF) and C (deathmatch). With deathmatch maps only, A is
// followed by C; after C no later row fits, FindNextMap gives 0, and the list starts again at A.
const char* GenNextMap() {
    const int current = FindCurrentIndex();
    int next = current + 1;
    if (HasDyxFlag(DYXFLAG_DM_MAPS_ONLY) || IsTeamPlay()) {
        next = FindNextMap(current, MAPTYPE_DM);
    } else if (HasDyxFlag(DYXFLAG_CTF_MAP_LIST)) {
        next = FindNextMap(current, MAPTYPE_CTF);
    }
    // After the last row, next is a row without a name, and the rotation goes back to row 0. With
    // all 64 rows in use that is row 64, still inside the table. The result points into the table,
    // so the next InitMapList overwrites it.
    return maplist[HasName(next) ? next : 0].filename;
}

void PrintMapList() {
    gi.dprintf("#: filename - game - type - times\n");
    for (int index = 0; HasName(index); index++) {
        const mapinfo& row = maplist[index];
        gi.dprintf("%d: %s - %d - %d - %d \n", index + 1, row.filename, row.game, row.type, row.timesVisited);
    }
}
