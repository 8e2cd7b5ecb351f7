/*
 * Plays out flag matches and team games and compares scores, messages, sounds and status bar
 * images. A flag is taken from its base, then captured, or lost and returned, and the tests follow
 * it through the entities of its class, the carrier's inventory and what other players read. Text
 * gathers until Forget is called, so the place of that call decides what an exact comparison
 * covers. Time is counted in frames of a tenth of a second, which is how bonuses, blinking and
 * returns are measured.
 */
#include <set>

#include "generations/g_dyx.h"
#include "tests/generations/team_test.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class Flags : public TeamTest {
public:
    // While a flag is away from its base there are two entities of its class, the hidden one at
    // the base and the dropped one, and the later in the list is taken as the dropped one. Call it
    // only then: a wrong count is reported, but the function goes on to back(), which needs a list
    // that is not empty.
    edict_t* DroppedFlag(const std::string& classname) {
        const std::vector<edict_t*> flags = FindAll(classname);
        EXPECT_EQ(flags.size(), 2u);
        return flags.back();
    }

    // Collecting the images over 16 frames makes the result independent of where in a blink the
    // call falls. A steady image gives one entry; a blinking one gives two, with the empty string
    // sorted first. Each call moves the game on by 1.6 seconds, which the callers have to count
    // in.
    std::set<std::string> ImagesOverTwoBlinks(const edict_t* player, hudstat_t stat) {
        std::set<std::string> images;
        for (int frame = 0; frame < 16; frame++) {
            Frames();
            images.insert(Image(player, stat));
        }
        return images;
    }
};

TEST_F(Flags, AMatchIsPlayedToTheLimitAndOnToTheNextMap) {
    InstallData();
    WriteFile("dyx/ctfmaps.lst", "dyxctf1 ulk4 ctf\nsecond ulk4 ctf\n");
    AddMap("second", Bases());
    StartMap(WithoutTechs().Set("limit", 2), "dyxctf1");
    EXPECT_THAT(ConsoleText(), Not(testing::ContainsRegex("startsolid|spawn function|not a field")));
    edict_t* runner = Join(CLASS_ZV, CTF_TEAM1);
    edict_t* keeper = Join(CLASS_ZW, CTF_TEAM1);
    edict_t* thief = Join(CLASS_HASK, CTF_TEAM2);
    EXPECT_LT(runner->s.origin.x, -1000);
    EXPECT_GT(thief->s.origin.x, 1000);
    // Starts the player 200 units from the flag on the side of the middle and lets him run the
    // rest, so the flag is touched by real movement. For x = -1088 he starts at -888, faces 180
    // and stops once he is past -1068.
    const auto run_to_flag = [&](edict_t* player, float x) {
        Place(player, {x < 0 ? x + 200 : x - 200, 0, 25});
        Input(player, {.forward = 400, .yaw = x < 0 ? 180 : 0});
        FramesUntil([&] { return std::fabs(player->s.origin.x) > std::fabs(x) - 20; });
        Input(player, {});
    };
    Forget();

    run_to_flag(thief, -1088);
    EXPECT_EQ(TextTo(runner), "Player3 got the RED flag!\n");
    EXPECT_EQ(Image(runner, HUDSTAT_CTF_TEAM1_PIC), "i_ctf1t");
    EXPECT_EQ(ModelName(thief->s.modelindex3), "players/male/flag1.md2");
    EXPECT_EQ(thief->s.effects, EFFECT_FLAG1_GLOW);

    Place(thief, {-320, 128, 25});
    Frag(thief, keeper);
    Frames(10);
    EXPECT_THAT(TextTo(keeper),
                EndsWith("BONUS: 2 points for fragging enemy flag carrier.\nPlayer3 lost the RED flag!\n"));
    EXPECT_EQ(Image(runner, HUDSTAT_CTF_TEAM1_PIC), "i_ctf1d");
    EXPECT_EQ(thief->s.modelindex3, 0);
    // One point for the frag and two for stopping the carrier.
    EXPECT_EQ(Score(keeper), 3);

    // While his own flag is away, a carrier cannot score.
    run_to_flag(runner, 1088);
    run_to_flag(runner, -1088);
    EXPECT_EQ(Score(runner), 0);
    // Clear of the stand, the runner does not capture in the moment the flag comes back, so the
    // returned flag's image can be checked first.
    Place(runner, {-900, 100, 25});

    Forget();
    // A player who touches his own team's dropped flag sends it home.
    Visit(keeper, DroppedFlag("item_flag_team1")->s.origin);
    EXPECT_EQ(Image(runner, HUDSTAT_CTF_TEAM1_PIC), "i_ctf1");
    run_to_flag(runner, -1088);
    EXPECT_EQ(TextTo(runner),
              "Player2 returned the RED flag!\nPlayer1 captured the BLUE flag!\n"
              "Player2 gets an assist for returning the flag!\n"
              "Player2 gets an assist for fragging the flag carrier!\n");
    EXPECT_TRUE(Heard("ctf/flagret.wav") && Heard("ctf/flagcap.wav"));
    // The capture brings the runner 15. The keeper adds to his 3 one point for the return, 10 as a
    // teammate of the scorer, and 1 and 2 for the two assists, 17 in all.
    EXPECT_THAT((std::array{Score(runner), Score(keeper), Score(thief)}), ElementsAre(15, 3 + 1 + 10 + 1 + 2, 0));
    EXPECT_EQ(Stat(thief, HUDSTAT_CTF_TEAM1_CAPS), 1);
    EXPECT_EQ(Stat(thief, HUDSTAT_CTF_TEAM2_CAPS), 0);

    // Ten seconds later the earlier return and frag no longer count as assists, so the text below
    // has only the capture and the victory.
    Frames(100);
    Forget();
    run_to_flag(runner, 1088);
    Place(runner, {-1088, 0, 41});
    Frames();
    EXPECT_EQ(TextTo(runner),
              "Player1 got the BLUE flag!\nPlayer1 captured the BLUE flag!\nRed Team has won the game.\n");
    // The winners' header blinks while the losers' stays steady.
    EXPECT_THAT(ImagesOverTwoBlinks(thief, HUDSTAT_CTF_TEAM1_HEADER), ElementsAre("", "ctfsb1"));
    EXPECT_THAT(ImagesOverTwoBlinks(thief, HUDSTAT_CTF_TEAM2_HEADER), ElementsAre("ctfsb2"));

    FramesUntil([&] { return MapName() == "second"; });
    Frames();
    // A player's team lasts into the next map; scores and captures start again from zero.
    EXPECT_EQ(thief->client->resp.team, CTF_TEAM2);
    EXPECT_EQ(Score(runner), 0);
    EXPECT_EQ(Stat(runner, HUDSTAT_CTF_TEAM1_CAPS), 0);
    EXPECT_THAT(ImagesOverTwoBlinks(thief, HUDSTAT_CTF_TEAM1_PIC), ElementsAre("i_ctf1"));
}

