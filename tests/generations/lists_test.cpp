/*
 * Writes map lists and music lists into the game directory, starts levels, and checks what the
 * game makes of them. The map list tests read the answers of the sv console commands, while the
 * music tests look at the globals Music_State and CurrentMP3. A list has to be written, and its
 * maps added, before the level that needs them starts.
 */
#include <gmock/gmock.h>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "generations/p_dyxmusic.h"
#include "tests/support/game_test.h"

namespace {

class MapLists : public GameTest {};

TEST_F(MapLists, AreReadUpToABareName) {
    // Words match in either case, so ULK1 gives game 1. The quoted name is cut at its blank and
    // comes out as my, c has no mode and gets type 1, and the bare name last ends the reading
    // before ignored.
    WriteFile("dyx/dmmaps.lst", "a ULK1 team\r\n\t\"my map\" x CTF extra\nc ulk3\nlast\nignored ulk2 dm\n");
    Start(Deathmatch());
    EXPECT_EQ(Console("sv maplist"),
              "#: filename - game - type - times\n"
              "1: a - 1 - 2 - 0 \n2: my - 4 - 3 - 0 \n3: c - 3 - 1 - 0 \n4: last - 0 - 0 - 0 \n");
    EXPECT_EQ(Console("sv curmap"), "Current MAP name:  \n");
}

// Plain deathmatch steps to the next row whatever its mode and wraps from c to a. A map on no row
// gets the same answer as row 1, which is b. DYXFLAG_DM_MAPS_ONLY passes over the team row b, and
// DYXFLAG_CTF_MAP_LIST changes to the other file, where x is passed over for y.
TEST_F(MapLists, RotateByTheMode) {
    WriteFile("dyx/dmmaps.lst", "a ulk1 dm\nb ulk2 team\nc ulk3 dm\n");
    WriteFile("dyx/ctfmaps.lst", "a ulk1 ctf\nx ulk1 dm\ny ulk1 ctf\n");
    const struct {
        Mode mode;
        std::string current, next;
    } cases[] = {
        {Deathmatch(), "a", "b"},
        {Deathmatch(), "c", "a"},
        {Deathmatch(), "unlisted", "b"},
        {TeamPlay(), "a", "c"},
        {TeamPlay(), "c", "a"},
        {Deathmatch().With("dyxflags", DYXFLAG_DM_MAPS_ONLY), "a", "c"},
        {Deathmatch().With("dyxflags", DYXFLAG_CTF_MAP_LIST), "a", "y"},
        {CaptureTheFlag(), "a", "x"},
    };
    for (const auto& c : cases) {
        AddMap(c.current, Room());
        StartMap(c.mode, c.current);
        EXPECT_EQ(Console("sv nextmap"), "Next MAP name : " + c.next + "\n");
    }
}

// The table keeps 64 of the 70 rows, so map64 is the last and is followed by map1, not map65. Two
// modes are tried because they step through the rows differently.
TEST_F(MapLists, AFullListWrapsAtItsLastRow) {
    std::string list;
    for (int row = 1; row <= 70; row++) {
        list += "map" + std::to_string(row) + " ulk4 dm\n";
    }
    WriteFile("dyx/dmmaps.lst", list);
    AddMap("map64", Room());
    for (const Mode& mode : {Deathmatch(), TeamPlay()}) {
        StartMap(mode, "map64");
        EXPECT_EQ(Console("sv nextmap"), "Next MAP name : map1\n");
    }
}

class Music : public GameTest {};

TEST_F(Music, FollowsTheMapsUntilOneHasNoSong) {
    std::string list = "// the story\nroom one.mp3 // first\nnext\n\t\"two.mp3\"\n";
    for (int row = 0; row < 70; row++) {
        list += "filler filler.mp3\n";
    }
    WriteFile("dyx/music.cfg", list);
    AddMap("next", Room());
    AddMap("silent", Room());

    Start(SinglePlayer().Set("dedicated", 0));
    EXPECT_EQ(Music_State, MUSICSTATE_PLAYING);
    EXPECT_STREQ(CurrentMP3, "one.mp3");
    Console("gamemap next");
    EXPECT_STREQ(CurrentMP3, "two.mp3");
    // The map room has a song, yet coming back to it after silent leaves the music paused on
    // two.mp3.
    Console("gamemap silent; gamemap room");
    EXPECT_EQ(Music_State, MUSICSTATE_PAUSED);
    EXPECT_STREQ(CurrentMP3, "two.mp3");

    // Each mode breaks one condition: the first is not single player, the second runs dedicated.
    for (const Mode& mode : {Deathmatch().Set("dedicated", 0), SinglePlayer().Set("dedicated", 1)}) {
        Start(mode);
        EXPECT_EQ(Music_State, MUSICSTATE_OFF);
    }
}

// Leaving the story map looks for the film's song, which nothing has loaded unless it is the one already playing.
TEST_F(Music, LeavingTheStoryLooksForTheFilmsSong) {
    const struct {
        const char* list;
        bool complains;
    } cases[] = {
        {"dyx0 story.mp3\ndyxmov1 film.mp3\nodd\n", true},
        {"dyx0 film.mp3\ndyxmov1 film.mp3\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        WriteFile("dyx/music.cfg", c.list);
        AddMap("dyx0", Room().Add(Entity("target_changelevel").Key("targetname", "exit").Key("map", "dyxmov1")));
        AddMap("odd", Room());
        StartMap(SinglePlayer().Set("dedicated", 0), "dyx0");
        // The song must be playing before the exit is used, or the later check of the state would
        // prove nothing about leaving.
        ASSERT_EQ(Music_State, MUSICSTATE_PLAYING);
        edict_t* player = Join();
        Frames();
        edict_t* exit = Named("exit");
        exit->use(exit, World(), player);
        EXPECT_EQ(ConsoleText().find("ERROR : music didn't load\n") != std::string::npos, c.complains);
        EXPECT_EQ(Music_State, MUSICSTATE_PLAYING);
    }

    // A name left without a song is no row: that map has none.
    Console("gamemap odd");
    EXPECT_EQ(Music_State, MUSICSTATE_PAUSED);
}

}  // namespace
