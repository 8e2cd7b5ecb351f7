// Long seeded games in which clients do everything that they can. DYX_SOAK_FRAMES sets the length of each game.
#include <cstdlib>
#include <map>
#include <random>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "host/engine.h"
#include "tests/support/game_test.h"
#include "tests/support/museum.h"

namespace {

// One way to play. The settings are a function, so that each game adds its own cvars to a fresh
// Mode.
struct GameMode {
    const char* name;
    Mode (*settings)();
    const char* home;  // the map on which a game begins and ends
    const char* other;
};

constexpr GameMode MODES[] = {
    {"SinglePlayer", SinglePlayer, "dyx0", "museum"},     {"Coop", Coop, "dyx0", "museum"},
    {"Deathmatch", Deathmatch, "dyxdm1", "museum"},       {"ClassTeams", TeamPlay, "dyxdm1", "museum"},
    {"RedVersusBlue", RedVersusBlue, "dyxdm1", "museum"}, {"CaptureTheFlag", CaptureTheFlag, "dyxctf1", "dyxdm1"},
};

// The name is the second half of a test's name, and is empty where no class is forced.
struct ForcedClass {
    const char* name;
    dyxflags_t flag;
};

constexpr ForcedClass FORCED_CLASSES[] = {{"", DYXFLAG_NONE},
                                          {"AsDivar", DYXFLAG_FORCE_DIVAR},
                                          {"AsZodiz", DYXFLAG_FORCE_ZODIZ},
                                          {"AsAxe", DYXFLAG_FORCE_AXE}};

// clang-format off
constexpr const char* COMMANDS[] = {
    "class divar", "class zodiz", "class axe", "class dovev", "class random", "team red", "team blue", "give weapons",
    "give ammo", "give armor", "give Quad Damage", "give Ring of Shadows", "give Mega Sphere", "give Power Shield",
    "give Commander Zink Raygun", "weapnext", "weapnext", "weapprev", "weaplast", "invnext", "invprev", "invuse",
    "invuse", "invdrop", "inven", "dyxmenu", "putaway", "score", "help", "use Rocket Launcher",
    "use Grenade Launcher", "use Grenades", "use Blaster", "use BFG10K", "use Grapple", "use Quad Damage",
    "use Ring of Shadows", "use Mega Sphere", "drop Shells", "drop tech", "drop Railgun", "kill", "god", "notarget",
    "wave 2", "buse", "hook", "unhook", "chasecam", "id", "players", "playerlist", "say hello",
    "say_team %l %a %h %t %w %n", "yes", "no",
};
// clang-format on

constexpr int CHANGING_DMFLAGS = 0xFFFFF & ~DMFLAG_SAME_LEVEL;
constexpr int FRAMES_ON_A_MAP = 400;

// The longest that anything left behind lasts is a backpack's two minutes.
constexpr int QUIET_FRAMES = 1300;

// Without the variable a game has 1600 frames, which is exactly one round of the test's loop. A
// value of 1601 gives two rounds, and one that is not a number gives none, as atoi returns 0 for
// it.
int FramesOfAGame() {
    const char* frames = std::getenv("DYX_SOAK_FRAMES");
    return frames ? std::atoi(frames) : 4 * FRAMES_ON_A_MAP;
}

// Plays one mode with one forced class. Each frame, Play lets every slot act and now and then
// disturbs the server as a whole. All the choices come from dice_, so a failing game can be played
// again.
class Soak : public GameTest, public testing::WithParamInterface<std::tuple<GameMode, ForcedClass>> {
protected:
    // From 0 to count - 1; the count must be above zero.
    int Below(int count) { return static_cast<int>(dice_() % count); }
    bool OneIn(int count) { return Below(count) == 0; }

    // One client in eight asks to be a spectator. The others, and those who are refused, come as
    // players.
    void ConnectAgain(int slot) {
        // There may be no room for another spectator.
        if (!(OneIn(8) && Connect(slot, "\\spectator\\1"))) {
            Connect(slot);
        }
    }

    // What one client does in one frame. The disconnection comes last, so that nothing more is
    // asked of a client who has gone.
    void Act(int slot) {
        edict_t* player = &g_edicts[slot];
        if (!Engine().Connected(slot)) {
            // A slot without a connected client is tried about every 20 frames, but only about
            // every 400 while its entity is in use, so that whatever holds it mostly keeps it for
            // a while.
            if (OneIn(player->inuse ? 400 : 20)) {
                ConnectAgain(slot);
            }
            return;
        }
        if (OneIn(4)) {
            Command(player, COMMANDS[Below(std::size(COMMANDS))]);
        }
        if (OneIn(5)) {
            // The first value is -400, 0, 400 or 800 and the next two are -400, 0 or 400; the
            // angles run from -60 to 59 and from 0 to 359. Braces evaluate from left to right, so
            // the dice fall in the same order everywhere.
            Input(player, {400 * (Below(4) - 1), 400 * (Below(3) - 1), 400 * (Below(3) - 1), Below(120) - 60.0f,
                           static_cast<float>(Below(360)), OneIn(2), OneIn(4)});
        }
        if (OneIn(300)) {
            Userinfo(player, OneIn(3) ? "\\spectator\\1\\hand\\1" : "\\spectator\\0\\hand\\2");
        }
        if (OneIn(1500)) {
            // Names the map being played, so that the warp does not lead to one that the test did
            // not choose.
            Command(player, "warp " + MapName() + "$");
        }
        if (OneIn(400)) {
            Disconnect(player);
        }
    }