TEST_F(Flags, AnEarlyCaptureHasNoAssistsAndBlinksForFiveSeconds) {
    Start(WithoutTechs(), Bases());
    edict_t* blue = Blue({0, 0, 24});
    // The match is only a fraction of a second old, so a time of 0 that stands for never would
    // still look recent. The score of exactly 15 below shows that no assist is given for it.
    Frames(2);
    Visit(blue, RED_BASE);
    EXPECT_THAT(ImagesOverTwoBlinks(blue, HUDSTAT_CTF_FLAG_PIC), ElementsAre("", "i_ctf1"));
    EXPECT_EQ(Image(blue, HUDSTAT_CTF_JOINED_TEAM1_PIC), "");
    EXPECT_EQ(Image(blue, HUDSTAT_CTF_JOINED_TEAM2_PIC), "i_ctfj");

    Visit(blue, BLUE_BASE);
    EXPECT_EQ(Score(blue), 15);
    EXPECT_EQ(Stat(blue, HUDSTAT_CTF_TEAM2_CAPS), 1);
    EXPECT_THAT(ImagesOverTwoBlinks(blue, HUDSTAT_CTF_TEAM2_PIC), ElementsAre("", "i_ctf2"));
    EXPECT_THAT(ImagesOverTwoBlinks(blue, HUDSTAT_CTF_TEAM1_PIC), ElementsAre("i_ctf1"));
    // The two calls above took 32 frames; with these 18 that makes 50, the five seconds after
    // which the blinking must have ended.
    Frames(18);
    EXPECT_THAT(ImagesOverTwoBlinks(blue, HUDSTAT_CTF_TEAM2_PIC), ElementsAre("i_ctf2"));
}

