/*
 * Fires the weapons of several generations and checks what they hit, which sounds they make and
 * which effects they send. Apart from the hyperblaster, which is driven by player input, the fire
 * functions are called directly, so no weapon state or ammunition is involved. Projectiles are
 * then followed frame by frame, ten to the second, while blows, rails and lightning are judged
 * straight after the call. Tests with a table start the level anew for each row.
 */
#include <set>

#include "generations/g_dyxmelee.h"
#include "generations/g_dyxweap.h"
#include "player/g_bfg.h"
#include "player/g_hitscan.h"
#include "player/g_weapon.h"
#include "tests/player/range_test.h"

namespace {

using namespace testing;

constexpr vec3_t EAST = {1, 0, 0};
// Dummies placed at y 0 and z 40 stand in the line of a shot from here towards EAST. Their bodies
// reach 16 units to each side, so one at 216 is struck at 200.
constexpr vec3_t MUZZLE = {30, 0, 40};

class Attacks : public RangeTest {
protected:
    edict_t* StartWithShooter(const Room& room = Room(), const Mode& mode = Deathmatch()) {
        Start(mode, room);
        edict_t* player = JoinAt(STAND);
        // Keeps his own splash from killing or pushing him, since many shots go off close by.
        // Tests in which he must be open to damage clear these flags again.
        player->flags |= ENTFLAG_GODMODE | ENTFLAG_NO_KNOCKBACK;
        return player;
    }
};

struct launcher_t {
    const char* classname;
    void (*fire)(edict_t* self, int speed);
};

const launcher_t LAUNCHERS[] = {
    {"bolt", [](edict_t* self, int speed) { fire_blaster(self, MUZZLE, EAST, 10, speed, EFFECT_BLASTER, false); }},
    {"grenade", [](edict_t* self, int speed) { fire_grenade(self, MUZZLE, EAST, 10, speed, 2, 50); }},
    {"rocket", [](edict_t* self, int speed) { fire_rocket(self, MUZZLE, EAST, 10, speed, 50, 10); }},
    {"bfg blast", [](edict_t* self, int speed) { fire_bfg(self, MUZZLE, EAST, 10, speed, 50); }},
    {"nail", [](edict_t* self, int speed) { zw_fire_nail(self, MUZZLE, EAST, 10, speed, false); }},
    {"grenade", [](edict_t* self, int speed) { zw_fire_grenade(self, MUZZLE, EAST, 10, speed, 2, 50); }},
    {"rocket", [](edict_t* self, int speed) { zw_fire_rocket(self, MUZZLE, EAST, 10, speed, 10, 50); }},
    {"plasma", [](edict_t* self, int speed) { d_fire_plasma(self, MUZZLE, EAST, 10, speed); }},
    {"flame", [](edict_t* self, int speed) { w_fire_flame(self, MUZZLE, EAST, 10, speed); }},
    {"raygunshot", [](edict_t* self, int speed) { zink_fire_raygunshot(self, MUZZLE, EAST, 10, speed); }},
};

// The muzzle lies in the wall of a narrow hall, whose outer face is the edge of the world.
TEST_F(Attacks, ProjectilesFromAMuzzleInTheOuterWallStopAtTheEdgeOfTheWorld) {
    // Half the hall's width plus the thickness of its wall. The wall spans 20 to 84, so the muzzle
    // at 30 starts inside it.
    constexpr float EDGE = 20 + 64;
    for (const auto& [classname, fire] : LAUNCHERS) {
        SCOPED_TRACE(classname);
        fire(StartWithShooter(Room::Hall(20).Add(Entity("info_player_deathmatch").At(STAND))), 500);
        // Forty frames outlast even a grenade with 2 seconds on its timer that then stays 17
        // frames as an explosion: 20 + 17 = 37.
        for (int frame = 0; frame < 40; ++frame) {
            Frames();
            for (const edict_t* shot : FindAll(classname)) {
                ASSERT_LE(shot->s.origin.x, EDGE) << frame;
            }
        }
        EXPECT_EQ(Count(classname), 0);
    }
}

// At 400 units a second the shot needs 22 s to cross the hall; one with a lifetime would be gone after 20.
TEST_F(Attacks, ARaygunShotFliesAcrossALargeMapUntilItTouchesSomething) {
    edict_t* player = StartWithShooter(Room::Hall(9000).Add(Entity("info_player_deathmatch").At(STAND)));
    const edict_t* far_away = Dummy({8800, 0, 40});
    zink_fire_raygunshot(player, MUZZLE, EAST, 10, 400);
    const edict_t* shot = The("raygunshot");
    // After 21 seconds at 400 units a second the shot has flown 8400 units and stands near 8430,
    // past the point where a lifetime of 20 seconds would have ended it.
    Frames(210);
    EXPECT_EQ(ModelName(shot->s.modelindex), "models/proj/beam/tris.md2");
    EXPECT_GT(shot->s.origin.x, 8000);
    EXPECT_THAT(Hits(far_away), IsEmpty());

    // From 8430 to the dummy's face at 8784 are 354 units, nearly 9 frames of 40.
    EXPECT_NEAR(FramesUntil([&] { return !Hits(far_away).empty(); }), 9, 1);
    EXPECT_THAT(Hits(far_away), ElementsAre(10));
    EXPECT_EQ(ModelName(shot->s.modelindex), "sprites/raygun.sp2");
    EXPECT_NEAR(shot->s.origin.x, 8784, 1);
}

TEST_F(Attacks, ProjectilesVanishSilentlyInTheSkyAndSurviveASpeedOfZero) {
    for (const auto& [classname, fire] : LAUNCHERS) {
        SCOPED_TRACE(classname);
        // The sky begins 30 units from the muzzle, less than the 50 that a speed of 500 covers in
        // one frame, so a single frame has to end the shot.
        edict_t* player = StartWithShooter(Room().Box({60, -200, 0}, {70, 200, 200}, "sky"));
        Frames(10);
        Forget();
        fire(player, 500);
        Frames();
        EXPECT_EQ(Count(classname), 0);
        EXPECT_THAT(Sounds(), IsEmpty());
        EXPECT_THAT(Messages(SVCMSG_TEMP_ENTITY), IsEmpty());

        fire(player, 0);
        Frames();
        EXPECT_EQ(Count(classname), 1);
    }
}

TEST_F(Attacks, AMuzzleBeyondAWallHitsTheWall) {
    // The wall stands at 20 to 24, between the shooter and the muzzle at 30. A shot that began at
    // the muzzle without regard to it would strike the dummy.
    edict_t* player = StartWithShooter(Room().Box({20, -200, 0}, {24, 200, 200}));
    const edict_t* behind = Dummy({120, 0, 40});
    fire_blaster(player, MUZZLE, EAST, 10, 1000, EFFECT_BLASTER, false);
    zw_fire_nail(player, MUZZLE, EAST, 10, 900, false);
    d_fire_plasma(player, MUZZLE, EAST, 10, 800);
    fire_bullet(player, MUZZLE, EAST, 10, 0, 0, 0, DEATH_MACHINEGUN);
    Frames(5);

    EXPECT_THAT(Hits(behind), IsEmpty());
    EXPECT_THAT(TempEntities(TE_BLASTER), SizeIs(1));
    EXPECT_THAT(TempEntities(TE_SHOTGUN), SizeIs(1));
    EXPECT_THAT(TempEntities(TE_GUNSHOT), SizeIs(1));
    EXPECT_TRUE(Heard("ulk2weapons/phit.wav"));
}

TEST_F(Attacks, EachGenerationsRocketEndsInItsOwnExplosion) {
    const struct {
        decltype(&zw_fire_rocket) fire;
        const char* sprite;
        const char* sound;
        int frames;
        // The sprite is moved back along the flight: 19 from the face at 200 puts it at 181, and
        // 38 at 162.
        float drawn_back;  // from the face of the one struck
    } CASES[] = {
        {zw_fire_rocket, "sprites/s_explod.sp2", "ulk3weapons/rocket/r_exp3.wav", 6, 19},
        {d_fire_rocket, "sprites/drexp.sp2", "ulk2weapons/rockexp.wav", 3, 19},
        {w_fire_rocket, "sprites/wrexp.sp2", "ulk1weapons/explode.wav", 5, 38},
    };
    for (const auto& [fire, sprite, sound, frames, drawn_back] : CASES) {
        SCOPED_TRACE(sprite);
        edict_t* player = StartWithShooter();
        const edict_t* struck = Dummy({216, 0, 40});
        const edict_t* beside = Dummy({200, 101, 40});
        fire(player, MUZZLE, EAST, 77, 950, 120, 130);
        FramesUntil([&] { return Heard(sound); }, 5);

        EXPECT_THAT(Hits(struck), ElementsAre(77));
        // Equal for the three rockets although their sprites stand back by different amounts, so
        // the splash must not depend on the sprite's place. The struck dummy gets its 77 as a
        // single hit, with no splash on top.
        EXPECT_THAT(Hits(beside), ElementsAre(69));
        EXPECT_EQ(ModelName(The("rocket")->s.modelindex), sprite);
        EXPECT_NEAR(The("rocket")->s.origin.x, 200 - drawn_back, 1);
        EXPECT_EQ(FramesUntil([&] { return !Find("rocket"); }), frames);
        EXPECT_EQ(Count("bolt"), 0);
    }
}

TEST_F(Attacks, AGeneration3RocketsTrailRunsAheadAtItsOwnSpeedAndEndsOnTheWall) {
    edict_t* player = StartWithShooter(Room().Box({300, -99, 0}, {310, 99, 99}));
    zw_fire_rocket(player, MUZZLE, EAST, 100, 500, 120, 120);
    const edict_t* rocket = The("rocket");
    const edict_t* trail = The("bolt");
    EXPECT_EQ(trail->owner, rocket);
    EXPECT_NEAR(trail->velocity.x, 950, 0.01);
    EXPECT_NEAR(rocket->velocity.x, 500, 0.01);

    // The trail covers 95 units a frame and so meets the wall, 270 from the muzzle, in the third.
    // The rocket has then flown only 150 and must still be whole.
    EXPECT_EQ(FramesUntil([&] { return !Find("bolt"); }), 3);
    EXPECT_EQ(ModelName(The("rocket")->s.modelindex), "models/objects/rocket/tris.md2");
    EXPECT_THAT(TempEntities(TE_ROCKET_EXPLOSION), IsEmpty());
}

TEST_F(Attacks, AGeneration3GrenadeGoesOffOnABodyAndBouncesOffTheWorld) {
    edict_t* player = StartWithShooter();
    const edict_t* struck = Dummy({150, 0, 40});
    const edict_t* beside = Dummy({150, 90, 40});
    zw_fire_grenade(player, MUZZLE, EAST, 100, 600, 2.5f, 160);
    EXPECT_LE(FramesUntil([&] { return !TempEntities(TE_ROCKET_EXPLOSION).empty(); }, 5), 3);
    // Below the full 100 because the grenade is felt only as splash, which weakens with distance;
    // there is no separate hit for the contact.
    EXPECT_THAT(Hits(struck), ElementsAre(AllOf(Ge(80), Le(95))));
    EXPECT_THAT(Hits(beside), ElementsAre(AllOf(Gt(0), Lt(80))));
    EXPECT_FALSE(Heard("ulk3weapons/grenades/bounce.wav"));

    zw_fire_grenade(StartWithShooter(Room().Box({100, -99, 0}, {110, 99, 99})), MUZZLE, EAST, 100, 600, 2.5f, 160);
    EXPECT_EQ(FramesUntil([&] { return !TempEntities(TE_ROCKET_EXPLOSION).empty(); }), 25);
    EXPECT_TRUE(Heard("ulk3weapons/grenades/bounce.wav"));
    EXPECT_EQ(ModelName(The("grenade")->s.modelindex), "sprites/s_explod.sp2");
}

TEST_F(Attacks, OnlySinglePlayerHearsNailsRicochetAndSeesRocketsThrowDebris) {
    constexpr const char* RICOCHETS[] = {"ulk3weapons/nails/ric1.wav", "ulk3weapons/nails/ric2.wav",
                                         "ulk3weapons/nails/ric3.wav", "ulk3weapons/nails/tink1.wav"};
    for (const auto& [mode, in_single_player] :
         {std::pair{SinglePlayer(), true}, {Coop(), false}, {Deathmatch(), false}}) {
        edict_t* player = StartWithShooter(Room().Box({100, -99, 0}, {110, 99, 99}), mode);
        // Only whether any ricochet or debris occurred is checked, over ten rounds, as a single
        // shot need not produce one. At 100 units a frame both shots cover the 70 to the wall
        // within the one frame.
        for (int shot = 0; shot < 10; shot++) {
            zw_fire_nail(player, MUZZLE, EAST, 10, 1000, false);
            fire_rocket(player, MUZZLE, EAST, 100, 1000, 120, 120);
            Frames();
        }
        int ricochets = 0;
        for (const char* sound : RICOCHETS) {
            ricochets += TimesHeard(sound);
        }
        EXPECT_THAT(TempEntities(TE_SHOTGUN), SizeIs(10));
        EXPECT_EQ(ricochets > 0, in_single_player);
        EXPECT_EQ(Count("debris") > 0, in_single_player);
    }
}

TEST_F(Attacks, BlowsSoundByWhatTheyStrike) {
    constexpr const char* BLOW_SOUNDS[] = {"ulk3weapons/axe/axhit1.wav", "ulk3weapons/axe/axhit2.wav",
                                           "ulk1weapons/knifehit.wav", "ulk2weapons/punch.wav",
                                           "ulk2weapons/sawhit.wav"};
    const struct {
        const char* story;
        void (*fire)(const shot_t& shot);
        player_class_t victim;  // none: the wall
        const char* from_attacker;
        float volume;
        const char* from_victim;
        float spark_lift;  // of the spark off the wall
    } CASES[] = {
        {"axe at an Axe", zw_fire_axe, CLASS_ZW, nullptr, 0, "ulk3weapons/axe/axhit1.wav", 0},
        {"axe at another", zw_fire_axe, CLASS_BRIK, nullptr, 0, nullptr, 0},
        {"axe at the wall", zw_fire_axe, NO_CLASS, "ulk3weapons/axe/axhit2.wav", 0.8f, nullptr, 5},
        {"knife at a Divar", w_fire_knife, CLASS_BRIK, nullptr, 0, "ulk1weapons/knifehit.wav", 0},
        {"knife at another", w_fire_knife, CLASS_ZW, nullptr, 0, nullptr, 0},
        {"knife at the wall", w_fire_knife, NO_CLASS, "ulk1weapons/knifehit.wav", 0.8f, nullptr, 4},
        {"punch at anyone", d_fire_punch, CLASS_ZV, "ulk2weapons/punch.wav", 1, nullptr, 0},
        {"punch at the wall", d_fire_punch, NO_CLASS, "ulk2weapons/punch.wav", 1, nullptr, 5},
        {"saw at anyone", d_fire_saw, CLASS_ZV, "ulk2weapons/sawhit.wav", 1, nullptr, 0},
        {"saw at the wall", d_fire_saw, NO_CLASS, "ulk2weapons/sawhit.wav", 1, nullptr, 10},
    };
    const auto blow_sounds = [&](const edict_t* ent) {
        std::vector<std::string> names;
        for (const host::Sound& sound : Sounds()) {
            if (sound.entity == ent - g_edicts && std::ranges::count(BLOW_SOUNDS, sound.name) > 0) {
                names.push_back(sound.name + " at " + std::to_string(sound.volume));
            }
        }
        return names;
    };
    // Builds the expected list in the same text form, volume included, so that both sides go
    // through std::to_string and compare equal. A null name gives an empty list, which demands
    // that the entity makes none of the blow sounds.
    const auto heard = [](const char* name, float volume) {
        return name ? std::vector{std::string(name) + " at " + std::to_string(volume)} : std::vector<std::string>();
    };
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.story);
        const Room wall = Room().Box({20, -99, 0}, {30, 99, 99});
        edict_t* attacker = StartWithShooter(row.victim == NO_CLASS ? wall : Room());
        const edict_t* victim = row.victim == NO_CLASS ? nullptr : JoinAt({40, 0, 24}, row.victim);
        Forget();
        row.fire({attacker, attacker->s.origin, EAST, 20});

