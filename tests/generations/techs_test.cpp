/*
 * Plays capture the flag with the four techs and checks when they appear, what each does for its
 * holder, and how they are lost and found again. Most tests begin with a red player who holds one
 * tech; the tech is brought to him, because its start spot varies. Time is counted in frames, ten
 * to a second, and recorded sounds and messages are forgotten before a count that must start from
 * zero.
 */
#include "core/g_utils.h"
#include "tests/generations/team_test.h"

namespace {

using testing::ElementsAre;

constexpr const char* TECHS[] = {"item_tech1", "item_tech2", "item_tech3", "item_tech4"};

class Techs : public TeamTest {
public:
    // A red player in the middle of the room, who has picked the tech up.
    edict_t* StartWith(const std::string& tech) {
        Start(CaptureTheFlag());
        edict_t* player = Red({0, 0, 24});
        // The techs come out at frame 20, so by now there is one to fetch.
        Frames(45);
        Take(player, tech);
        Forget();
        return player;
    }

    // Techs may lie on top of each other, so the one wanted is fetched.
    void Take(edict_t* player, const std::string& tech) {
        Place(The(tech), player->s.origin);
        Frames();
    }

    // Counts one muzzle flash for each shot over 30 frames. The attack button is still held on
    // return.
    int ShotsInThreeSeconds(edict_t* player) {
        Forget();
        Input(player, {.attack = true});
        Frames(30);
        return static_cast<int>(MuzzleFlashes(player).size());
    }
};

TEST_F(Techs, AppearAfterTwoSecondsOfEveryLevelAndMoveEveryMinute) {
    Start(CaptureTheFlag());
    for (int round = 0; round < 2; round++) {
        FramesUntil([&] { return Find("item_tech1"); });
        EXPECT_EQ(level.framenum, 20);
        const edict_t* first = The("item_tech1");
        // Moving makes a new entity, so the change shows in the pointer. The old one is only
        // compared, not read, as it may be freed by then.
        EXPECT_EQ(FramesUntil([&] { return The("item_tech1") != first; }, 700), 600);
        for (const char* tech : TECHS) {
            EXPECT_EQ(Count(tech), 1);
        }
        Console("gamemap room");
    }
}

TEST_F(Techs, WithNowhereToGoStayAndTryAgainAMinuteLater) {
    Start(CaptureTheFlag());
    FramesUntil([&] { return Find("item_tech1"); });
    const edict_t* tech = The("item_tech1");
    // With the start spots freed the tech has nowhere to go: after 600 frames it is the same
    // entity, with its next try 60 seconds ahead.
    for (edict_t* spot : FindAll("info_player_deathmatch")) {
        G_FreeEdict(spot);
    }
    Frames(600);
    EXPECT_EQ(The("item_tech1"), tech);
    EXPECT_NEAR(tech->nextthink, level.time + 60, 0.05);
}

TEST_F(Techs, NeedTheModeTheOptionAndASpot) {
    // Each case takes away one need: the mode, the option, then the spots.
    const std::pair<Mode, Room> cases[] = {
        {Deathmatch(), Room()}, {WithoutTechs(), Room()}, {CaptureTheFlag(), Room::Empty()}};
    for (const auto& [mode, room] : cases) {
        Start(mode, room);
        Frames(30);
        EXPECT_EQ(Count("item_tech1"), 0);
    }
}

TEST_F(Techs, ResistanceHalvesDamageTaken) {
    edict_t* player = StartWith("item_tech1");
    edict_t* enemy = Blue({200, 0, 24});
    EXPECT_EQ(Image(player, HUDSTAT_CTF_TECH), "tech1");
    // Halves are rounded down: 7 costs 3 and 1 costs nothing, which leaves 97. The sound is heard
    // even for the hit that does no harm.
    Hurt(player, enemy, 7);
    Hurt(player, enemy, 1);
    EXPECT_EQ(player->health, 97);
    EXPECT_EQ(TimesHeard("ctf/tech1.wav"), 2);
}

TEST_F(Techs, StrengthDoublesDamageDealtAndReplacesTheQuadSound) {
    edict_t* player = StartWith("item_tech2");
    edict_t* enemy = Blue({0, 200, 24});
    Hurt(enemy, player, 20);
    EXPECT_EQ(enemy->health, 60);

    EXPECT_GT(ShotsInThreeSeconds(player), 3);
    // There are more shots than sounds, since the sound is held to about one a second.
    EXPECT_THAT(TimesHeard("ctf/tech2.wav"), testing::AnyOf(2, 3));
    player->client->quad_framenum = 1000;
    ShotsInThreeSeconds(player);
    EXPECT_THAT(SoundNames(player), testing::AllOf(testing::Each("ctf/tech2x.wav"), testing::Not(testing::IsEmpty())));
}

TEST_F(Techs, HasteQuickensTheWeapon) {
    // A frame in which the weapon changes its state is not doubled, so the blaster takes three frames for five.
    EXPECT_EQ(ShotsInThreeSeconds(StartWith("item_tech1")), 6);
    EXPECT_EQ(ShotsInThreeSeconds(StartWith("item_tech3")), 10);
    EXPECT_TRUE(Heard("ctf/tech3.wav"));
}

TEST_F(Techs, RegenerationRaisesHealthAndArmourToOneHundredAndFifty) {
    edict_t* player = StartWith("item_tech4");
    player->client->silencer_shots = 1;
    // A step adds 5 and stops at 150: health goes from 142 to 147 and then 150, while armour goes
    // from 148 straight to 150. The silencer lowers the sound to 0.2.
    player->health = 142;
    Inventory(player, ITEM_ARMOR_BODY) = 148;
    FramesUntil([&] { return player->health == 147; });
    EXPECT_EQ(Inventory(player, ITEM_ARMOR_BODY), 150);
    EXPECT_EQ(Sounds().back().name, "ctf/tech4.wav");
    EXPECT_FLOAT_EQ(Sounds().back().volume, 0.2f);
    EXPECT_NEAR(FramesUntil([&] { return player->health == 150; }), 10, 1);

    Forget();
    Frames(30);
    EXPECT_EQ(player->health, 150);
    EXPECT_FALSE(Heard("ctf/tech4.wav"));
}

TEST_F(Techs, ASecondIsRefusedWithAReminderEveryFourSeconds) {
    edict_t* player = StartWith("item_tech1");
    Take(player, "item_tech2");
    // The refused tech stays on the player, so the reminder comes at once and again after 40
    // frames; a third would need 80.
    Frames(50);
    EXPECT_THAT(CenterTextsTo(player),
                ElementsAre("You already have a TECH powerup.", "You already have a TECH powerup."));
    EXPECT_EQ(Inventory(player, ITEM_TECH_STRENGTH), 0);
}

TEST_F(Techs, OneThatIsCrushedTurnsUpAtAStartSpot) {
    const Entity press =
        Entity("func_door").Box({-64, -64, 64}, {64, 64, 136}).Key("angle", -2).Key("targetname", "press");
    // The delay of 6 seconds lets the press come down near frame 60, after the tech is put under
    // it at frame 45 and before the look at frame 70.
    Start(CaptureTheFlag(), Room().Add(press).Add(Entity("trigger_always").Key("target", "press").Key("delay", 6)));
    Frames(45);
    Place(The("item_tech1"), {0, 0, 16});
    Frames(25);
    EXPECT_LT(The("item_tech1")->s.origin.y, -800);
}

TEST_F(Techs, OneThatIsDroppedIsForOthersAndOneLostInDeathForAnybody) {
    edict_t* player = StartWith("item_tech3");
    edict_t* other = Blue({0, 300, 24});
    Command(player, "drop tech");
    // Three seconds later the one who dropped it is still refused, while the other player gets it
    // at once.
    Frames(30);
    Take(player, "item_tech3");
    EXPECT_EQ(Image(player, HUDSTAT_CTF_TECH), "");
    Take(other, "item_tech3");
    EXPECT_EQ(Image(other, HUDSTAT_CTF_TECH), "tech3");

    Frag(other, player);
    Respawn(other);
    EXPECT_EQ(Image(other, HUDSTAT_CTF_TECH), "");
    Place(other, {0, 300, 24});
    Take(other, "item_tech3");
    EXPECT_EQ(Image(other, HUDSTAT_CTF_TECH), "tech3");
}

}  // namespace