TEST_F(Flags, ACaptureDoesNotBlinkAgainAtTheSameTimeOfTheNextLevel) {
    Start(WithoutTechs(), Bases());
    edict_t* blue = Blue({0, 0, 24});
    // The capture falls a little after 2 seconds of level time. The three rounds below cover the
    // first 4.8 seconds of the next level, so a capture time carried over would show as a blink
    // there.
    Frames(20);
    Visit(blue, RED_BASE);
    Visit(blue, BLUE_BASE);
    ASSERT_EQ(Score(blue), 15);

    Console("gamemap room");
    for (int round = 0; round < 3; round++) {
        EXPECT_THAT(ImagesOverTwoBlinks(blue, HUDSTAT_CTF_TEAM2_PIC), ElementsAre("i_ctf2"));
    }
}

TEST_F(Flags, AreLostHoweverTheCarrierLeavesAndReturnAfterThirtySeconds) {
    const std::function<void(edict_t*)> ways[] = {
        [&](edict_t* carrier) { Command(carrier, "kill"); },
        [&](edict_t* carrier) { Disconnect(carrier); },
        [&](edict_t* carrier) { Command(carrier, "team blue"); },
        [&](edict_t* carrier) {
            // The change to spectator may take effect in a later frame, and the flag is lost only
            // with it, so the counting of frames must not begin before.
            Userinfo(carrier, "\\spectator\\1");
            FramesUntil([&] { return carrier->client->resp.spectator; });
        },
    };
    for (const auto& leave : ways) {
        Start(WithoutTechs(), Bases());
        edict_t* carrier = Red({0, 0, 24});
        edict_t* witness = Blue({0, 500, 24});
        // Six seconds of life come first, because the kill command is ignored from a player who
        // has only just spawned.
        Frames(60);
        Visit(carrier, BLUE_BASE);
        leave(carrier);
        EXPECT_THAT(TextTo(witness), HasSubstr("Player1 lost the BLUE flag!\n"));

        Forget();
        // The count falls from two to one when the dropped flag goes, and 300 frames are the
        // thirty seconds. The flag at the base must then be both visible and touchable again.
        EXPECT_EQ(FramesUntil([&] { return Count("item_flag_team2") == 1; }), 300);
        EXPECT_EQ(TextTo(witness), "The BLUE flag has returned!\n");
        EXPECT_EQ(The("item_flag_team2")->solid, SOLID_TRIGGER);
        EXPECT_FALSE(The("item_flag_team2")->svflags & SVFLAG_NOT_SENT);
    }
}

TEST_F(Flags, CannotBeDroppedAndTheLoserWaitsTwoSecondsToTakeOneBack) {
    Start(WithoutTechs(), Bases());
    edict_t* red = Red({0, 0, 24});
    Frames(60);
    Visit(red, BLUE_BASE);
    // Either of two replies may come, so both are accepted. The inventory check is what shows that
    // the flag stayed.
    EXPECT_THAT(Command(red, "drop blue flag"),
                testing::AnyOf("Only losers drop flags.\n", "Winners don't drop flags.\n"));
    EXPECT_EQ(Inventory(red, ITEM_FLAG_TEAM2), 1);

    Command(red, "kill");
    Respawn(red);
    // The dropped flag's next think is its return, set 30 seconds after the drop, so taking 30 off
    // gives the time of the drop.
    const float dropped_at = DroppedFlag("item_flag_team2")->nextthink - 30;
    Place(red, DroppedFlag("item_flag_team2")->s.origin + vec3_t{0, 0, 10});
    FramesUntil([&] { return Inventory(red, ITEM_FLAG_TEAM2) == 1; });
    // The command that takes it comes before the frame that moves the clock on.
    EXPECT_NEAR(level.time - dropped_at, 2.1, 0.01);
    EXPECT_EQ(Count("item_flag_team2"), 1);
}