        EXPECT_EQ(blow_sounds(attacker), heard(row.from_attacker, row.volume));
        if (victim) {
            EXPECT_EQ(victim->health, 80);
            EXPECT_EQ(blow_sounds(victim), heard(row.from_victim, 1));
            EXPECT_THAT(TempEntities(TE_MOREBLOOD), SizeIs(1));
        } else {
            ASSERT_THAT(TempEntities(TE_SHOTGUN), SizeIs(1));
            // The spark's height is the attacker's 24 plus the lift: for the saw 24 + 10 = 34.
            EXPECT_NEAR(TempEntities(TE_SHOTGUN)[0].fields[2].vector.z, 24 + row.spark_lift, 0.01);
        }
    }
}

TEST_F(Attacks, LightningStrikesWhateverStandsBeforeTheMuzzleWithoutABeam) {
    edict_t* player = StartWithShooter();
    // This dummy fills 24 to 56, between the shooter and the muzzle at 60, and must be struck
    // there without a beam being sent.
    const edict_t* before_muzzle = Dummy({40, 0, 40});
    const edict_t* beyond = Dummy({300, 0, 40});
    zw_fire_lightning({player, {60, 0, 40}, EAST, 30});
    EXPECT_THAT(Hits(before_muzzle), ElementsAre(30));
    EXPECT_THAT(Hits(beyond), IsEmpty());
    EXPECT_THAT(TempEntities(TE_HEATBEAM), IsEmpty());

    player = StartWithShooter();
    const edict_t* in_reach = Dummy({300, 0, 40});
    const edict_t* out_of_reach = Dummy({700, 0, 40});
    zw_fire_lightning({player, {60, 0, 40}, EAST, 30});
    EXPECT_THAT(Hits(in_reach), ElementsAre(30));
    EXPECT_THAT(Hits(out_of_reach), IsEmpty());
    ASSERT_THAT(TempEntities(TE_HEATBEAM), SizeIs(1));
    // The beam ends at the dummy's face, 300 - 16 = 284, not at its centre.
    EXPECT_NEAR(TempEntities(TE_HEATBEAM)[0].fields[4].vector.x, 284, 1);
}

