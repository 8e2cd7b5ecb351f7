/*
 * Checks how player classes are chosen, how they look and act, and how their teams win. A test
 * starts a game in some mode, joins players of given classes, sends commands or sets fields
 * directly, runs frames and compares the printed text, status bar and entities. Tables hold the
 * cases that differ by class, and their loops start a new game for each row, so entity pointers
 * must be fetched again every time.
 */
#include <set>

#include "generations/g_dyx.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxutil.h"
#include "tests/player/player_test.h"

namespace {

class Classes : public PlayerTest {};

TEST_F(Classes, AreChangedByCommandAtTheNextSpawn) {
    Start(Deathmatch());
    edict_t* player = Connect();
    // The order of the rows matters, as each reply depends on the class left by the rows before.
    // The change to Divar is still waiting when the last row names the current class, and the
    // checks after the respawn show that this does not cancel it.
    const std::pair<const char*, const char*> replies[] = {
        {"class", "You are on the UNKNOWN class\n"},          {"class wizard", "Unknown class wizard\n"},
        {"class DOVEV", "Player1 became Sgt. Dovev.\n"},      {"class divar", "Class will be changed on Respawn\n"},
        {"class dovev", "Already on the Sgt. Dovev class\n"},
    };
    for (const auto& [command, reply] : replies) {
        EXPECT_EQ(Command(player, command), reply);
    }
    Slay(player, World());
    Respawn(player);
    EXPECT_EQ(Held(player), "Walter P-38");
    EXPECT_EQ(LooksOf(player), "Player1\\ulk1/base");
}

TEST_F(Classes, ARandomOneIsDrawnForEveryLife) {
    // Forced respawning brings the player back without a key press, so the 12 frames, 1.2 seconds,
    // after each death are enough for a new life.
    Start(Deathmatch().With("dmflags", DMFLAG_FORCE_RESPAWN));
    edict_t* player = Connect();
    Command(player, "class random");
    std::set<player_class_t> lives;
    for (int i = 0; i < 30; i++) {
        lives.insert(ClassOf(player));
        Slay(player, World());
        Frames(12);
    }
    // A set is walked in ascending order and this matcher compares by position, so CLASSES has to
    // be in ascending order too. If four classes are drawn evenly, 30 lives miss one with a chance
    // of about 4 * 0.75^30, or 0.0007.
    EXPECT_THAT(lives, testing::ElementsAreArray(CLASSES));
}

TEST_F(Classes, ARandomFirstClassIsTheOneAnnounced) {
    Start(Deathmatch());
    // Several draws make it unlikely that an announcement matches the player's real class by luck.
    for (int i = 1; i <= 4; i++) {
        edict_t* player = Connect();
        const std::string reply = Command(player, "class random");
        EXPECT_THAT(reply, HasSubstr(std::string(" became ") + GenClassName(ClassOf(player)) + ".\n"));
        EXPECT_TRUE(player->client->random_class);
    }
}

TEST_F(Classes, TheServerMayChooseForThePlayer) {
    // Both flags are set, so one has to win: Zodiz goes before Divar.
    Start(Deathmatch().With("dyxflags", DYXFLAG_FORCE_ZODIZ | DYXFLAG_FORCE_DIVAR));
    edict_t* player = Connect();
    EXPECT_EQ(Command(player, "class axe"), "This Server doesnt allow class changing\n");
    EXPECT_EQ(Command(player, "class"), "You are on the Zodiz class\n");

    for (const player_class_t missing : CLASSES) {
        Start(Deathmatch());
        for (const player_class_t present : CLASSES) {
            if (present != missing) {
                Join(present);
            }
        }
        // Automatic joining is switched on only after the others have joined with their given
        // classes. The next to connect then has to fill the one class that nobody plays.
        SetCvar("dmflags", DMFLAG_AUTO_JOIN);
        EXPECT_EQ(ClassOf(Connect()), missing);
    }
}

TEST_F(Classes, ASpectatorWhoNeverHadOneGetsTheOneHeAsksFor) {
    Start(Deathmatch());
    edict_t* watcher = Connect("\\spectator\\1");
    EXPECT_EQ(Command(watcher, "class axe"), "Player1 became Axe.\n");
    // Choosing a class does not bring a spectator into the game. He turns solid only after he
    // gives up spectating, and the class is kept until then.
    EXPECT_EQ(watcher->solid, SOLID_NOT);
    Userinfo(watcher, "\\spectator\\0");
    FramesUntil([&] { return watcher->solid == SOLID_BBOX; });
    EXPECT_EQ(Held(watcher), "Boomstick");
}

TEST_F(Classes, ArriveWithTheirOwnEffect) {
    Start(Deathmatch());
    EXPECT_EQ(Join(CLASS_ZV)->s.event, EV_PLAYER_TELEPORT);
    EXPECT_TRUE(Heard("misc/tele1.wav"));
    EXPECT_THAT(SoundNames(Join(CLASS_ZW)), ElementsAre("ulk3world/teleport.wav"));

    const edict_t* zodiz = Join(CLASS_HASK);
    EXPECT_EQ(zodiz->s.event, EV_NONE);
    const edict_t* splash = The("telesplash");
    // The splash stands 36 units ahead of the player and 24 above his origin; at yaw 0 the offset
    // would be (36, 0, 24).
    EXPECT_TRUE(
        Near(splash->s.origin - zodiz->s.origin, AngleVectors(zodiz->s.angles).forward * 36 + vec3_t{0, 0, 24}));
    // The animation moves one step each server frame, so it shows 9 after nine frames and the
    // tenth frees the entity.
    Frames(9);
    EXPECT_EQ(splash->s.frame, 9);
    Frames();
    EXPECT_FALSE(splash->inuse);
}

TEST_F(Classes, ShowTheFirstPowerupInTheirGenerationsOrder) {
    // Where a row sets both a timer and a flag, the image tells which goes first. For CLASS_HASK
    // the invisible flag beats the invincible timer, while for CLASS_ZW the quad timer beats the
    // invisible flag.
    const struct {
        player_class_t player_class;
        // A pointer to member lets the table name a client's timer before there is a client. Null
        // means that the row sets flags only.
        float gclient_t::*timer;
        entflags_t flags;
        const char* image;
    } cases[] = {
        {CLASS_HASK, &gclient_t::invincible_framenum, ENTFLAG_INVISIBLE, "ulk2/p_invis"},
        {CLASS_HASK, &gclient_t::breather_framenum, ENTFLAG_BERSERK, "ulk2/p_suit"},
        {CLASS_HASK, nullptr, ENTFLAG_BERSERK, "ulk2/p_berserk"},
        {CLASS_ZW, &gclient_t::quad_framenum, ENTFLAG_INVISIBLE, "ulk3/p_quad"},
        {CLASS_ZW, &gclient_t::enviro_framenum, ENTFLAG_GODMODE, "ulk3/p_god"},
        {CLASS_BRIK, &gclient_t::invis_framenum, ENTFLAG_NONE, "ulk1/p_mega"},
        {CLASS_BRIK, &gclient_t::enviro_framenum, ENTFLAG_NONE, "ulk2/p_suit"},
    };
    for (const auto& c : cases) {
        Start(Deathmatch());
        edict_t* player = Join(c.player_class);
        if (c.timer) {
            // These timers hold the frame at which the effect ends, so 100 frames ahead keeps it
            // running through the two below.
            player->client->*c.timer = level.framenum + 100.0f;
        }
        player->flags |= c.flags;
        Frames(2);
        EXPECT_EQ(Picture(player, HUDSTAT_SELECTED_ICON), c.image) << c.player_class;
    }
}

TEST_F(Classes, ShowAmmunitionAndTheWeaponInTheirOwnWays) {
    const std::pair<player_class_t, int> cases[] = {{CLASS_BRIK, 7}, {CLASS_HASK, 0}, {CLASS_ZW, 7}};
    for (const auto& [player_class, shown] : cases) {
        Start(Deathmatch());
        edict_t* player = Join(player_class);
        // Slugs are set as the ammunition by hand, so the number shown does not depend on the
        // weapon a class starts with.
        player->client->pers.inventory[ITEM_SLUGS] = 7;
        player->client->ammo_index = ITEM_SLUGS;
        Command(player, "chasecam");
        Frames();
        EXPECT_EQ(Stat(player, HUDSTAT_AMMO_ICON), 0);
        EXPECT_EQ(Stat(player, HUDSTAT_AMMO), shown) << player_class;
        EXPECT_EQ(Picture(player, HUDSTAT_HELP_ICON), player->client->pers.weapon->icon);

        Slay(player, World());
        Frames();
        EXPECT_EQ(Stat(player, HUDSTAT_SELECTED_ICON), 0);
    }
}

class UseKey : public PlayerTest {};

TEST_F(UseKey, PressesButtonsForALivingDivarOrZodiz) {
    const struct {
        player_class_t player_class;
        bool dead;
        bool presses;
    } cases[] = {
        {CLASS_BRIK, false, true}, {CLASS_HASK, false, true}, {CLASS_HASK, true, false}, {CLASS_ZW, false, false}};
    for (const auto& c : cases) {
        Start(Deathmatch(), Room().Add(Entity("func_button").Box({50, -32, 0}, {66, 32, 80})));
        edict_t* player = JoinAt({0, 0, 24}, c.player_class);
        if (c.dead) {
            Slay(player, World());
        }
        Command(player, "buse");
        Frames(3);
        // A brush entity sits at a zero origin until it moves, so any other value means that the
        // button was pressed.
        EXPECT_EQ(The("func_button")->s.origin != vec3_origin, c.presses) << c.player_class;
    }
}

TEST_F(UseKey, GruntsAtAWallNowAndThen) {
    Start(Deathmatch(), Room().Box({50, -32, 0}, {66, 32, 80}));
    edict_t* player = JoinAt({0, 0, 24}, CLASS_HASK);
    // Twelve uses in 1.2 seconds give two grunts, so the sound has a pause of its own and does not
    // follow every use.
    for (int i = 0; i < 12; i++) {
        Command(player, "buse");
        Frames();
    }
    EXPECT_EQ(TimesHeard("ulk2/push.wav"), 2);
}

class TeamLimits : public PlayerTest {};

TEST_F(TeamLimits, GoByTheFragsOfATeamsPlayers) {
    const std::pair<Mode, const char*> cases[] = {
        {TeamPlay(), "Team Axe rules with its Rocket Launchers.\n"},
        {RedVersusBlue(), "Blue Team has won the game.\n"},
    };
    for (auto [mode, victory] : cases) {
        Start(mode.Set("limit", 5));
        // The winners share both a class and a team colour, so the same players can win in either
        // mode. Their 2 frags each make 4, one below the limit; the spectator's 9 must stay out of
        // the sum, or the game would end at once.
        edict_t* first = JoinAt({0, 0, 24}, CLASS_ZW, CTF_TEAM2);
        edict_t* second = JoinAt({100, 0, 24}, CLASS_ZW, CTF_TEAM2);
        first->client->resp.score = second->client->resp.score = 2;
        JoinAt({200, 0, 24}, CLASS_BRIK, CTF_TEAM1)->client->resp.score = 4;
        Join(CLASS_ZW, CTF_TEAM2, "\\spectator\\1")->client->resp.score = 9;
        Forget();
        Frames();
        EXPECT_EQ(level.intermissiontime, 0);
        EXPECT_EQ(gengame.team1, 4);

        second->client->resp.score++;
        Frames();
        EXPECT_EQ(TextTo(first), victory);
    }
}

TEST_F(TeamLimits, CaptureTheFlagPutsTeamPlayOffAndCountsCaptures) {
    Start(CaptureTheFlag().Set("dyx_team", 1).Set("limit", 2));
    EXPECT_EQ(Cvar("dyx_team"), "0");
    edict_t* player = Join();
    player->client->resp.score = 50;
    Frames();
    EXPECT_EQ(level.intermissiontime, 0);

    Forget();
    // Both teams reach the limit in the same frame, and Red is the one announced. The 50 frags
    // above did not end the game, though they are far over the limit of 2.
    gengame.total1 = gengame.total2 = 2;
    Frames();
    EXPECT_EQ(TextTo(player), "Red Team has won the game.\n");
}

class Locating : public PlayerTest {};

TEST_F(Locating, SeesAHeadOverAWallAndFindsWhatIsNotSolid) {
    // A player's box reaches 32 above his origin, so the target's head is at 24 + 32 = 56: over a
    // wall of 50, but hidden by one of 60.
    for (const auto& [wall_height, seen] : {std::pair{50.0f, true}, {60.0f, false}}) {
        Start(Deathmatch(), Room().Box({150, -200, 0}, {160, 200, wall_height}));
        const edict_t* viewer = JoinAt({0, 0, 24});
        EXPECT_EQ(loc_CanSee(JoinAt({200, 0, 24}), viewer), seen);
    }
    // A brush's origin tells nothing of where it is.
    Start(Deathmatch(), Room().Add(Entity("func_door").Box({200, -64, 0}, {216, 64, 128}).Key("targetname", "door")));
    EXPECT_FALSE(loc_CanSee(Named("door"), JoinAt({0, 0, 24})));

    edict_t* marker = G_Spawn();
    marker->s.origin = {500, 500, 100};
    // The marker is exactly 100 above the centre, so the radius includes its edge. Passing a find
    // back in continues the search after it, and null ends it.
    EXPECT_EQ(loc_findradius(nullptr, {500, 500, 0}, 100), marker);
    EXPECT_EQ(loc_findradius(marker, {500, 500, 0}, 100), nullptr);
}

}  // namespace