TEST_F(Flags, SettleOnTheFloorUnlessTheyStartInAWall) {
    Start(SinglePlayer(),
          Room().Add(Entity("item_flag_team1").At({0, 0, 100})).Add(Entity("item_flag_team2").At({100, 0, -4})));
    edict_t* player = JoinAt({0, 200, 24});
    Frames(30);
    EXPECT_THAT(ConsoleText(), HasSubstr("CTFFlagSetup: item_flag_team2 startsolid at (100 0 -4)\n"));
    EXPECT_EQ(Count("item_flag_team2"), 0);
    const edict_t* flag = The("item_flag_team1");
    // The flag's box reaches 15 below its origin, so it rests on the floor at 15. The other one
    // starts with its origin below the floor and is removed with a message.
    EXPECT_TRUE(Near(flag->s.origin, {0, 0, 15}));
    // Frames 173 to 188 make a loop of 16, so the last one comes up within 16 server frames from
    // any start, and 173 follows it.
    FramesUntil([&] { return flag->s.frame == 188; }, 16);
    Frames();
    EXPECT_EQ(flag->s.frame, 173);

    // The flag has switched the mode on outside deathmatch.
    Command(player, "team blue");
    Frames(60);
    Command(player, "kill");
    EXPECT_EQ(Count("item_flag_team1"), 1);
}

