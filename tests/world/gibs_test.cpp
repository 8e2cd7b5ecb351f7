/*
 * Throws gibs, heads and debris from a plain entity, and checks how they fly, splatter and
 * disappear. The later tests blow up flags and techs, which BecomeExplosion1 treats differently in
 * and out of capture the flag.
 */
#include "core/g_utils.h"
#include "tests/support/game_test.h"
#include "world/g_gibs.h"

namespace {

class Gibs : public GameTest {
protected:
    static edict_t* Body(const vec3_t& velocity = vec3_origin) {
        edict_t* body = G_Spawn();
        body->s.origin = {0, 0, 40};
        body->velocity = velocity;
        gi.linkentity(body);
        return body;
    }

    // The entity in the highest slot. It is the one just made only while new entities are added at
    // the end and do not take a freed slot.
    static edict_t* Newest() { return &g_edicts[globals.num_edicts - 1]; }
};

TEST_F(Gibs, FlyUpwardsWithinBoundsHoweverTheBodyMoves) {
    Start(Deathmatch());
    ThrowGib(Body({2000, -2000, -2000}), GIB_BONE, 10, GIBKIND_ORGANIC);
    // Sideways speed is held to 300 either way, and the upward speed is raised to at least 200.
    EXPECT_EQ(Newest()->velocity, (vec3_t{300, -300, 200}));

    // A player's head is not bounded, and so shows the force of the blow.
    for (int i = 0; i < 20; i++) {
        // The force jumps at 50 damage. Part of it is random, hence the twenty tries.
        ThrowClientHead(Body(), 49);
        EXPECT_LE(Newest()->velocity.z, 210);
        ThrowClientHead(Body(), 50);
        EXPECT_GE(Newest()->velocity.z, 240);
    }
}

TEST_F(Gibs, OnlyMeatSplattersAndAllAreGoneInTime) {
    Start(Deathmatch());
    // Same model and damage as the meat, so only the kind can make the difference.
    ThrowGib(Body(), GIB_MEAT, 10, GIBKIND_METALLIC);
    const edict_t* metal = Newest();
    ThrowGib(Body(), GIB_MEAT, 10, GIBKIND_ORGANIC);
    const edict_t* meat = Newest();
    ThrowDebris(Body(), "models/objects/debris1/tris.md2", 1, {0, 0, 40});

    FramesUntil([&] { return meat->s.frame == 1; }, 20);
    // The splatter runs through frames 1 to 9 and then starts over.
    EXPECT_EQ(FramesUntil([&] { return meat->s.frame == 0; }), 9);
    EXPECT_EQ(TimesHeard("misc/fhit3.wav"), 1);
    EXPECT_EQ(metal->s.frame, 0);

    FramesUntil([&] { return !Find("debris"); }, 100);
    EXPECT_TRUE(metal->inuse);
    FramesUntil([&] { return !metal->inuse && !meat->inuse; }, 200);
}

TEST_F(Gibs, AFlagGoesHomeWhereAnythingElseExplodes) {
    Start(CaptureTheFlag(), Room().Add(Entity("item_flag_team2").At({500, 0, 24})));
    const edict_t* player = Join();
    Frames(3);
    Forget();
    BecomeExplosion1(The("item_flag_team2"));
    EXPECT_EQ(TextTo(player), "The BLUE flag has returned!\n");
    EXPECT_EQ(The("item_flag_team2")->solid, SOLID_TRIGGER);

    const edict_t* crate = Body();
    // Newest is the crate itself, through a pointer that is not const.
    BecomeExplosion1(Newest());
    EXPECT_EQ(TempEntities(TE_EXPLOSION1).size(), 1u);
    FramesUntil([&] { return !crate->inuse; }, 30);
}

TEST_F(Gibs, ATechIsMovedInCaptureTheFlagAndAFlagExplodesOutsideIt) {
    Start(CaptureTheFlag());
    FramesUntil([&] { return Find("item_tech1"); }, 30);
    Forget();
    BecomeExplosion1(The("item_tech1"));
    Frames();
    // The tech is neither lost nor doubled by the move.
    EXPECT_EQ(Count("item_tech1"), 1);
    EXPECT_TRUE(TempEntities(TE_EXPLOSION1).empty());

    Start(Deathmatch());
    const edict_t* player = Join();
    Frames(3);
    edict_t* flag = Body();
    // Only the class name makes this a flag, and outside capture the flag it must not count as
    // one.
    flag->classname = "item_flag_team1";
    Forget();
    BecomeExplosion1(flag);
    EXPECT_EQ(TempEntities(TE_EXPLOSION1).size(), 1u);
    EXPECT_EQ(TextTo(player), "");
}

}  // namespace
