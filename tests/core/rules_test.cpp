/*
 * Checks the rules that end a level and pick the next one, and what passes from level to level.
 * The tests set cvars or level fields directly, run frames, and then read the players' text, the
 * queued server commands or a cvar. A level change shows first as a queued gamemap command, so
 * that is what they wait for.
 */
#include <gmock/gmock.h>

#include "core/g_cvars.h"
#include "tests/support/game_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class LevelRules : public GameTest {};

TEST_F(LevelRules, TheTimeLimitComesFirstAndTheIntermissionLastsTwentySeconds) {
    Start(Deathmatch().Set("timelimit", 1).Set("fraglimit", 5));
    edict_t* player = Join();
    Frames(597);
    // The frag limit is now met as well, in the same frame that the minute runs out, and only the
    // time limit may be announced.
    player->client->resp.score = 5;
    EXPECT_EQ(level.intermissiontime, 0);
    Frames();
    EXPECT_THAT(TextTo(player), HasSubstr("Timelimit hit.\n"));
    EXPECT_THAT(TextTo(player), Not(HasSubstr("Fraglimit")));
    EXPECT_EQ(FramesUntil([&] { return !QueuedCommands().empty(); }), 201);
}

TEST_F(LevelRules, ChooseTheNextMap) {
    const Entity exit = Entity("target_changelevel").Key("map", "exit");
    // The rows drop one source at a time, which shows the order: the same-level flag, the map
    // list, the nextmap key, the exit entity, then the current map. In the last two a name holding
    // a semicolon or a path is passed over, and the current map is played again.
    const struct {
        Room room;
        const char* list;
        int dmflags;
        const char* next;
    } cases[] = {
        {Room().Key("nextmap", "next").Add(exit), "listed ulk4 dm", DMFLAG_SAME_LEVEL, "room"},
        {Room().Key("nextmap", "next").Add(exit), "listed ulk4 dm", 0, "listed"},
        {Room().Key("nextmap", "next").Add(exit), "", 0, "next"},
        {Room().Add(exit), "", 0, "exit"},
        {Room(), "", 0, "room"},
        {Room().Key("nextmap", "next;quit"), "", 0, "room"},
        {Room(), "../next ulk4 dm", 0, "room"},
    };
    for (const char* name : {"listed", "next", "exit"}) {
        AddMap(name, Room());
    }
    for (const auto& c : cases) {
        WriteFile("dyx/dmmaps.lst", c.list);
        Start(Deathmatch().Set("timelimit", 0.01).Set("dmflags", c.dmflags), c.room);
        FramesUntil([&] { return !QueuedCommands().empty(); });
        EXPECT_EQ(QueuedCommands(), std::string("gamemap \"") + c.next + "\"\n");
    }
}

TEST_F(LevelRules, ExtraHealthIsLeftBehindWithTheLevel) {
    AddMap("next", Room());
    Start(SinglePlayer());
    edict_t* player = Join();
    player->health = 150;
    level.changemap = "next";
    // Setting these fields by hand leaves the level without playing through an intermission.
    level.exitintermission = 1;
    FramesUntil([&] { return MapName() == "next"; }, 5);
    EXPECT_EQ(player->health, 100);
}

TEST_F(LevelRules, NeedpassFollowsThePasswords) {
    Start(Deathmatch());
    // The steps build on each other. The player password counts 1 and the spectator password 2,
    // and NONE means no password, so the last step leaves 2.
    const struct {
        const char *change, *needpass;
    } steps[] = {{"set password a", "1"}, {"set spectator_password b", "3"}, {"set password NONE", "2"}};
    for (const auto& step : steps) {
        Console(step.change);
        Frames();
        EXPECT_EQ(Cvar("needpass"), step.needpass);
    }
}

}  // namespace