TEST_F(Attacks, AHandGrenadeThatGoesOffAtOnceTellsWhetherItWasStillHeld) {
    for (const auto& [held, obituary] :
         {std::pair{true, "Player1 tried to put the pin back in.\n"}, {false, "Player1 tripped on "}}) {
        edict_t* player = StartWithShooter();
        player->flags = ENTFLAG_NONE;
        // Mortal now, and weak enough for the blast to kill him, as the obituary is what tells the
        // two cases apart.
        player->health = 10;
        // With a timer of 0 the grenade goes off inside this call, so no frame has to run.
        fire_grenade2(player, MUZZLE, EAST, 125, 400, 0, 165, held);
        EXPECT_THAT(TempEntities(TE_GRENADE_EXPLOSION), SizeIs(1));
        EXPECT_FALSE(Heard("weapons/hgrent1a.wav"));
        EXPECT_THAT(TextTo(player), HasSubstr(obituary));
    }
}

TEST_F(Attacks, TheHyperblasterLightsEveryThirdBoltWhileItsBarrelsTurn) {
    Start(SinglePlayer());
    edict_t* player = Shooter(ITEM_HYPERBLASTER, 100);
    Input(player, {.attack = true});
    // A bolt can live over several frames and be met again in FindAll, so its entity is remembered
    // and its light noted once, when it first appears.
    std::set<const edict_t*> seen;
    std::vector<bool> lit;
    for (int frame = 0; frame < 12; frame++) {
        Frames();
        for (const edict_t* bolt : FindAll("bolt")) {
            if (seen.insert(bolt).second) {
                lit.push_back(bolt->s.effects & EFFECT_HYPERBLASTER);
            }
        }
    }
    EXPECT_THAT(lit, ElementsAre(true, false, false, true, false, false, true, false, false, true, false, false));
    EXPECT_EQ(Inventory(player, ITEM_CELLS), 88);
}

