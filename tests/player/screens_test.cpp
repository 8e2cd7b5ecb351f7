/*
 * Checks what a player is shown besides the world itself: status bar values, a spectator's chase
 * view, the scoreboard and help layouts, and the intermission. A test starts a game in some mode,
 * joins clients, changes entity or level state directly and then runs frames, since the stats and
 * the camera are worked out as frames pass. Results are read back from the client's stats and view
 * state, or from the layout and console text sent to him.
 */
#include <climits>

#include "player/p_intermission.h"
#include "tests/player/player_test.h"

namespace {

class StatusValues : public PlayerTest {};

TEST_F(StatusValues, ShowTheImagesOfTheClass) {
    const struct {
        player_class_t player_class;
        const char* ammo;
        // The loaded kit gives 200 armor, yet the ZW row expects 666 while he is invulnerable, so
        // this stat is not a plain inventory count.
        int armor;
        const char* selected;
        const char* timer;
    } cases[] = {
        {CLASS_BRIK, "ulk1/a_petrol", 200, "ulk1/p_god", ""},
        {CLASS_HASK, "ulk2/a_rockets", 200, "ulk2/p_god", ""},
        {CLASS_ZW, "ulk3/a_rockets", 666, "ulk3/p_god", ""},
        {CLASS_ZV, "a_rockets", 200, "w_blaster", "p_invulnerability"},
    };
    for (const auto& c : cases) {
        Start(Deathmatch().With("dyxflags", DYXFLAG_FULLY_LOADED));
        edict_t* player = Join(c.player_class);
        // Both timers get the same end, so the picture shows which one wins: the ZV row expects
        // invulnerability. At ten frames a second 126 frames are 12.6 seconds, which the stat
        // gives as 12 whole seconds.
        player->client->invincible_framenum = player->client->enviro_framenum = level.framenum + 126.0f;
        Frames();
        EXPECT_EQ(Picture(player, HUDSTAT_AMMO_ICON), c.ammo);
        EXPECT_EQ(Stat(player, HUDSTAT_ARMOR), c.armor);
        EXPECT_EQ(Picture(player, HUDSTAT_SELECTED_ICON), c.selected);
        EXPECT_EQ(Picture(player, HUDSTAT_TIMER_ICON), c.timer);
        EXPECT_EQ(Stat(player, HUDSTAT_TIMER), *c.timer ? 12 : 0);
    }
}

TEST_F(StatusValues, PowerArmorTakesTurnsWithArmorUntilItsCellsRunOut) {
    Start(SinglePlayer());
    edict_t* player = Join();
    Inventory(player, ITEM_ARMOR_JACKET) = 25;
    Inventory(player, ITEM_POWER_SHIELD) = 1;
    Inventory(player, ITEM_CELLS) = 60;
    player->flags |= ENTFLAG_POWER_ARMOR_ON;
    FramesUntil([&] { return Stat(player, HUDSTAT_ARMOR) == 60; });
    EXPECT_EQ(Picture(player, HUDSTAT_ARMOR_ICON), "i_powershield");
    // Counts from the frame where the wait above stopped, the one that showed the 60 cells. Eight
    // frames later the 25 points of the jacket take their place.
    EXPECT_EQ(FramesUntil([&] { return Stat(player, HUDSTAT_ARMOR) == 25; }), 8);

    // Without cells the power armor switches itself off. Two frames run, so a count of one also
    // shows that the sound is not repeated on the second.
    Inventory(player, ITEM_CELLS) = 0;
    Frames(2);
    EXPECT_FALSE(player->flags & ENTFLAG_POWER_ARMOR_ON);
    EXPECT_EQ(TimesHeard("misc/power2.wav"), 1);
}

class ChaseCamera : public PlayerTest {};

TEST_F(ChaseCamera, LooksDownNoSteeperThanItsLimitAndWatchesADeathFromTheFloor) {
    Start(Deathmatch());
    edict_t* watcher = Connect("\\spectator\\1");
    edict_t* player = JoinAt({0, 0, 24});
    edict_t* killer = JoinAt({0, 200, 24});
    Frames(2);
    Face(player, 0, 89);
    // The attack button attaches a spectator to a player. Of the two in the game the camera is
    // expected on the one who joined first.
    Input(watcher, {.attack = true});
    Frames();
    Input(watcher, {});
    Frames();

    // 30 back from the eyes along a view pitched 56 down, then 2 forward again.
    EXPECT_TRUE(Near(watcher->s.origin, {-15.66f, 0, 69.21f}, 0.3f));
    // The watcher still gets the full pitch of 89. The limit of 56 applies to where the camera is
    // put, not to where it looks.
    EXPECT_EQ(watcher->client->ps.viewangles, player->client->v_angle);
    EXPECT_EQ(watcher->client->ps.pmove.pm_type, PM_FREEZE);

    Slay(player, killer);
    Frames();
    EXPECT_EQ(watcher->client->ps.pmove.pm_type, PM_DEAD);
    // Yaw 90 points from the body at the origin to the killer at y 200.
    EXPECT_TRUE(Near(watcher->client->ps.viewangles, {-15, 90, 40}));
}

class Scoreboard : public PlayerTest {};

TEST_F(Scoreboard, RanksPlayersAndMarksTheViewerAndHisKiller) {
    Start(Deathmatch());
    edict_t* viewer = JoinAt({0, 0, 24});
    Connect("\\spectator\\1");
    JoinAt({100, 0, 24});
    edict_t* killer = JoinAt({200, 0, 24});
    Slay(viewer, killer);
    // The numbers after "client" are x, y, client number, score, ping and time. Client 3 leads
    // with his one kill and has tag2 as the killer, client 0 has tag1 as the viewer, and client 1
    // is left out as a spectator.
    EXPECT_THAT(TextsSent(viewer, SVCMSG_LAYOUT), ElementsAre("xv 32 yv 32 picn tag2 client 0 32 3 1 0 0 "
                                                              "xv 32 yv 64 picn tag1 client 0 64 0 0 0 0 "
                                                              "client 0 96 2 0 0 0 "));
    Frames(64);
    EXPECT_EQ(Stat(viewer, HUDSTAT_LAYOUTS), 1);
    Command(viewer, "score");
    Frames(64);
    EXPECT_EQ(Stat(viewer, HUDSTAT_LAYOUTS), 0);
    // One layout came with the death and two more in the first 64 frames. An open board is sent
    // again from time to time, a closed one is not.
    EXPECT_EQ(TextsSent(viewer, SVCMSG_LAYOUT).size(), 3u);
}

TEST_F(Scoreboard, AndThePlayerListsAreCutOnACrowdedServer) {
    Start(Deathmatch().Set("maxclients", 80));
    edict_t* player = nullptr;
    for (int i = 0; i < 80; i++) {
        player = Connect("\\name\\a_rather_long_name");
    }
    Command(player, "score");
    // Rows are 32 apart from y 32 to 192, six to a column, so x 160 and y 192 is the twelfth
    // place. With equal scores it goes to client 11, and the other 68 are dropped.
    EXPECT_THAT(TextsSent(player, SVCMSG_LAYOUT), ElementsAre(testing::EndsWith("client 160 192 11 0 0 0 ")));
    // The name is cut to 15 characters. The list breaks off, but the total below it still counts
    // all 80.
    EXPECT_THAT(Command(player, "players"), testing::EndsWith("  0 a_rather_long_n\nAnd more...\n\n80 players\n"));
    EXPECT_THAT(Command(player, "playerlist"), testing::EndsWith("00:00    0   0 a_rather_long_n\nAnd more...\n"));
}

TEST_F(Scoreboard, TheHelpScreenHoldsItsLongestTexts) {
    Start(SinglePlayer().Set("skill", 3), Room().Key("message", std::string(100, 'n')));
    edict_t* player = Join();
    CopyText(game.helpmessage1, std::string(600, 'a'));
    CopyText(game.helpmessage2, std::string(600, 'b'));
    // INT_MIN prints as 11 characters, the longest an int can take. The last number differs from
    // the rest so that the end of the layout can be recognized and a cut would show.
    level.killed_monsters = level.total_monsters = level.found_goals = level.total_goals = level.found_secrets =
        INT_MIN;
    level.total_secrets = 1234567890;
    game.helpchanged++;
    Frames(300);
    // In these 30 seconds the reminder sounds three times and then stops.
    EXPECT_EQ(TimesHeard("misc/pc_up.wav"), 3);

    Command(player, "help");
    EXPECT_THAT(TextsSent(player, SVCMSG_LAYOUT),
                ElementsAre(testing::AllOf(HasSubstr("\"hard+\""), testing::EndsWith("/1234567890\" "))));
    Command(player, "help");
    EXPECT_FALSE(player->client->showhelp);
}

class Intermission : public PlayerTest {
protected:
    // Calls BeginIntermission directly with a bare entity, of which just the map name is set, so
    // no exit has to be touched.
    static void ExitTo(const char* map) {
        edict_t* exit = G_Spawn();
        exit->map = map;
        BeginIntermission(exit);
    }
};

TEST_F(Intermission, FollowsTheFragLimitAndLeadsToTheNextMap) {
    AddMap("next", Room());
    Start(Deathmatch().Set("fraglimit", 1),
          Room().Key("nextmap", "next").Add(Entity("info_player_intermission").At({10, 20, 300}).Key("angle", 45)));
    edict_t* winner = JoinAt({0, 0, 24}, CLASS_HASK);
    edict_t* loser = JoinAt({100, 0, 24}, CLASS_ZW);
    Slay(loser, winner);
    Frames(2);
    // The loser was killed just before, so his health of 100 shows that the dead are restored
    // before they are moved to the spot.
    for (const edict_t* player : {winner, loser}) {
        EXPECT_EQ(player->s.origin, (vec3_t{10, 20, 300}));
        EXPECT_EQ(player->client->ps.viewangles[YAW], 45);
        EXPECT_EQ(player->client->ps.pmove.pm_type, PM_FREEZE);
        EXPECT_EQ(player->health, 100);
        EXPECT_EQ(Stat(player, HUDSTAT_LAYOUTS), 1);
    }
    EXPECT_EQ(Connect()->s.origin, (vec3_t{10, 20, 300}));

    Input(loser, {.use = true});
    // The button is held from the start, but the level changes only after about five seconds, or
    // 50 frames.
    EXPECT_NEAR(FramesUntil([&] { return MapName() == "next"; }), 51, 1);
    // Each still holds the first weapon of his own class, so the class outlives the change of map
    // while the score starts again at 0.
    EXPECT_EQ(Held(winner), "Pistol");
    EXPECT_EQ(Held(loser), "Boomstick");
    EXPECT_EQ(winner->solid, SOLID_BBOX);
    EXPECT_EQ(winner->client->resp.score, 0);
}

TEST_F(Intermission, IsSkippedOnlyWithinAUnitOfTheHostGame) {
    const struct {
        int generation;
        const char* map;
        bool skipped;
        int keys;
    } cases[] = {{4, "next", true, 1}, {4, "*next", false, 0}, {2, "next", false, 1}};
    for (const auto& c : cases) {
        Start(Coop());
        level.game = c.generation;
        edict_t* player = Join();
        Inventory(player, ITEM_KEY_RED_KEY) = 1;
        ExitTo(c.map);
        EXPECT_EQ(level.exitintermission, c.skipped) << c.map;
        EXPECT_EQ(Inventory(player, ITEM_KEY_RED_KEY), c.keys) << c.map;
    }
}

TEST_F(Intermission, LooksFromTheOriginOfAMapWithoutSpots) {
    Start(CaptureTheFlag(), Room::Empty());
    // A value other than zero, so that an origin left untouched would fail the check below.
    level.intermission_origin = {1, 2, 3};
    ExitTo("room");
    EXPECT_EQ(level.intermission_origin, vec3_origin);
}

}  // namespace
