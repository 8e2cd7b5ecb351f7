/*
 * Takes clients through connecting, changing their userinfo and moving between playing and
 * spectating, and checks who is let in, how he looks and what he is told. Connect returns null
 * when the game turns a client away, and Refusal then holds the reason. Userinfo only files a wish
 * to spectate or play; the switch comes while Frames runs, once five seconds have passed since the
 * last one. Several tests build on the state left by their earlier steps, so those steps can't be
 * reordered.
 */
#include "tests/player/player_test.h"

namespace {

class Connecting : public PlayerTest {};

TEST_F(Connecting, NeedsThePasswordOfTheRole) {
    // The password "none" counts as no password, and case matters. A spectator value of "0" means
    // a player, so he needs the player password. Coop doesn't exempt spectators from it. The
    // spectator password travels as the value of the spectator key itself, which is why "1" fails
    // and "seat" passes.
    const struct {
        Mode mode;
        const char* userinfo;
        const char* refusal;
    } cases[] = {
        {Deathmatch().Set("password", "none"), "", ""},
        {Deathmatch().Set("password", "door"), "\\password\\door", ""},
        {Deathmatch().Set("password", "door"), "\\password\\DOOR", "Password required or incorrect."},
        {Deathmatch().Set("password", "door"), "\\spectator\\0", "Password required or incorrect."},
        {Deathmatch().Set("password", "door"), "\\spectator\\1", ""},
        {Coop().Set("password", "door"), "\\spectator\\1", "Password required or incorrect."},
        {Deathmatch().Set("spectator_password", "seat"), "\\spectator\\1", "Spectator password required or incorrect."},
        {Deathmatch().Set("spectator_password", "seat"), "\\spectator\\seat", ""},
        {Deathmatch().Set("maxspectators", 0), "\\spectator\\1", "Server spectator limit is full."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userinfo);
        Start(c.mode);
        EXPECT_EQ(Connect(c.userinfo) ? "" : Refusal(), c.refusal);
    }
}

TEST_F(Connecting, IsRefusedToABannedAddress) {
    Start(Deathmatch());
    Console("sv addip 10.0.0.1");
    EXPECT_EQ(Connect(), nullptr);
    EXPECT_EQ(Refusal(), "Banned.");
}

TEST_F(Connecting, BoundsWhatTheUserinfoAsksFor) {
    Start(Deathmatch());
    edict_t* player = Join(CLASS_HASK);
    // Zero and text that isn't a number fall back to 90, 110 is kept, and a huge number is capped
    // at 160.
    for (const auto& [wish, fov] : {std::pair{"0", 90}, {"wide", 90}, {"110", 110}, {"99999999999", 160}}) {
        Userinfo(player, std::string("\\fov\\") + wish);
        EXPECT_EQ(player->client->ps.fov, fov) << wish;
    }
    // The last wish left the view at 160, so 90 below shows that the flag takes hold at the next
    // userinfo. The 26-letter name is cut to 15.
    SetCvar("dmflags", DMFLAG_FIXED_FOV);
    Userinfo(player, "\\name\\abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(player->client->ps.fov, 90);
    EXPECT_STREQ(player->client->pers.netname, "abcdefghijklmno");

    // A semicolon makes the whole userinfo invalid, so the name becomes badinfo and the skin is
    // the class's default.
    Userinfo(player, "\\name\\a;quit");
    EXPECT_EQ(LooksOf(player), "badinfo\\ulk2/green");
}

TEST_F(Connecting, DressesAPlayerForHisClassAndTeam) {
    WriteFile("basezv/players/ulk2/red.pcx", "picture");
    // This picture exists just where "../secret" would lead from the ulk2 folder, so falling back
    // to green shows that the path was rejected, not that a file was missing.
    WriteFile("basezv/players/secret.pcx", "picture");
    const struct {
        Mode mode;
        player_class_t player_class;
        const char* userinfo;
        const char* looks;
    } cases[] = {
        {Deathmatch(), CLASS_BRIK, "", "ulk1/base"},
        {Deathmatch(), CLASS_HASK, "", "ulk2/green"},
        {Deathmatch(), CLASS_HASK, "\\ulk2skin\\red", "ulk2/red"},
        {Deathmatch(), CLASS_HASK, "\\ulk2skin\\missing", "ulk2/green"},
        {Deathmatch(), CLASS_HASK, "\\ulk2skin\\../secret", "ulk2/green"},
        {Deathmatch(), CLASS_HASK, "\\skin\\ulk2/blue\\ulk2skin\\red", "ulk2/blue"},
        {Deathmatch(), CLASS_ZV, "\\skin\\ulk2/red", "male/grunt"},
        {Deathmatch(), CLASS_ZV, "\\skin\\female/athena", "female/athena"},
        {RedVersusBlue(), CLASS_HASK, "\\ulk2skin\\red", "ulk2/ctf_b"},
        {CaptureTheFlag(), CLASS_ZV, "\\skin\\female/athena", "female/ctf_b"},
    };
    for (const auto& c : cases) {
        Start(c.mode);
        EXPECT_EQ(LooksOf(Join(c.player_class, CTF_TEAM2, c.userinfo)), std::string("Player1\\") + c.looks)
            << c.userinfo;
    }
}

TEST_F(Connecting, IsAnnouncedInTheStyleOfTheMap) {
    Start(SinglePlayer());
    EXPECT_EQ(TextTo(Connect()), "");
    EXPECT_THAT(Messages(SVCMSG_MUZZLEFLASH), IsEmpty());

    Start(Coop());
    edict_t* first = Connect();
    EXPECT_THAT(MuzzleFlashes(Connect()), ElementsAre(PLAYERFLASH_LOGIN));
    // The first client sees his own entry, then both lines about the second; he isn't told of his
    // own connection.
    EXPECT_EQ(TextTo(first), "Player1 entered the game\nPlayer2 connected\nPlayer2 entered the game\n");

    Start(Deathmatch().With("dyxflags", DYXFLAG_FORCE_AXE));
    EXPECT_THAT(SoundNames(Connect()), ElementsAre("ulk3world/teleport/r_tele1.wav"));
}

TEST_F(Connecting, LeavesNothingToTheSlotsNextOwner) {
    Start(CaptureTheFlag().Set("cheats", 1));
    edict_t* player = JoinAt({0, 0, 24});
    for (const char* command : {"god", "chasecam", "hook", "class random"}) {
        Command(player, command);
    }
    Frames();
    // Without a live grapple, the ownership loop below would have nothing to find and would pass
    // for no reason.
    ASSERT_NE(player->client->ctf_grapple, nullptr);

    Disconnect(player);
    EXPECT_EQ(LooksOf(player), "");
    for (const edict_t* ent : EntitiesInUse()) {
        EXPECT_NE(ent->owner, player) << ent->classname;
    }

    // The new client must get the same slot, or the checks below would say nothing about
    // leftovers.
    ASSERT_EQ(Connect(), player);
    EXPECT_EQ(player->client->resp.player_class, NO_CLASS);
    EXPECT_FALSE(player->client->random_class);
    EXPECT_FALSE(player->flags & ENTFLAG_GODMODE);
}

class Spectating : public PlayerTest {
protected:
    void Tap(edict_t* player, const host::Input& input) {
        // The release after the press lets the next tap count as a new press instead of a button
        // still held.
        Input(player, input);
        Frames();
        Input(player, {});
        Frames();
    }
};

TEST_F(Spectating, StartsAndEndsByTheUserinfoAtMostEveryFiveSeconds) {
    Start(Deathmatch());
    edict_t* player = Join();
    player->client->resp.score = 7;

    Userinfo(player, "\\spectator\\1");
    // Fifty frames are the five seconds since joining; the way back below takes another fifty,
    // counted from this switch. Leaving the game also wipes the score of 7.
    EXPECT_NEAR(FramesUntil([&] { return player->solid == SOLID_NOT; }), 50, 1);
    EXPECT_TRUE(player->svflags & SVFLAG_NOT_SENT);
    EXPECT_EQ(Stat(player, HUDSTAT_FRAGS), 0);
    EXPECT_EQ(Stat(player, HUDSTAT_SPECTATOR), 1);

    Userinfo(player, "\\spectator\\0");
    EXPECT_NEAR(FramesUntil([&] { return player->solid == SOLID_BBOX; }), 50, 1);
    EXPECT_FALSE(player->svflags & SVFLAG_NOT_SENT);
    EXPECT_THAT(TextTo(player), HasSubstr("Player1 has moved to the sidelines\nPlayer1 joined the game\n"));
}

TEST_F(Spectating, IsNoWayPastThePlayersPassword) {
    // Three ways to get the wish granted: waiting past the five seconds, asking for a class, and
    // changing the map. After each he must still be a spectator, and his own spectator setting is
    // put back to 1 by stufftext.
    const std::function<void(edict_t*)> tricks[] = {
        [&](edict_t*) { Frames(60); },
        [&](edict_t* watcher) { Command(watcher, "class axe"); },
        [&](edict_t*) { Console("gamemap room"); },
    };
    for (const auto& trick : tricks) {
        Start(Deathmatch().Set("password", "door"));
        edict_t* watcher = Connect("\\spectator\\1");
        Userinfo(watcher, "\\spectator\\0");
        trick(watcher);
        EXPECT_TRUE(watcher->client->resp.spectator);
        EXPECT_THAT(TextTo(watcher), HasSubstr("Password incorrect.\n"));
        EXPECT_THAT(TextsSent(watcher, SVCMSG_STUFFTEXT), testing::Contains("spectator 1\n"));
    }
}

TEST_F(Spectating, NeedsTheSpectatorPasswordToLeaveTheGame) {
    Start(Deathmatch().Set("spectator_password", "seat"));
    edict_t* player = Join();
    Userinfo(player, "\\spectator\\chair");
    Frames(60);
    EXPECT_FALSE(player->client->resp.spectator);
    EXPECT_EQ(player->solid, SOLID_BBOX);
    EXPECT_THAT(TextTo(player), HasSubstr("Spectator password incorrect.\n"));
    EXPECT_THAT(TextsSent(player, SVCMSG_STUFFTEXT), testing::Contains("spectator 0\n"));

    Userinfo(player, "\\spectator\\seat");
    // Two frames are enough because the 60 above already cover the five seconds; the refused try
    // hasn't restarted the wait.
    Frames(2);
    EXPECT_TRUE(player->client->resp.spectator);
}

TEST_F(Spectating, FindsASeatUntilTheLimitIsReached) {
    Start(Deathmatch().Set("maxspectators", 1));
    edict_t* first = Join();
    edict_t* second = Join();
    Userinfo(first, "\\spectator\\1");
    Frames(60);
    EXPECT_TRUE(first->client->resp.spectator);

    Userinfo(second, "\\spectator\\1");
    Frames(60);
    EXPECT_FALSE(second->client->resp.spectator);
    EXPECT_THAT(TextTo(second), HasSubstr("Server spectator limit is full."));
    EXPECT_THAT(TextsSent(second, SVCMSG_STUFFTEXT), testing::Contains("spectator 0\n"));
    // The limit holds for newcomers as well as for players who switch.
    EXPECT_EQ(Connect("\\spectator\\1"), nullptr);
    EXPECT_EQ(Refusal(), "Server spectator limit is full.");
}

TEST_F(Spectating, IsNoWayIntoTheBodyOfASavedPlayer) {
    Start(Deathmatch().Set("maxspectators", 1));
    Join();
    Console("save one");
    Console("load one");
    // Set after the load, so the saved player joined without a password, while this watcher
    // connects with none to offer. He must end up as a spectator and not in the saved body.
    SetCvar("password", "secret");
    const edict_t* watcher = Connect(1, "\\spectator\\1");
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(watcher->client->resp.spectator);
    EXPECT_EQ(watcher->solid, SOLID_NOT);
}

TEST_F(Spectating, LeavesACarriedFlagInTheGame) {
    Start(CaptureTheFlag(), Room().Add(Entity("item_flag_team2").At({0, 0, 24})));
    Frames(3);
    edict_t* carrier = JoinAt({0, 0, 24});
    FramesUntil([&] { return Inventory(carrier, ITEM_FLAG_TEAM2) == 1; });
    Userinfo(carrier, "\\spectator\\1");
    FramesUntil([&] { return carrier->client->resp.spectator; });
    // One is the flag entity placed in the room, the other the one dropped by the carrier; a flag
    // lost with him would leave 1.
    EXPECT_EQ(Count("item_flag_team2"), 2);
}

TEST_F(Spectating, ChasesEachPlayerInTurnAndOutlastsThem) {
    Start(Deathmatch());
    edict_t* watcher = Connect("\\spectator\\1");
    Tap(watcher, {.attack = true});
    EXPECT_THAT(CenterTextsTo(watcher), ElementsAre("No other players to chase."));

    edict_t* first = JoinAt({0, 0, 24});
    edict_t* second = JoinAt({300, 0, 24});
    second->health = 42;
    Frames(2);
    Tap(watcher, {.attack = true});
    // The camera sits 28 units behind the first player and 22 above his origin: 24 + 22 = 46.
    EXPECT_TRUE(Near(watcher->s.origin, {-28, 0, 46}, 0.3f));

    Tap(watcher, {.up = 400});
    EXPECT_EQ(Stat(watcher, HUDSTAT_HEALTH), 42);
    // The watcher has slot 0 and the first player slot 1, so the second player's string is at
    // offset 2.
    EXPECT_EQ(Stat(watcher, HUDSTAT_CHASE), CONFIGSTR_PLAYER_SKINS + 2);
    Command(watcher, "invprev");
    EXPECT_EQ(watcher->client->chase_target, first);

    // No frame runs between these calls, so the disconnect itself must move the watcher to another
    // target, or clear it when nobody is left.
    Disconnect(first);
    EXPECT_EQ(watcher->client->chase_target, second);
    Disconnect(second);
    EXPECT_EQ(watcher->client->chase_target, nullptr);
    EXPECT_FALSE(watcher->client->ps.pmove.pm_flags & PMFLAG_NO_PREDICTION);
}

TEST_F(Spectating, KeepsTheCameraOutOfWalls) {
    Start(Deathmatch(), Room().Box({-60, -64, 0}, {-20, 64, 128}));
    edict_t* watcher = Connect("\\spectator\\1");
    JoinAt({0, 0, 24});
    Frames(2);
    Tap(watcher, {.attack = true});
    // The usual 28 units would put the camera inside the box, whose near face is at x = -20; it
    // stops two units in front, at -18.
    EXPECT_TRUE(Near(watcher->s.origin, {-18, 0, 46}, 0.3f));
}

}  // namespace
