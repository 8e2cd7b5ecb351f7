/*
 * Checks the shots that these monsters throw: how they are aimed, how fast they fly, what they do
 * to the player and how they end on a hit, in the sky or in empty space. Most tests walk a table,
 * begin a new level for each row, provoke one attack through Shoot and then step frames. The
 * pointer to the shot is kept past its end, where inuse tells whether the entity was freed.
 */
#include "core/q_math.h"
#include "monsters/m_ulk_shots.h"
#include "tests/monsters/ulk_test.h"

namespace {

using testing::ElementsAre;

class UlkShots : public UlkTest {
protected:
    // The monster's first shot, which is also its last.
    edict_t* Shoot(edict_t* monster, const char* classname) {
        Attack(monster);
        FramesUntil([&] { return Find(classname); }, 20);
        // Stopping the monster once the shot exists limits later damage to this one attack; any
        // earlier and its think would not launch the shot.
        Freeze(monster);
        return Find(classname);
    }
};

struct shot_case_t {
    const char* monster;
    const char* classname;
    const char* model;
    float speed;
    int damage;
    // Null leaves the sound unchecked; it does not demand silence.
    const char* hit_sound;
    const char* sprite;  // what it turns into, or null for the effect
    temp_event_t effect;
};

constexpr char FIRE_HIT[] = "ulk2monster/monkey/hit.wav";

constexpr shot_case_t SHOTS[] = {
    {"monster_ulk1_doctor", "needle", "models/monsters/ulk1/doctor/shot/tris.md2", 300, 30, nullptr,
     "sprites/dtexp.sp2"},
    {"monster_ulk1_priest", "fireball", "sprites/dfire.sp2", 200, 20, FIRE_HIT, "sprites/dfexp.sp2"},
    {"monster_ulk2_monkey", "fireball", "sprites/dfire.sp2", 300, 20, FIRE_HIT, "sprites/dfexp.sp2"},
    {"monster_ulk2_fatdude", "fireball", "sprites/dfire.sp2", 300, 30, FIRE_HIT, "sprites/dfexp.sp2"},
    {"monster_ulk2_head", "fireball", "sprites/headball.sp2", 200, 40, FIRE_HIT, "sprites/headexp.sp2"},
    {"monster_ulk2_uberdog", "toxicball", "sprites/dtoxic.sp2", 360, 40, "ulk2monstr/cu/hit.wav", "sprites/dtexp.sp2"},
    {"monster_ulk2_spiderchild", "plasma", "sprites/ulk2spi.sp2", 300, 12, "ulk2weapons/phit.wav", nullptr,
     TE_PLASMA_EXPLOSION},
    {"monster_ulk2_skeleton", "fireball", "models/objects/ulk3lavaball/tris.md2", 300, 50, nullptr, nullptr,
     TE_ROCKET_EXPLOSION},
};

TEST_F(UlkShots, HitExplodeAndAreFreed) {
    for (const shot_case_t& c : SHOTS) {
        SCOPED_TRACE(c.monster);
        const edict_t* shot = Shoot(Duel(c.monster), c.classname);
        EXPECT_EQ(ModelOf(shot), c.model);
        EXPECT_NEAR(VectorLength(shot->velocity), c.speed, 0.1);

        FramesUntil([&] { return DamageTaken() > 0; }, 20);
        EXPECT_EQ(DamageTaken(), c.damage);
        EXPECT_TRUE(!c.hit_sound || Heard(c.hit_sound));
        // A shot with a sprite stays in use as its own explosion for three frames, while the
        // others send one temp entity and are freed in the frame of the hit.
        if (c.sprite) {
            EXPECT_EQ(ModelOf(shot), c.sprite);
            EXPECT_EQ(FramesUntil([&] { return !shot->inuse; }), 3);
        } else {
            EXPECT_EQ(TempEntities(c.effect).size(), 1u);
            EXPECT_FALSE(shot->inuse);
        }
        // Asked again after the end, so that a sprite which hurt the player a second time would
        // show.
        EXPECT_EQ(DamageTaken(), c.damage);
    }
}

TEST_F(UlkShots, VanishSilentlyIntoTheSky) {
    for (const shot_case_t& c : SHOTS) {
        SCOPED_TRACE(c.monster);
        Begin(Room().Add(Monster(c.monster)).Box({400, -1024, 0}, {416, 1024, 512}, "sky"), 380);
        const edict_t* shot = Shoot(The(c.monster), c.classname);
        // The player draws the aim towards the sky from 20 units in front of it, then has to leave
        // or he would stop the shot himself.
        Place(player, {-900, 900, 24});
        // Waiting for inuse alone would also accept a shot that first became a non-solid explosion
        // and was freed later; stopping there makes the next check fail.
        FramesUntil([&] { return !shot->inuse || shot->solid == SOLID_NOT; }, 30);
        EXPECT_FALSE(shot->inuse);
        EXPECT_THAT(Messages(SVCMSG_TEMP_ENTITY), testing::IsEmpty());
        EXPECT_FALSE(c.hit_sound && Heard(c.hit_sound));
    }
}

// Out over the edge of a floor, in a hall too large to cross in a minute, where there is nothing to hit. The fireballs
// go after 8000 / speed whole seconds; the needle and the missile stay until the level ends.
TEST_F(UlkShots, ThoseThatHitNothingLastAsLongAsTheirKindAllows) {
    const struct {
        const char* monster;
        const char* classname;
        int seconds;  // 0 for no end
    } cases[] = {
        {"monster_ulk1_doctor", "needle", 0},     {"monster_ulk1_priest", "fireball", 40},
        {"monster_ulk2_monkey", "fireball", 26},  {"monster_ulk2_uberdog", "toxicball", 22},
        {"monster_ulk2_skeleton", "fireball", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        Begin(Room::Hall(16384, -4096, 4096)
                  .Box({-512, -512, -16}, {512, 512, 0})
                  .Add(Entity("info_player_start").At({300, 0, 24}))
                  .Add(Monster(c.monster)));
        const edict_t* shot = Shoot(The(c.monster), c.classname);
        Place(player, {-400, 0, 24});
        // A freed entity may be handed out again under another classname, so inuse alone could
        // miss the end.
        const auto gone = [&] { return !shot->inuse || !HasClassname(shot, c.classname); };
        if (c.seconds) {
            EXPECT_NEAR(FramesUntil(gone), c.seconds * 10, 1);
        } else {
            // That is 50 seconds, longer than the 40 of the slowest fireball; at 300 units a
            // second the shot flies 15000 units, still inside the hall.
            Frames(500);
            EXPECT_FALSE(gone());
        }
        EXPECT_EQ(DamageTaken(), 0);
    }
}

TEST_F(UlkShots, TheFatDemonThrowsAFanTheWayItFaces) {
    Shoot(Duel("monster_ulk2_fatdude"), "fireball");
    std::vector<float> yaws;
    for (const edict_t* ball : FindAll("fireball")) {
        yaws.push_back(std::round(std::atan2(ball->velocity.y, ball->velocity.x) * 180 / PI));
    }
    EXPECT_THAT(yaws, ElementsAre(0, 45, -45));
}

TEST_F(UlkShots, TheSkeletonsMissileFollowsAPlayerWhoStepsAside) {
    Shoot(Duel("monster_ulk2_skeleton", 600), "fireball");
    // A missile flying straight on would pass 300 units beside him, so the damage shows that it
    // turned.
    Place(player, {600, 300, 24});
    FramesUntil([&] { return !Find("fireball"); }, 40);
    EXPECT_EQ(DamageTaken(), 50);
}

TEST_F(UlkShots, TheSkeletonsMissileChipsOnlyASurface) {
    constexpr csurface_t WALL{};
    // The two are told apart by address, and touch is called by hand so that each impact gets
    // exactly the surface under test.
    for (const csurface_t* surface : {&WALL, &NO_SURFACE}) {
        edict_t* skeleton = Duel("monster_ulk2_skeleton");
        for (int shots = 0; shots < 10; shots++) {
            revenant_fire_fireball(skeleton, {0, 500, 200}, {1, 0, 0}, 50, 300, 100, 100);
            edict_t* missile = The("fireball");
            missile->touch(missile, World(), NO_PLANE, *surface);
        }
        EXPECT_EQ(Count("debris") > 0, surface == &WALL);
    }
}

// A player running sideways at 400 is led by so much of a second as his range class gives. The rockets also aim below
// his origin, by a share of his view height (22).
TEST_F(UlkShots, LeadARunningEnemy) {
    const struct {
        const char* monster;
        float distance;
        int first_frame, frame_before;  // of the attack, and before the shot
        const char* classname;
        // The y is 400 times the lead: 200 stands for 0.5 s, 112 for 0.28 s. A rocket's z is 24
        // less its share, as in 24 - 0.3 * 22 = 17.4.
        vec3_t target;
    } cases[] = {
        {"monster_ulk2_uberdog", 608, 46, 47, "toxicball", {608, 200, 24}},
        {"monster_ulk1_commander", 300, 5, 5, "rocket", {300, 112, 24 - 0.3f * 22}},
        {"monster_ulk1_general", 60, 5, 5, "rocket", {60, 60, 24 - 0.2f * 22}},
        {"monster_ulk2_super", 608, 45, 45, "rocket", {608, 180, 24 - 0.4f * 22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        edict_t* monster = Duel(c.monster, c.distance);
        // The general may choose its chaingun.
        for (int tries = 0; tries < 20 && monster->monsterinfo.currentmove->firstframe != c.first_frame; tries++) {
            // Attack stops as soon as the current move changes, so the unwanted attack is first
            // replaced by standing.
            monster->monsterinfo.stand(monster);
            Attack(monster);
        }
        FramesUntil([&] { return monster->s.frame == c.frame_before; }, 20);
        // Set just before a think called by hand, the velocity has no frame in which to move him,
        // so the target counts from where he was placed. The upward 999 appears in no target:
        // height is not led.
        player->velocity = {0, 400, 999};
        monster->think(monster);

        const edict_t* shot = The(c.classname);
        EXPECT_TRUE(Near(shot->movedir, Normalized(c.target - shot->s.origin), 0.001f));
    }
}

}  // namespace
