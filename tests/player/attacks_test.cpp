#include "generations/g_dyxweap.h"
#include "player/g_bfg.h"
#include "player/g_hitscan.h"
#include "player/g_weapon.h"
#include "tests/player/range_test.h"

namespace {

using namespace testing;

constexpr vec3_t EAST = {1, 0, 0};
constexpr vec3_t MUZZLE = {30, 0, 40};

class Attacks : public RangeTest {
protected:
    edict_t* StartWithShooter(const Room& room = Room(), const Mode& mode = Deathmatch()) {
        Start(mode, room);
        edict_t* player = JoinAt(STAND);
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

TEST_F(Attacks, ProjectilesThatLeaveTheMapAreFreedInTheEnd) {
    for (const auto& [classname, fire] : LAUNCHERS) {
        SCOPED_TRACE(classname);
        fire(StartWithShooter(Room()), 500);
        Find(classname)->s.origin = {2000, 0, 0};
        Frames(200);
        EXPECT_EQ(Count(classname), 0);
    }
}

TEST_F(Attacks, ProjectilesVanishSilentlyInTheSkyAndSurviveASpeedOfZero) {
    for (const auto& [classname, fire] : LAUNCHERS) {
        SCOPED_TRACE(classname);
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
    } CASES[] = {
        {zw_fire_rocket, "sprites/s_explod.sp2", "ulk3weapons/rocket/r_exp3.wav", 6},
        {d_fire_rocket, "sprites/drexp.sp2", "ulk2weapons/rockexp.wav", 3},
        {w_fire_rocket, "sprites/wrexp.sp2", "ulk1weapons/explode.wav", 5},
    };
    for (const auto& [fire, sprite, sound, frames] : CASES) {
        SCOPED_TRACE(sprite);
        edict_t* player = StartWithShooter();
        const edict_t* struck = Dummy({216, 0, 40});
        const edict_t* beside = Dummy({200, 101, 40});
        fire(player, MUZZLE, EAST, 77, 950, 120, 130);
        FramesUntil([&] { return Heard(sound); }, 5);

        EXPECT_THAT(Hits(struck), ElementsAre(77));
        EXPECT_THAT(Hits(beside), ElementsAre(69));
        EXPECT_EQ(ModelName(The("rocket")->s.modelindex), sprite);
        EXPECT_EQ(FramesUntil([&] { return !Find("rocket"); }), frames);
        EXPECT_EQ(Count("bolt"), 0);
    }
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
    EXPECT_NEAR(TempEntities(TE_BUBBLETRAIL)[0].fields[2].vector.x, 100, 1);
    EXPECT_NEAR(TempEntities(TE_BUBBLETRAIL)[0].fields[3].vector.x, 200, 1);
}

TEST_F(Attacks, ARailPiercesBodiesOnceEachAndStopsAtAWall) {
    edict_t* player =
        StartWithShooter(Room().Box({150, -99, 0}, {160, 99, 99}, "lava").Box({400, -99, 0}, {410, 99, 99}));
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
    edict_t* player = StartWithShooter(Room().Box({600, -99, 0}, {610, 99, 99}).Box({200, 100, 0}, {210, 300, 500}));
    edict_t* bystander = JoinAt({100, -100, 24});
    bystander->health = 1000;
    const edict_t* seen = Dummy({560, -250, 40});
    const edict_t* hidden = Dummy({560, 450, 40});
    fire_bfg(player, MUZZLE, EAST, 500, 400, 1000);
    Frames();
    EXPECT_EQ(bystander->health, 995);

    FramesUntil([&] { return !Find("bfg blast"); }, 30);
    EXPECT_THAT(Hits(seen), ElementsAre(AnyOf(249, 250)));
    EXPECT_THAT(Hits(hidden), IsEmpty());
}

TEST_F(Attacks, AFlameBurnsForSixPulsesUnlessItMeetsWater) {
    edict_t* player = StartWithShooter(Room().Box({-200, -99, 0}, {-50, 99, 99}, "water"));
    player->flags &= ~ENTFLAG_GODMODE;
    const edict_t* close_by = Dummy({30, 36, 40});
    w_fire_flame(player, MUZZLE, EAST, 12, 0);
    EXPECT_EQ(FramesUntil([&] { return !Find("flame"); }), 7);
    EXPECT_THAT(Hits(close_by), AllOf(SizeIs(6), Each(14)));
    EXPECT_EQ(player->health, 100);

    w_fire_flame(player, {-30, 0, 40}, -EAST, 12, 380);
    EXPECT_EQ(FramesUntil([&] { return !Find("flame"); }), 2);
}

TEST_F(Attacks, AMonstersBlowNeedsItsEnemyInReach) {
    edict_t* player = StartWithShooter();
    player->flags = ENTFLAG_NONE;
    edict_t* monster = Dummy({-70, 0, 24});
    EXPECT_FALSE(fire_hit(monster, {80, 0, 0}, 15, 400));

    monster->enemy = player;
    EXPECT_FALSE(fire_hit(monster, {60, 0, 0}, 15, 400));
    EXPECT_TRUE(fire_hit(monster, {80, 0, 0}, 15, 400));
    EXPECT_EQ(player->health, 85);
    EXPECT_GT(player->velocity.x, 380);
}

}  // namespace
