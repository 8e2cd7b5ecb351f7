/*
 * Checks what the team modes tell a player: the scoreboard layout, the identification stat and the
 * macros of team chat. Players join at chosen places, frames run so that the game sees them, and
 * the text or stat sent to one client is compared with the expected one. Client numbers in the
 * expected values count from 0 in order of joining, so moving a join changes them.
 */
#include "tests/generations/team_test.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class TeamBoards : public TeamTest {
public:
    // The flag is cleared so that the command meets a closed board however often this is called,
    // and the newest layout is taken. If none was sent, the index wraps round and at() throws.
    std::string BoardOf(edict_t* player) {
        Frames();
        player->client->showscores = false;
        Command(player, "score");
        return TextsSent(player, SVCMSG_LAYOUT).at(TextsSent(player, SVCMSG_LAYOUT).size() - 1);
    }

    // Out of the way of the next one to spawn.
    edict_t* Enter(player_class_t player_class, team_t team, int score) {
        edict_t* player = Join(player_class, team);
        const int slot = player->s.number;
        // Slots stand on a grid 60 units apart, 16 to a row: slot 1 at (-420, -480), slot 16 at
        // (-480, -420), and slot 256 still inside the room at (-480, 480).
        Place(player, {static_cast<float>(slot % 16 * 60 - 480), static_cast<float>(slot / 16 * 60 - 480), 24});
        Score(player) = score;
        return player;
    }

    // Fills the server exactly. The classes go round in fours and the sides alternate, so four
    // players give one of each class, and the first is on CTF_TEAM1. The long score and the high
    // ping make each row of text wide.
    void Crowd(const Mode& mode, int players, int watchers) {
        Start(Mode(mode).Set("maxclients", players + watchers).Set("maxspectators", 256));
        for (int i = 0; i < players; i++) {
            Enter(static_cast<player_class_t>(i % 4 + 1), i % 2 ? CTF_TEAM2 : CTF_TEAM1, -1000000)->client->ping = 5000;
        }
        for (int i = 0; i < watchers; i++) {
            Connect("\\spectator\\1");
        }
    }
};

// A ctf entry holds x, y, client, score and ping. Rows go by falling score, and the tie at 2 keeps
// the order of joining, client 0 before client 2. The red heading reads 9/3, for 2 + 5 + 2 points
// and three players.
TEST_F(TeamBoards, CaptureTheFlagMarksCarriersAndListsWatchers) {
    Start(WithoutTechs(), Bases());
    edict_t* first = Enter(CLASS_ZV, CTF_TEAM1, 2);
    // The ping is shown as 999, the most a row will print.
    Enter(CLASS_ZV, CTF_TEAM1, 5)->client->ping = 1200;
    Enter(CLASS_ZV, CTF_TEAM1, 2);
    edict_t* blue = Enter(CLASS_ZV, CTF_TEAM2, -1);
    // Clients who have not chosen a side are listed under Spectators along with the real one, as
    // 4, 5 and 6. The one who disconnects leaves no row.
    Connect();
    Connect("\\spectator\\1");
    Connect();
    Disconnect(Connect("\\spectator\\1"));
    Frames(2);
    // Each carries off the other side's flag, so the picture beside the blue row is sbfctf1 and
    // the one beside client 0 is sbfctf2.
    Visit(first, BLUE_BASE);
    Visit(blue, RED_BASE);

    EXPECT_EQ(BoardOf(first), R"(if 24 xv 8 yv 8 pic 24 endif xv 40 yv 28 string "   9/3  " xv 98 yv 12 num 2 18 )"
                              R"(if 25 xv 168 yv 8 pic 25 endif xv 200 yv 28 string "  -1/1  " xv 256 yv 12 num 2 20 )"
                              R"(ctf 0 42 1 5 999 ctf 160 42 3 -1 0 xv 216 yv 42 picn sbfctf1 )"
                              R"(ctf 0 50 0 2 0 xv 56 yv 50 picn sbfctf2 ctf 0 58 2 2 0 )"
                              R"(xv 0 yv 74 string2 "Spectators" ctf 0 82 4 0 0 ctf 160 82 5 0 0 ctf 0 90 6 0 0 )");
}