    // The slots are noted before the load, as their clients have to be connected again after it.
    // One who was playing may come back as a spectator.
    void SaveAndLoad() {
        std::vector<int> connected;
        for (int slot = 1; slot <= game.maxclients; slot++) {
            if (Engine().Connected(slot)) {
                connected.push_back(slot);
            }
        }
        Console("save soak; load soak");
        for (const int slot : connected) {
            ConnectAgain(slot);
        }
    }

    void Play(int frames) {
        for (int frame = 0; frame < frames; frame++) {
            for (int slot = 1; slot <= game.maxclients; slot++) {
                Act(slot);
            }
            if (OneIn(100)) {
                // One time in five all bots go; otherwise a plain bot and a named one are equally
                // likely, at two in five each.
                Console(OneIn(5) ? "sv removebot all" : OneIn(2) ? "sv addbot" : "sv addbot Rex ulk3/base red");
            }
            if (OneIn(500)) {
                // A bit is set only if both numbers have it, so about a quarter of the flags are
                // on at a time.
                SetCvar("dmflags", static_cast<int>(dice_() & dice_()) & CHANGING_DMFLAGS);
            }
            if (OneIn(250)) {
                SaveAndLoad();
            }
            Frames();
            // Drops what was recorded in this frame, which would otherwise pile up through a long
            // game.
            Forget();
        }
    }

    void EmptyTheServer() {
        Console("sv removebot all");
        for (int slot = 1; slot <= game.maxclients; slot++) {
            if (Engine().Connected(slot)) {
                Disconnect(&g_edicts[slot]);
            }
        }
    }

    // The entities in use by class name, apart from what a story level rightly gains: items that were dropped, and the
    // markers of a player's noise.
    static std::map<std::string, int> Census() {
        std::map<std::string, int> counts;
        for (const edict_t* ent : EntitiesInUse()) {
            if (IsDeathmatch() || !(ent->item || HasClassname(ent, "player_noise"))) {
                counts[ent->classname]++;
            }
        }
        counts.erase("vote");  // waits for as long as there is nobody to vote
        return counts;
    }

    // The only source of chance in the test's own choices. The standard fixes the numbers that a
    // seed gives, and Below takes a remainder instead of a library's distribution.
    std::mt19937 dice_;
};

TEST_P(Soak, RunsWithoutFaultOrLeak) {
    const auto& [mode, forced] = GetParam();
    // Gives each combination a game of its own, such as that of "CoopAsAxe", which is the same in
    // every run with the same library.
    dice_.seed(std::hash<std::string>()(std::string(mode.name) + forced.name));
    InstallData();
    AddMap("museum", Museum());
    StartMap(mode.settings().Set("cheats", 1).Set("maxentities", 4096).With("dyxflags", forced.flag), mode.home);
    // Taken on a level just begun with no client connected. The end of each round brings back that
    // same state, so a different number there means that memory was lost or freed wrongly.
    const size_t blocks = Engine().memory.Blocks();
    Frames(30);
    auto at_start = Census();

    // A round plays 400 frames at home, 400 on the other map and 800 at home again; the quiet
    // frames are not counted.
    for (int played = 0; played < FramesOfAGame(); played += 4 * FRAMES_ON_A_MAP) {
        Play(FRAMES_ON_A_MAP);
        Console(std::string("gamemap ") + mode.other);
        Play(FRAMES_ON_A_MAP);
        Console(std::string("gamemap ") + mode.home);
        Play(2 * FRAMES_ON_A_MAP);

        EmptyTheServer();
        Frames(QUIET_FRAMES);
        // Play may have ended on another map, whose entities cannot be compared with those counted
        // at the start.
        if (MapName() == mode.home) {
            for (const auto& [classname, count] : Census()) {
                // A class that was absent at the start is looked up as 0, so even one such entity
                // left over fails.
                EXPECT_LE(count, at_start[classname]) << classname;
            }
        }
        // Undoes the flags that Play left behind before the level whose memory is counted begins.
        SetCvar("dmflags", 0);
        Console(std::string("gamemap ") + mode.home);
        ASSERT_EQ(Engine().memory.Blocks(), blocks);
    }
}

// Six modes with four classes each make 24 tests.
INSTANTIATE_TEST_SUITE_P(EveryMode, Soak, testing::Combine(testing::ValuesIn(MODES), testing::ValuesIn(FORCED_CLASSES)),
                         [](const auto& game_info) {
                             return std::string(std::get<0>(game_info.param).name) + std::get<1>(game_info.param).name;
                         });

}  // namespace