TEST_F(Attacks, AGrenadeBouncesUntilItsTimerEndsAndBecomesAModel) {
    fire_grenade(StartWithShooter(), MUZZLE, EAST, 120, 100, 2.5f, 160);
    EXPECT_EQ(FramesUntil([&] { return !TempEntities(TE_GRENADE_EXPLOSION).empty(); }), 25);
    EXPECT_TRUE(Heard("weapons/grenlb1b.wav"));
    EXPECT_EQ(ModelName(The("grenade")->s.modelindex), "models/objects/zvexp/tris.md2");
    EXPECT_EQ(FramesUntil([&] { return !Find("grenade"); }), 17);
}

TEST_F(Attacks, ABulletSplashesAndBubblesThroughWater) {
    edict_t* player = StartWithShooter(Room().Box({100, -200, 0}, {200, 200, 200}, "slime"));
    const edict_t* beyond = Dummy({300, 0, 40});
    fire_bullet(player, MUZZLE, EAST, 8, 0, 0, 0, DEATH_MACHINEGUN);

    EXPECT_THAT(Hits(beyond), ElementsAre(8));
    ASSERT_THAT(TempEntities(TE_SPLASH), SizeIs(1));
    EXPECT_EQ(TempEntities(TE_SPLASH)[0].fields.back().number, 4);
    ASSERT_THAT(TempEntities(TE_BUBBLETRAIL), SizeIs(1));
    // The trail runs from where the bullet enters the slime to where it leaves, the near and far
    // faces of the brush. The dummy behind it still takes the full 8.
    EXPECT_NEAR(TempEntities(TE_BUBBLETRAIL)[0].fields[2].vector.x, 100, 1);
    EXPECT_NEAR(TempEntities(TE_BUBBLETRAIL)[0].fields[3].vector.x, 200, 1);
}

