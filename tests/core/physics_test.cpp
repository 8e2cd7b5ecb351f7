/*
 * Runs single entities through the game's frames and checks where they end up, for each kind of
 * movement: tossed, flying, bouncing, stepping, pushing and stopping. Most tests spawn a cube in a
 * bare room, give it a velocity, run some frames and compare the result with numbers worked out by
 * hand. A frame is a tenth of a second and gravity adds 80 units a second of downward speed in
 * each. Callbacks report through the entity's own count, dmg and enemy fields. The pusher tests
 * use a slab, which must have its riders on the ground before it is set moving.
 */
#include "core/g_phys.h"
#include "core/g_utils.h"
#include "tests/support/game_test.h"

namespace {

void count_calls(edict_t* self) {
    self->count++;
}
void count_blocks(edict_t* self, edict_t* other) {
    self->dmg++;
    self->enemy = other;
}
// The check on solid keeps it from freeing the world when the missile meets a wall.
void remove_other(edict_t*, edict_t* other, const cplane_t&, const csurface_t&) {
    if (other->solid == SOLID_BBOX) {
        G_FreeEdict(other);
    }
}

class Physics : public GameTest {
protected:
    // The cube is 16 units wide, so it rests with its origin 8 above a floor and stops 8 short of
    // a wall. Its health of 1 makes it count as living, which matters for friction at a ledge.
    edict_t* Cube(movetype_t movetype, const vec3_t& origin, const vec3_t& velocity = {}) {
        edict_t* ent = G_Spawn();
        ent->movetype = movetype;
        ent->solid = SOLID_BBOX;
        ent->clipmask = TRACEMASK_MONSTER;
        ent->mins = {-8, -8, -8};
        ent->maxs = {8, 8, 8};
        ent->health = 1;
        Place(ent, origin);
        ent->velocity = velocity;
        return ent;
    }