TEST_F(Flags, FragsEarnBonusesByWhatTheyProtect) {
    enum carrier_t { NOBODY, MATE, KILLER };
    // Each row stages one frag by a red player on a blue one. The score is 1 for the frag alone, 2
    // with a defence bonus, and 3 when the victim had lately hurt the carrier.
    const struct {
        const char* what;
        vec3_t killer, victim;
        carrier_t carrier;  // of the blue flag; the mate stands at (0, 600), behind a wall from the south
        bool red_flag_is_away;
        // Zero means that the victim never hurt the carrier. Otherwise this many frames pass
        // between the wound and the frag: 79 still counts as avenging and 81 does not, which puts
        // the limit at about 8 seconds.
        int frames_since_hurting_carrier;
        int score;
        const char* message;
    } cases[] = {
        {"afield", {0, -500, 24}, {100, -500, 24}, MATE, false, 0, 1, nullptr},
        {"near the flag", {0, -500, 24}, {-550, 0, 24}, NOBODY, false, 0, 2, "Player1 defends the RED flag.\n"},
        {"seeing the flag", {-900, 900, 24}, {0, -500, 24}, NOBODY, false, 0, 2, "Player1 defends the RED flag.\n"},
        {"near the base", {-550, 0, 24}, {0, -500, 24}, NOBODY, true, 0, 2, "Player1 defends the RED base.\n"},
        {"near the carrier",
         {0, -500, 24},
         {0, 250, 24},
         MATE,
         false,
         0,
         2,
         "Player1 defends the RED's flag carrier.\n"},
        {"as the carrier", {0, -500, 24}, {100, -500, 24}, KILLER, false, 1, 1, nullptr},
        {"avenging",
         {0, -500, 24},
         {100, -500, 24},
         MATE,
         false,
         79,
         3,
         "Player1 defends RED's flag carrier against an agressive enemy\n"},
        {"avenging too late", {0, -500, 24}, {100, -500, 24}, MATE, false, 81, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The added wall hides the carrying mate from players in the south, so sight of him cannot
        // earn a bonus by accident. In the row near the carrier the victim is 350 units from the
        // mate and earns it by distance.
        Start(WithoutTechs(), Bases().Box({-600, 400, 0}, {600, 416, 512}));
        edict_t* killer = Red(c.killer);
        edict_t* mate = Red({0, 600, 24});
        edict_t* victim = Blue(c.victim);
        // With NOBODY this is the killer, but it goes unused, as no such row asks for a wound.
        edict_t* carrier = c.carrier == MATE ? mate : killer;
        Frames(2);
        if (c.carrier != NOBODY) {
            Visit(carrier, BLUE_BASE);
        }
        if (c.red_flag_is_away) {
            // Another blue player takes the flag, not the victim, so the frag is judged as defence
            // of an empty base and not as stopping a carrier.
            Visit(Blue({800, 800, 24}), RED_BASE);
        }
        if (c.frames_since_hurting_carrier) {
            Hurt(carrier, victim, 1);
            Frames(c.frames_since_hurting_carrier);
        }

        Frag(victim, killer);
        EXPECT_EQ(Score(killer), c.score);
        if (c.message) {
            EXPECT_THAT(TextTo(mate), EndsWith(c.message));
        } else {
            EXPECT_THAT(TextTo(mate), Not(HasSubstr("defends")));
        }
    }
}

TEST_F(Flags, TelefraggingOnesOwnCarrierEarnsNoBonus) {
    Start(WithoutTechs(), Bases());
    edict_t* killer = Red({0, 0, 24});
    edict_t* carrier = Red({0, 100, 24});
    Frames(2);
    Visit(carrier, BLUE_BASE);
    // The flag that turns protection off lets the damage reach a teammate, as telefrags do. The
    // flag is lost as in any death, but killing one's own carrier must not pay.
    T_Damage(carrier, killer, killer, vec3_origin, vec3_origin, vec3_origin, 1000, 0, DMGFLAG_NO_PROTECTION,
             DEATH_TELEFRAG);
    EXPECT_THAT(TextTo(killer), HasSubstr("Player2 lost the BLUE flag!\n"));
    EXPECT_THAT(TextTo(killer), Not(HasSubstr("BONUS")));
}

class Teams : public TeamTest {};

TEST_F(Teams, AreChosenByTheTeamCommand) {
    for (const Mode& mode : {CaptureTheFlag(), RedVersusBlue()}) {
        Start(mode);
        edict_t* player = Connect();
        EXPECT_EQ(Command(player, "team red"), "Please select a Class.\n");
        Command(player, "class axe");
        EXPECT_EQ(Command(player, "team green"), "Unknown team green.\n");
        EXPECT_EQ(Command(player, "team RED"), "Player1 joined the RED team.\n");
        EXPECT_EQ(player->solid, SOLID_BBOX);
        EXPECT_EQ(Command(player, "team"), "You are on the RED team.\n");
        EXPECT_EQ(Command(player, "team red"), "You are already on the RED team.\n");

        Score(player) = 7;
        // Changing sides costs the score but not the life: the player is alive in the new colours
        // straight after the command.
        EXPECT_THAT(Command(player, "team blue"), EndsWith("Player1 changed to the BLUE team.\n"));
        EXPECT_EQ(Score(player), 0);
        EXPECT_GT(player->health, 0);
        EXPECT_EQ(Configstring(CONFIGSTR_PLAYER_SKINS), "Player1\\ulk3/ctf_b");
    }
    Start(TeamPlay());
    EXPECT_EQ(Command(Join(), "team red"), "");
}

TEST_F(Teams, AutomaticJoiningKeepsThemEven) {
    Start(CaptureTheFlag().With("dmflags", DMFLAG_AUTO_JOIN));
    for (int pair = 0; pair < 4; pair++) {
        const team_t first = Connect()->client->resp.team;
        const team_t second = Connect()->client->resp.team;
        // Which team goes first when they are even is left open; only each pair has to fill both.
        EXPECT_THAT((std::array{first, second}), testing::UnorderedElementsAre(CTF_TEAM1, CTF_TEAM2));
    }
}

TEST_F(Teams, WinByTheSumOfTheirFrags) {
    const struct {
        Mode mode;
        player_class_t player_class;
        const char* message;
    } cases[] = {
        {RedVersusBlue(), CLASS_ZW, "Blue Team has won the game.\n"},
        {TeamPlay(), CLASS_BRIK, "Team Divar has flamed the game.\n"},
        {TeamPlay(), CLASS_HASK, "Team Zodiz reloads its Super Shotguns.\n"},
        {TeamPlay(), CLASS_ZW, "Team Axe rules with its Rocket Launchers.\n"},
        {TeamPlay(), CLASS_ZV, "Team Sgt. Dovev rails the opposition.\n"},
    };
    for (const auto& c : cases) {
        Start(Mode(c.mode).Set("limit", 2));
        edict_t* first = JoinAt({0, 0, 24}, c.player_class, CTF_TEAM2);
        edict_t* second = JoinAt({100, 0, 24}, c.player_class, CTF_TEAM2);
        // The enemy needs another class as well as another colour, since team play divides the
        // players by class.
        edict_t* enemy = JoinAt({200, 0, 24}, c.player_class == CLASS_ZV ? CLASS_ZW : CLASS_ZV, CTF_TEAM1);
        Hurt(second, first, 50);
        EXPECT_EQ(second->health, 100);

        Hurt(enemy, first, 500);
        Respawn(enemy);
        EXPECT_EQ(level.intermissiontime, 0);
        // The second frag is made by the other teammate, so neither has reached the limit of 2
        // alone and only the sum can end the game.
        Hurt(enemy, second, 500);
        Frames();
        EXPECT_THAT(TextTo(enemy), HasSubstr(c.message));
        EXPECT_GT(level.intermissiontime, 0);
    }
}

}  // namespace