// Rows are 8 units apart, so sixteen run from y 42 to 162 and end with score 3. Scores 2 and 1
// become the "2 more", but the heading still counts them: 1 to 18 add up to 171.
TEST_F(TeamBoards, RedVersusBlueShowsSixteenRowsAndCountsTheRest) {
    Start(RedVersusBlue().Set("maxclients", 20));
    for (int score = 1; score <= 18; score++) {
        Enter(CLASS_ZV, CTF_TEAM2, score);
    }
    const std::string board = BoardOf(Connect());
    EXPECT_THAT(board, testing::StartsWith(R"(xv 8 yv 8 picn ctfsb1 xv 40 yv 28 string "   0/0  " )"
                                           R"(xv 168 yv 8 picn ctfsb2 xv 200 yv 28 string " 171/18 " )"
                                           R"(ctf 160 42 17 18 0 ctf 160 50 16 17 0 )"));
    EXPECT_THAT(board, EndsWith(R"(ctf 160 162 2 3 0 xv 0 yv 178 string2 "Spectators" ctf 0 186 18 0 0 )"
                                R"(xv 168 yv 170 string "..and 2 more" )"));
}

// Here the class decides the quarter, and the rows are written rank by rank: the leaders of all
// quarters first, then client 1 as second of his. The empty quarter keeps its heading with 0/0,
// and the spectators start 16 units below the lowest row, at 166.
TEST_F(TeamBoards, ClassTeamsTakeAQuarterEach) {
    Start(TeamPlay());
    Enter(CLASS_ZV, CTF_NOTEAM, 4);
    Enter(CLASS_ZW, CTF_NOTEAM, 3);
    Enter(CLASS_ZW, CTF_NOTEAM, 30);
    Enter(CLASS_BRIK, CTF_NOTEAM, 1);
    EXPECT_EQ(BoardOf(Connect()), R"(xv 8 yv 8 picn ctfulk1 xv 40 yv 28 string "   1/1  " )"
                                  R"(xv 168 yv 8 picn ctfulk2 xv 200 yv 28 string "   0/0  " )"
                                  R"(xv 8 yv 108 picn ctfulk3 xv 40 yv 128 string "  33/2  " )"
                                  R"(xv 168 yv 108 picn ctfulk4 xv 200 yv 128 string "   4/1  " )"
                                  R"(ctf 0 42 3 1 0 ctf 0 142 2 30 0 ctf 160 142 0 4 0 ctf 0 150 1 3 0 )"
                                  R"(xv 0 yv 166 string2 "Spectators" ctf 0 174 4 0 0 )");
}

// The first crowd is all players, and the ending shows that rows were left out to hold the size.
// The second has 4 players and 252 watchers, which puts the load on the spectator list.
TEST_F(TeamBoards, KeepToTheirSizeOnAFullServer) {
    for (const Mode& mode : {WithoutTechs(), RedVersusBlue(), TeamPlay()}) {
        Crowd(mode, 256, 0);
        const std::string full = BoardOf(&g_edicts[1]);
        EXPECT_LT(full.size(), 1200u);
        EXPECT_THAT(full, EndsWith(" more\" "));

        Crowd(mode, 4, 252);
        const std::string watched = BoardOf(&g_edicts[1]);
        EXPECT_LT(watched.size(), 1024u);
        EXPECT_THAT(watched, HasSubstr("Spectators"));
    }
}

class Identification : public TeamTest {};

TEST_F(Identification, NamesThePlayerNearestTheAimWhileItIsOn) {
    Start(WithoutTechs(), Bases());
    edict_t* viewer = Red({0, 0, 24});
    Blue({300, 100, 24});
    Blue({300, -50, 24});
    Blue({800, 0, 24});
    const auto viewed = [&](float yaw) {
        Face(viewer, yaw);
        Frames();
        return Stat(viewer, HUDSTAT_CTF_ID_VIEW);
    };
    EXPECT_EQ(viewed(0), 0);
    EXPECT_EQ(Command(viewer, "id"), "Activating player identication display.\n");
    EXPECT_EQ(viewed(0), CONFIGSTR_PLAYER_SKINS + 2);
    EXPECT_EQ(viewed(40), CONFIGSTR_PLAYER_SKINS + 1);
    EXPECT_EQ(viewed(50), 0);
    EXPECT_EQ(Command(viewer, "id"), "Disabling player identication display.\n");
    EXPECT_EQ(viewed(0), 0);
}

class TeamChat : public TeamTest {
public:
    // What the first player hears of his own message.
    std::string Say(const std::string& text) {
        // The name and the closing newline are cut off, leaving the expanded text. The expectation
        // does not stop the test, so a line shorter than the 11 characters of the name makes
        // substr throw.
        const std::string line = Command(&g_edicts[1], "say_team " + text);
        const std::string name = "(Player1): ";
        EXPECT_TRUE(line.starts_with(name) && line.ends_with('\n')) << line;
        return line.substr(name.size(), line.size() - name.size() - 1);
    }
};