TEST_F(Attacks, ARailPiercesBodiesOnceEachAndStopsAtAWall) {
    edict_t* player =
        StartWithShooter(Room().Box({150, -99, 0}, {160, 99, 99}, "lava").Box({400, -99, 0}, {410, 99, 99}));
    // The bodies at 200 and 210 overlap, 184 to 216 and 194 to 226, so a rail that resumed beyond
    // the first body could skip the second, and one that did not exclude the first could hit it
    // twice.
    const edict_t* in_line[] = {Dummy({100, 0, 40}), Dummy({200, 0, 40}), Dummy({210, 0, 40}), Dummy({300, 0, 40})};
    const edict_t* sheltered = Dummy({500, 0, 40});
    fire_rail(player, MUZZLE, EAST, 100, 0);

    for (const edict_t* dummy : in_line) {
        EXPECT_THAT(Hits(dummy), ElementsAre(100));
    }
    EXPECT_THAT(Hits(sheltered), IsEmpty());
    EXPECT_THAT(TempEntities(TE_RAILTRAIL), SizeIs(2));
}

TEST_F(Attacks, TheBallLasersPlayersAndItsBurstSparesWhatItsOwnerCannotSee) {
    // The first brush stops the ball. The second stands between the owner and the hidden dummy:
    // the line from him to {560, 450} passes y 165 at x 205, inside its 100 to 300.
    edict_t* player = StartWithShooter(Room().Box({600, -99, 0}, {610, 99, 99}).Box({200, 100, 0}, {210, 300, 500}));
    edict_t* bystander = JoinAt({100, -100, 24});
    bystander->health = 1000;
    const edict_t* seen = Dummy({560, -250, 40});
    const edict_t* hidden = Dummy({560, 450, 40});
    fire_bfg(player, MUZZLE, EAST, 500, 400, 1000);
    Frames();
    EXPECT_EQ(bystander->health, 995);

    FramesUntil([&] { return !Find("bfg blast"); }, 30);
    // Both dummies lie within the radius of 1000, the hidden one about 450 from the burst, so the
    // sight line is what tells them apart. A single hit also means that the lasers left this dummy
    // alone.
    EXPECT_THAT(Hits(seen), ElementsAre(AnyOf(249, 250)));
    EXPECT_THAT(Hits(hidden), IsEmpty());
}