    // A slab whose top is at z = 64.
    static Entity Slab(const char* name) {
        return Entity("func_wall").Key("targetname", name).Box({-128, -128, 48}, {128, 128, 64});
    }
};

TEST_F(Physics, ThinksAreDueWithinAThousandthOfASecond) {
    Start(SinglePlayer());
    edict_t* ent = G_Spawn();
    // The time is half a thousandth past the second frame, so it still runs there. Without the
    // tolerance it would wait for the third.
    SetThink(ent, saved<count_calls>, 0.2005f);
    EXPECT_EQ(FramesUntil([&] { return ent->count == 1; }), 2);
    Frames(5);
    EXPECT_EQ(ent->count, 1);

    SetThink(ent, nullptr, 0.1f);
    EXPECT_EQ(FatalErrorOf([&] { Frames(); }), "NULL ent->think");
}

TEST_F(Physics, AnEntityFreedByItsThinkIsNotMoved) {
    Start(SinglePlayer());
    edict_t* ent = Cube(MOVETYPE_TOSS, {0, 0, 200});
    SetThink(ent, saved<G_FreeEdict>, 0.1f);
    Frames();
    // Moving the entity after its think would have linked it into the world again and changed its
    // origin.
    EXPECT_EQ(ent->area.prev, nullptr);
    EXPECT_EQ(ent->s.origin, vec3_origin);
}

TEST_F(Physics, AnUnknownMovementTypeIsFatal) {
    Start(SinglePlayer());
    Cube(static_cast<movetype_t>(10), {0, 0, 100});
    EXPECT_EQ(FatalErrorOf([&] { Frames(); }), "SV_Physics: bad movetype 10");
}

TEST_F(Physics, GravityPullsOnlyWhatIsTossed) {
    Start(SinglePlayer());
    const edict_t* tossed = Cube(MOVETYPE_TOSS, {0, 0, 200}, {100, 0, 0});
    const edict_t* missile = Cube(MOVETYPE_FLYMISSILE, {0, 100, 200}, {9000, 0, 0});
    Frames(3);
    // Gravity makes the falling speed 80, 160 and 240, so the drop is 8 + 16 + 24 = 48, from 200
    // to 152. The missile asked for 9000 but covers 200 a frame, as its speed is cut to 2000.
    EXPECT_TRUE(Near(tossed->s.origin, {30, 0, 152}));
    EXPECT_TRUE(Near(missile->s.origin, {600, 100, 200}));

    Frames(10);
    EXPECT_EQ(tossed->groundentity, World());
    EXPECT_EQ(tossed->velocity, vec3_origin);
    // The wall is at 1024, less the cube's 8.
    EXPECT_NEAR(missile->s.origin.x, 1016, 0.1);
}

TEST_F(Physics, ABouncerKeepsHalfItsSpeedUntilThatIsTooLittle) {
    Start(SinglePlayer());
    const edict_t* fast = Cube(MOVETYPE_BOUNCE, {0, 0, 12}, {0, 0, -120});
    const edict_t* slow = Cube(MOVETYPE_BOUNCE, {100, 0, 12}, {0, 0, -20});
    Frames();
    // Gravity turns -120 into -200, and half of that comes back as 100. The slow cube hits at -100
    // and would leave at 50, which is too little, so it stays on the floor.
    EXPECT_TRUE(Near(fast->velocity, {0, 0, 100}));
    EXPECT_EQ(slow->groundentity, World());
}

TEST_F(Physics, AMissileFliesOnThroughWhatItRemoves) {
    Start(SinglePlayer());
    edict_t* missile = Cube(MOVETYPE_FLYMISSILE, {0, 0, 100}, {1000, 0, 0});
    missile->touch = saved<remove_other>;
    const edict_t* obstacle = Cube(MOVETYPE_NONE, {50, 0, 100});
    Frames();
    EXPECT_FALSE(obstacle->inuse);
    // The missile meets the obstacle at x 34. Once its touch has freed the obstacle, the move goes
    // on to the full 100 units in the same frame.
    EXPECT_TRUE(Near(missile->s.origin, {100, 0, 100}));
}

TEST_F(Physics, TheSplashIsHeardWhereTheFallWasStillDry) {
    Start(SinglePlayer(), Room().Box({-64, -64, 0}, {64, 64, 96}, "water"));
    Cube(MOVETYPE_TOSS, {0, 0, 100});
    Forget();
    Frames(3);
    ASSERT_EQ(SoundNames(), std::vector<std::string>{"misc/h2ohit1.wav"});
    // The first frame takes the origin from 100 to 92, below the water's surface at 96. The sound
    // comes from the position before that move, and must not be repeated in the later frames.
    EXPECT_TRUE(Near(Sounds()[0].origin, {0, 0, 100}));
}

TEST_F(Physics, ASteppingEntityLandsAndIsSlowedByTheGround) {
    Start(SinglePlayer());
    edict_t* ent = Cube(MOVETYPE_STEP, {0, 0, 100});
    FramesUntil([&] { return ent->groundentity == World(); });
    EXPECT_TRUE(Heard("world/land.wav"));

    ent->velocity = {300, 0, 0};
    ent->avelocity = {0, 100, 0};
    Frames();
    // Ground friction takes 60 percent a frame, so 300 becomes 120 and then 48. Speeds under 100
    // lose a flat 60, so the third frame stops the cube. It has moved 12 + 4.8 = 16.8 units.
    EXPECT_TRUE(Near(ent->velocity, {120, 0, 0}));
    EXPECT_TRUE(Near(ent->avelocity, {0, 40, 0}));
    Frames(2);
    EXPECT_EQ(ent->velocity, vec3_origin);
    EXPECT_NEAR(ent->s.origin.x, 16.8, 0.01);
}

TEST_F(Physics, ASteppingEntitySlidesAlongAWall) {
    Start(SinglePlayer());
    const edict_t* ent = Cube(MOVETYPE_STEP, {1010, 0, 300}, {200, 100, 0});
    Frames();
    // The cube would reach x 1030 but stops at 1016, against the wall. It keeps its 10 units along
    // y and falls 8, and only the speed into the wall is lost.
    EXPECT_TRUE(Near(ent->s.origin, {1016, 10, 292}));
    EXPECT_TRUE(Near(ent->velocity, {0, 100, -80}));
}

// The loss in a frame is a tenth of the speed, reckoned as at least 100, times 2 for a flyer or
// times the water level for a swimmer. So a flyer at 50 loses 20, and a swimmer at 200 in level 2
// loses 40. At 20 in level 3 the loss of 30 exceeds the speed, which ends at 0 and doesn't turn
// round.
TEST_F(Physics, FlyersAndSwimmersLoseUpAndDownSpeedWithoutFalling) {
    const struct {
        entflags_t flag;
        int waterlevel;
        float speed, after;
    } cases[] = {
        {ENTFLAG_FLIES, 0, 50, 30},   {ENTFLAG_FLIES, 0, -200, -160}, {ENTFLAG_SWIMS, 3, 50, 20},
        {ENTFLAG_SWIMS, 2, 200, 160}, {ENTFLAG_SWIMS, 1, -40, -30},   {ENTFLAG_SWIMS, 3, 20, 0},
    };
    for (const auto& c : cases) {
        Start(SinglePlayer());
        edict_t* ent = Cube(MOVETYPE_STEP, {0, 0, 200}, {0, 0, c.speed});
        ent->flags |= c.flag;
        ent->waterlevel = c.waterlevel;
        Frames();
        EXPECT_NEAR(ent->velocity.z, c.after, 0.01) << c.speed << " " << c.waterlevel;
    }
}

TEST_F(Physics, OnlyTheDeadSlideOffALedgeWithoutFriction) {
    const struct {
        vec3_t origin;
        int health;
        float speed;
    } cases[] = {
        {{0, 0, 72}, 0, 40},
        {{128, 0, 72}, 1, 40},
        {{128, 0, 72}, 0, 100},
    };
    for (const auto& c : cases) {
        Start(SinglePlayer(), Room().Add(Slab("slab")));
        edict_t* ent = Cube(MOVETYPE_STEP, c.origin);
        ent->health = c.health;
        Frames();
        ASSERT_EQ(ent->groundentity, Named("slab"));
        ent->velocity = {100, 0, 0};
        Frames();
        EXPECT_NEAR(ent->velocity.x, c.speed, 0.01) << c.origin.x << " " << c.health;
    }
}

TEST_F(Physics, APusherCarriesAndTurnsItsRiders) {
    Start(SinglePlayer(), Room().Add(Slab("slab")));
    const edict_t* crate = Cube(MOVETYPE_TOSS, {0, 64, 73});
    edict_t* player = JoinAt({64, 0, 88.125f});
    Frames(3);
    const int16_t yaw = player->client->ps.pmove.delta_angles[YAW];

    edict_t* slab = Named("slab");
    slab->avelocity = {0, 90, 0};
    Frames(10);
    // Ten frames at 90 degrees a second make a quarter turn, which takes (64, 0) to (0, 64) and
    // (0, 64) to (-64, 0).
    EXPECT_TRUE(Near(player->s.origin, {0, 64, 88}, 1.5f));
    // The view turns with the slab: 90 degrees is 16384 of the 65536 steps in a circle. The cast
    // keeps the difference right if the angle wraps.
    EXPECT_NEAR(static_cast<int16_t>(player->client->ps.pmove.delta_angles[YAW] - yaw), 16384, 10);
    EXPECT_TRUE(Near(crate->s.origin, {-64, 0, 72}, 1));

    slab->avelocity = {};
    slab->velocity = {0, 0, 33};  // 3.3 a frame, which is rounded to 3.25
    Frames(10);
    // Moves are rounded to eighths of a unit, the precision of networked positions, so ten frames
    // give 32.5 and not 33.
    EXPECT_EQ(slab->s.origin, (vec3_t{0, 0, 32.5f}));
    EXPECT_NEAR(player->s.origin.z, 120.5, 0.3);
}

TEST_F(Physics, ABlockedTeamIsUndoneAndThinksLater) {
    Start(SinglePlayer(),
          Room().Add(Slab("master").At({400, 0, 0}).Key("team", "t")).Add(Slab("slave").Key("team", "t")));
    edict_t* master = Named("master");
    edict_t* slave = Named("slave");
    const edict_t* rider = Cube(MOVETYPE_TOSS, {400, 0, 73});
    edict_t* obstacle = Cube(MOVETYPE_TOSS, {0, 0, 9});
    Frames(2);

    master->velocity = {0, 0, 100};
    // A frame would lower the slave by 40, its underside from 48 to 8, into an obstacle whose top
    // is at 16. The master's part of the move, with its rider, must then be taken back too.
    slave->velocity = {0, 0, -400};
    slave->blocked = saved<count_blocks>;
    SetThink(master, saved<count_calls>, 0.1f);
    Frames(3);
    EXPECT_EQ(master->s.origin, (vec3_t{400, 0, 0}));
    EXPECT_EQ(slave->s.origin, vec3_origin);
    EXPECT_TRUE(Near(rider->s.origin, {400, 0, 72}));
    EXPECT_EQ(slave->dmg, 3);
    EXPECT_EQ(slave->enemy, obstacle);
    // The think was due in the first of the three frames, but a blocked team puts it off. It runs
    // in the first frame that moves freely.
    EXPECT_EQ(master->count, 0);

    G_FreeEdict(obstacle);
    Frames();
    EXPECT_EQ(master->count, 1);
}

TEST_F(Physics, MoreRidersThanAMoveCanUndoAreFatal) {
    Start(SinglePlayer().Set("maxentities", 2048), Room().Add(Slab("slab")));
    edict_t* slab = Named("slab");
    // Riders add up between calls, so the second call makes 1024. The slab takes an entry of its
    // own, which means 1023 riders just fill the table of 1024.
    const auto error_with_more = [&](int riders) {
        for (int i = 0; i < riders; i++) {
            edict_t* rider = Cube(MOVETYPE_TOSS, {0, 0, 73});
            // The riders share one spot, and this mask lets them overlap without blocking one
            // another.
            rider->clipmask = TRACEMASK_SOLID;
            SetGround(rider, slab);
        }
        return FatalErrorOf([&] { G_RunEntity(slab); });
    };
    slab->velocity = {10, 0, 0};
    EXPECT_EQ(error_with_more(1023), "");
    EXPECT_EQ(error_with_more(1), "pushed_p > &pushed[MAX_EDICTS], memory corrupted");
}

TEST_F(Physics, OnlyAPusherShovesWhatAStopperStopsFor) {
    for (const movetype_t movetype : {MOVETYPE_PUSH, MOVETYPE_STOP}) {
        Start(SinglePlayer(), Room().Add(Slab("slab")));
        // The cube's near face is at x 132, 4 units from the slab and within its move of 10. It
        // floats beside the slab and is no rider.
        const edict_t* ent = Cube(MOVETYPE_FLY, {140, 0, 56});
        Named("slab")->movetype = movetype;
        Named("slab")->velocity = {100, 0, 0};
        Frames();
        EXPECT_TRUE(Near(ent->s.origin, {movetype == MOVETYPE_PUSH ? 150.0f : 140.0f, 0, 56}));
        EXPECT_EQ(Named("slab")->s.origin.x, movetype == MOVETYPE_PUSH ? 10 : 0);
    }
}

}  // namespace