// Side and class are crossed: one listener shares the speaker's side, the other his class.
// Whichever the mode goes by, exactly one of them hears him.
TEST_F(TeamChat, ReachesTheTeamOfEachMode) {
    for (const auto& [mode, by_class] :
         {std::pair{CaptureTheFlag(), false}, {RedVersusBlue(), false}, {TeamPlay(), true}}) {
        Start(mode);
        JoinAt({0, 0, 24}, CLASS_ZV, CTF_TEAM1);
        const edict_t* same_side = JoinAt({100, 0, 24}, CLASS_ZW, CTF_TEAM1);
        const edict_t* same_class = JoinAt({200, 0, 24}, CLASS_ZV, CTF_TEAM2);
        Forget();
        Say("go");
        EXPECT_EQ(TextTo(same_side), by_class ? "" : "(Player1): go\n");
        EXPECT_EQ(TextTo(same_class), by_class ? "(Player1): go\n" : "");
    }
}

TEST_F(TeamChat, ExpandsMacrosWithinItsLimit) {
    Start(WithoutTechs(), Bases());
    edict_t* player = Red({0, 0, 24});
    EXPECT_EQ(Say("\"%H, %a, %t, %w, %n\""), "100 health, no armor, no powerup, Blaster, no one");
    // A doubled percent sign gives one, an unknown letter stands for itself, and a percent sign at
    // the end is dropped.
    EXPECT_EQ(Say("100%% %q%s %"), "100% qs ");
    EXPECT_EQ(Say("\""), "");

    Inventory(player, ITEM_ARMOR_JACKET) = 25;
    Inventory(player, ITEM_TECH_HASTE) = 1;
    EXPECT_EQ(Say("%a; %t"), "25 units of Jacket Armor; the Time Accel");
    Inventory(player, ITEM_POWER_SHIELD) = 1;
    Inventory(player, ITEM_CELLS) = 30;
    player->flags |= ENTFLAG_POWER_ARMOR_ON;
    EXPECT_EQ(Say("%a"), "Power Shield with 30 cells and 25 units of Jacket Armor");

    Blue({100, 0, 24});
    // This one stands behind the wall, so he is not among the names although he is Player3.
    Blue({800, 200, 24});
    EXPECT_EQ(Say("%n"), "Player2");
    Red({200, 0, 24});
    EXPECT_EQ(Say("%n"), "Player2 and Player4");
    Red({300, 0, 24});
    EXPECT_EQ(Say("%n"), "Player2, Player4 and Player5");

    std::string flood;
    for (int i = 0; i < 100; i++) {
        flood += "%a";
    }
    // One macro now expands to 55 characters, so a hundred would make 5500. The message is cut at
    // 1023, not counting the name and the newline.
    EXPECT_EQ(Say(flood).size(), 1023u);
    player->health = 0;
    EXPECT_EQ(Say("%h"), "dead");
}

// The railgun is named at a distance of 260 although the pack is only 60 away, so the kind of item
// counts before the distance. The railguns need a colour because there are two, and each takes
// that of the nearer flag. The last two spots lie on either side of the wall at x -616, and each
// is named after something on its own side.
TEST_F(TeamChat, NamesThePlaceByTheBestLandmark) {
    Start(WithoutTechs(), Bases()
                              .Box({-100, 800, 0}, {100, 1000, 100}, "water")
                              .Add(Entity("weapon_railgun").At({-300, -700, 24}))
                              .Add(Entity("weapon_railgun").At({300, -700, 24}))
                              .Add(Entity("item_pack").At({-300, -500, 24}))
                              .Add(Entity("item_armor_body").At({0, 700, 24})));
    edict_t* player = Red({0, 0, 24});
    const std::pair<vec3_t, std::string> cases[] = {
        {{-300, -440, 24}, "near the red Railgun"},
        {{300, -700, 400}, "above the blue Railgun"},
        {{0, 900, 24}, "in the water near the Body Armor"},
        {{-500, 500, 24}, "near the Body Armor"},
        {{-700, 500, 24}, "near the Red Flag"},
    };
    for (const auto& [origin, place] : cases) {
        Place(player, origin);
        Frames(2);
        EXPECT_EQ(Say("%l"), place);
    }

    // Without the bases and their items there is no landmark left to name.
    Start(WithoutTechs());
    Red({0, 0, 24});
    EXPECT_EQ(Say("%L"), "nowhere");
}

}  // namespace