TEST_F(Attacks, AFlameBurnsForSixPulsesUnlessItMeetsWater) {
    edict_t* player = StartWithShooter(Room().Box({-200, -99, 0}, {-50, 99, 99}, "water"));
    // Without this the check that his own flame leaves his health at 100 would prove nothing.
    player->flags &= ~ENTFLAG_GODMODE;
    const edict_t* close_by = Dummy({30, 36, 40});
    w_fire_flame(player, MUZZLE, EAST, 12, 0);
    EXPECT_EQ(FramesUntil([&] { return !Find("flame"); }), 7);
    EXPECT_THAT(Hits(close_by), AllOf(SizeIs(6), Each(14)));
    EXPECT_EQ(player->health, 100);

    w_fire_flame(player, {-30, 0, 40}, -EAST, 12, 380);
    // At 38 units a frame the flame enters the water, 20 away, in its first frame, and is gone
    // well before the 7 frames of the one above.
    EXPECT_EQ(FramesUntil([&] { return !Find("flame"); }), 2);
}

TEST_F(Attacks, AMonstersBlowNeedsItsEnemyInReach) {
    edict_t* player = StartWithShooter();
    player->flags = ENTFLAG_NONE;
    edict_t* monster = Dummy({-70, 0, 24});
    // Without an enemy the blow fails whatever its reach.
    EXPECT_FALSE(fire_hit(monster, {80, 0, 0}, 15, 400));

    monster->enemy = player;
    // The player is 70 units away, so a reach of 60 misses him and one of 80 strikes.
    EXPECT_FALSE(fire_hit(monster, {60, 0, 0}, 15, 400));
    EXPECT_TRUE(fire_hit(monster, {80, 0, 0}, 15, 400));
    EXPECT_EQ(player->health, 85);
    EXPECT_GT(player->velocity.x, 380);
}

}  // namespace
