// Whole games: following a human's route, and long matches in every mode.
#include <map>

#include "core/g_cvars.h"
#include "generations/g_dyxclass.h"
#include "player/g_itemlist.h"
#include "tests/bots/bot_test.h"

namespace {

// A corridor leads up three steps, then by a plat to a ledge and on to a teleporter. That is the only way into the
// rest of the room, where a railgun lies round a corner.
Room Course() {
    // The wall at y 200 splits the room, and the teleporter on the ledge leads across it. The
    // steps rise 16 units each to 48, and the plat covers the rest of the climb to the ledge at
    // 176. Beyond the wall, the thin one at x 0 ends at y 700, so the way to the railgun goes
    // round that end.
    return Room()
        .Box({-1024, 200, 0}, {1024, 216, 512})
        .Box({-600, -1024, 0}, {0, -700, 16})
        .Box({-552, -1024, 0}, {0, -700, 32})
        .Box({-504, -1024, 0}, {0, -700, 48})
        .Box({128, -1024, 0}, {1024, 200, 176})
        .Box({0, 216, 0}, {16, 700, 512})
        .Add(Entity("func_plat").Box({0, -864, 40}, {128, -736, 176}))
        .Add(Entity("misc_teleporter").At({700, -100, 200}).Key("target", "beyond"))
        .Add(Entity("misc_teleporter_dest").At({700, 500, 24}).Key("targetname", "beyond").Key("angle", 90))
        .Add(Entity("weapon_railgun").At({-600, 400, 24}))
        .Add(Entity("info_player_deathmatch").At({-900, -800, 24}));
}

class Route : public BotTest {
protected:
    void WalkTheCourse() {
        edict_t* human = Join();
        // This spot is on the plat, which spans x 0 to 128. The wait lets it carry the human up
        // before the run goes on along the ledge.
        RunTo(human, 50, -800);
        Frames(20);
        // The second point is the teleporter, which puts the human at y 500 behind the wall. The
        // next two pass round the end of the thin wall at y 850, and the last is the railgun.
        for (const auto& [x, y] : {std::pair{700, -800}, {700, -100}, {700, 850}, {-600, 850}, {-600, 400}}) {
            RunTo(human, static_cast<float>(x), static_cast<float>(y));
        }
        Frames(2);
        ASSERT_EQ(Inventory(human, ITEM_RAILGUN), 1);
        Disconnect(human);
        Frames(300);  // until the railgun is back
    }

    // Without a detour it takes about 170 frames.
    void ExpectBotsToFollow() {
        // Each attempt starts a new bot where the course begins. Removing it and waiting 310
        // frames gives the railgun it took the 300 it needs to come back.
        for (int attempt = 0; attempt < 5; attempt++) {
            const edict_t* bot = BotAt({-900, -800, 33});
            // The limit leaves about 50 frames to spare over the direct way, too few for much
            // wandering.
            EXPECT_LT(FramesUntil([&] { return Inventory(bot, ITEM_RAILGUN) > 0; }), 220) << "attempt " << attempt;
            Console("sv removebot all");
            Frames(310);
        }
    }
};

TEST_F(Route, ABotFollowsAHumansWayToAnItem) {
    Start(Deathmatch(), Course());
    WalkTheCourse();
    ExpectBotsToFollow();
}

TEST_F(Route, ABotFollowsASavedWayAfterARestart) {
    Start(Deathmatch(), Course());
    WalkTheCourse();
    Console("sv savenodes");
    // No human walks the course in this second game, so the bots have to manage with what was
    // saved.
    Start(Deathmatch(), Course());
    ExpectBotsToFollow();
}

struct Match {
    const char* name;
    Mode mode;
    const char* map;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns its output
// into the test's name. The names must therefore be unique and free of spaces and punctuation.
void PrintTo(const Match& match, std::ostream* out) {
    *out << match.name;
}

class LongMatch : public BotTest, public testing::WithParamInterface<Match> {};

// Two teams of four skins give eight bots, two of each class. A time limit of 4 minutes is 2400
// frames and the intermission adds about 200, so levels change near frames 2600 and 5200. A third
// change would come near 7800, after the 6000 frames played.
TEST_P(LongMatch, EveryClassScoresAcrossLevelChanges) {
    InstallData();
    StartMap(Dedicated(GetParam().mode).Set("timelimit", 4), GetParam().map);
    for (const char* team : {"red", "blue"}) {
        for (const char* skin : {"ulk1/base", "ulk2/blue", "ulk3/base", "male/grunt"}) {
            Console(std::string("sv addbot \"\" ") + skin + " " + team);
        }
    }

    std::map<player_class_t, int> best_score;
    int level_changes = 0;
    for (int frame = 0; frame < 6000; frame++) {
        const int before = level.framenum;
        Frames();
        Forget();
        // The frame number starts again with each level, so a drop means the level has changed.
        level_changes += level.framenum < before;
        for (const edict_t* bot : Bots()) {
            // Keeps the highest score seen in any frame, since a score can fall or start again. An
            // absent class is created with 0, so one that never scores fails the check below.
            best_score[ClassOf(bot)] = std::max(best_score[ClassOf(bot)], bot->client->resp.score);
        }
    }
    EXPECT_EQ(level_changes, 2);
    EXPECT_EQ(Bots().size(), 8u);
    for (const player_class_t player_class : {CLASS_BRIK, CLASS_HASK, CLASS_ZW, CLASS_ZV}) {
        EXPECT_GT(best_score[player_class], 0) << "class " << player_class;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LongMatch,
                         testing::Values(Match{"Deathmatch", Deathmatch(), "dyxdm1"},
                                         Match{"ClassTeams", TeamPlay(), "dyxdm1"},
                                         Match{"RedVersusBlue", RedVersusBlue(), "dyxdm1"},
                                         Match{"CaptureTheFlag", CaptureTheFlag(), "dyxctf1"}),
                         testing::PrintToStringParamName());

class Demo : public BotTest {
protected:
    std::string Play() {
        StartEngine(Dedicated({}));
        return Console("exec demo.cfg");
    }
};

TEST_F(Demo, PlaysTheSameMatchToItsLimitEveryTime) {
    InstallData();
    const std::string first = Play();
    EXPECT_THAT(first, testing::HasSubstr("Timelimit hit.\n\n--- The final scores\n"));
    EXPECT_NE(level.intermissiontime, 0);
    for (const edict_t* bot : Bots()) {
        EXPECT_GT(bot->client->resp.score, 0) << bot->client->pers.netname;
    }
    // A pair of nodes with no way between them would give -1.
    EXPECT_GT(BotNode_FindCost(2, 6), 0) << "from the lift round to the teleporter's far end";
    // This starts the engine again, so the checks on the first match's level, bots and nodes have
    // to come before it. Equal text means that both runs printed the same lines in the same order.
    EXPECT_EQ(Play(), first);
}

}  // namespace
