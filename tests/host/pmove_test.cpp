/*
 * Runs the engine's player movement on small rooms and checks where the player ends, mostly to the
 * exact unit. Enter starts an engine with a room and resets the movement state; Move then applies
 * one command a number of times, and the state carries over from each call to the next. Most
 * distances follow from a few facts: the player is 16 wide to each side, his origin stands 24
 * above his feet, he runs 300 units a second, and a command lasts 100 ms unless stated.
 */
#include <random>

#include "tests/host/host_test.h"

namespace {

// The trace of pmove_t is a plain function pointer, so the lambda in Enter cannot capture the
// fixture and goes through this pointer.
const game_import_t* services = nullptr;

class Movement : public HostTest {
protected:
    void Enter(const Room& room, const vec3_t& origin = {0, 0, 24}) {
        Start(room);
        services = &import;
        // Assigning the whole structure clears flags, timers and angles left by an earlier room in
        // the same test.
        pm = {.s = {.origin = ToFixed(origin), .gravity = 800}, .pointcontents = import.pointcontents};
        pm.trace = [](const vec3_t& start, const vec3_t& mins, const vec3_t& maxs, const vec3_t& end) {
            return services->trace(start, &mins, &maxs, end, nullptr, TRACEMASK_PLAYER);
        };
    }

    // Returns the greatest height reached.
    float Move(int commands, const host::Input& input, uint8_t msec = 100) {
        // Starts with the present height, so a result equal to it means that he never rose, even
        // if he fell.
        float highest = Origin().z;
        // Angles that the input leaves out become 0.
        pm.cmd = {.msec = msec,
                  .angles = {AngleToShort(input.pitch.value_or(0)), AngleToShort(input.yaw.value_or(0))},
                  .forwardmove = static_cast<int16_t>(input.forward),
                  .sidemove = static_cast<int16_t>(input.side),
                  .upmove = static_cast<int16_t>(input.up)};
        for (int i = 0; i < commands; ++i) {
            import.Pmove(&pm);
            highest = std::max(highest, Origin().z);
        }
        return highest;
    }

    vec3_t Origin() const { return FromFixed(pm.s.origin); }
    vec3_t Velocity() const { return FromFixed(pm.s.velocity); }

    pmove_t pm{};
};

TEST_F(Movement, RunsWhereHeLooksAndBrakes) {
    Enter(Room());
    Move(10, {.forward = 400, .yaw = 90});
    // Ten commands make one second. The 400 asked for is cut to the running speed of 300.
    EXPECT_EQ(Origin(), (vec3_t{0, 300, 24}));
    EXPECT_EQ(pm.groundentity, Ent(0));
    Move(3, {});
    EXPECT_EQ(Origin(), (vec3_t{0, 316.75f, 24}));
    EXPECT_EQ(Velocity(), vec3_origin);

    // The command now has yaw 0, so the turn to 90 comes from the state alone. Facing along y, his
    // right side is x, and the pitch of 120 is held at 89.
    pm.s.delta_angles[YAW] = AngleToShort(90);
    Move(2, {.side = 200, .pitch = 120});
    EXPECT_EQ(Velocity(), (vec3_t{200, 0, 0}));
    EXPECT_EQ(pm.viewangles, (vec3_t{89, 90, 0}));
}

TEST_F(Movement, SlidesAlongAWallIntoTheCornerAndReportsWhatHeTouches) {
    Enter(Room().Box({100, -500, 0}, {120, 500, 200}));
    AddBox(5, {50, 300, 50}, {50, 16, 50});
    Move(40, {.forward = 400, .yaw = 45});
    // The wall's face at 100 less 16 gives 84. The box begins at 300 - 16 = 284, and less 16 again
    // gives 268.
    EXPECT_EQ(Origin(), (vec3_t{84, 268, 24}));
    // He pushes against the box all the time, yet it must be listed exactly once.
    EXPECT_EQ(std::count(pm.touchents, pm.touchents + pm.numtouch, Ent(5)), 1);
}

TEST_F(Movement, StepsUpEighteenUnitsAndNoMore) {
    Enter(Room().Box({100, -64, 0}, {900, 64, 18}));
    Move(10, {.forward = 400});
    // The height is 18 + 24, and the step has cost him no distance.
    EXPECT_TRUE(Near(Origin(), {300, 0, 42}, 0.5f));
    Enter(Room().Box({100, -64, 0}, {900, 64, 19}));
    Move(10, {.forward = 400});
    // One unit more makes it a wall, and he stops at 100 - 16.
    EXPECT_EQ(Origin(), (vec3_t{84, 0, 24}));
}

TEST_F(Movement, KeepsHisFeetOnStairsAndRamps) {
    Room stairs;
    for (float step = 0; step < 6; ++step) {
        stairs.Box({100 + 16 * step, -64, 0}, {900, 64, 16 + 16 * step});
    }
    // The ramp keeps what lies below z = (x - 100) / 2, so it reaches its top of 96 at x = 292.
    // The stairs reach the same height at x = 180, so both end at 96 + 24 = 120.
    for (const Room& room : {stairs, Room().Box({100, -64, 0}, {900, 64, 96}).Cut({-1, 0, 2}, -100)}) {
        Enter(room);
        for (int i = 0; i < 12; ++i) {
            // One command at a time, so that a single moment in the air would be noticed.
            Move(1, {.forward = 400});
            EXPECT_EQ(pm.groundentity, Ent(0));
        }
        EXPECT_TRUE(Near(Origin(), {360, 0, 120}, 2));
    }
    // Runs back down the ramp, the room that the loop used last.
    for (int i = 0; i < 12; ++i) {
        Move(1, {.forward = -400});
        EXPECT_EQ(pm.groundentity, Ent(0));
    }
    EXPECT_EQ(Origin().z, 24);
}

TEST_F(Movement, StandsOnAGentleSlopeAndSlidesOffASteepOne) {
    Enter(Room().Box({100, -64, 0}, {900, 64, 400}).Cut({-1, 0, 2}, -100), {200, 0, 200});
    Move(20, {});
    // The surface is z = (x - 100) / 2. His uphill edge at x = 216 rests on 58, which puts the
    // origin at 82, and he does not creep down in two seconds.
    EXPECT_TRUE(Near(Origin(), {200, 0, 82}, 0.2f));

    // This surface rises two units for each unit along x, so its normal points up by only 0.45,
    // against 0.89 for the gentle one.
    Enter(Room().Box({100, -64, 0}, {900, 64, 400}).Cut({-2, 0, 1}, -200), {200, 0, 300});
    Move(30, {});
    EXPECT_EQ(Origin().z, 24);
    // The greatest height stays 24: running at the slope does not lift him at all.
    EXPECT_EQ(Move(30, {.forward = 400}), 24);
    EXPECT_TRUE(Near(Origin(), {84, 0, 24}, 0.2f));
}

TEST_F(Movement, JumpsOncePerPressAndAsHighWithShortCommands) {
    for (const uint8_t msec : {100, 10}) {
        Enter(Room());
        // One second in either case, as 10 commands or as 100. He must also have landed by its
        // end, or the next line would see a height above 24.
        EXPECT_NEAR(Move(1000 / msec, {.up = 400}, msec), 69.5f, 0.6f);
        EXPECT_EQ(Move(5, {.up = 400}, msec), 24);
        // A single command without the jump counts as letting go of the key.
        Move(1, {}, msec);
        Move(1, {.up = 400}, msec);
        EXPECT_EQ(pm.groundentity, nullptr);
    }
}

TEST_F(Movement, FallsByTheStateGravityAndLandsAtOnce) {
    Enter(Room(), {0, 0, 400});
    Move(9, {});
    // Half of 800 times 0.9 squared is 324, and 400 - 324 = 76. Adding each command's final speed
    // instead would give 360 and a height of 40.
    EXPECT_EQ(Origin().z, 76);
    EXPECT_EQ(Velocity().z, -720);
    Move(1, {});
    // The tenth command would reach 0, below the floor, so he stops at 24 and loses his speed in
    // the same command.
    EXPECT_EQ(Origin().z, 24);
    EXPECT_EQ(Velocity().z, 0);
}

TEST_F(Movement, CrawlsUnderALintelAndRisesOnlyBeyondIt) {
    Enter(Room().Box({50, -64, 32}, {150, 64, 200}));
    // The lintel hangs at 32. Standing, his head is at 24 + 32 = 56; ducked it is at 24 + 4 = 28
    // and fits. He crawls 100 units in the second.
    Move(10, {.forward = 400, .up = -400});
    EXPECT_EQ(Origin(), (vec3_t{100, 0, 24}));
    // The duck key is released here, but he is still below the lintel and has no room to rise.
    Move(1, {});
    EXPECT_TRUE(pm.s.pm_flags & PMFLAG_DUCKED);
    EXPECT_EQ(pm.maxs.z, 4);
    EXPECT_EQ(pm.viewheight, -2);
    Move(10, {.forward = 400});
    EXPECT_FALSE(pm.s.pm_flags & PMFLAG_DUCKED);
    EXPECT_EQ(pm.maxs.z, 32);
    EXPECT_EQ(pm.viewheight, 22);
}

TEST_F(Movement, MeasuresTheDepthOfALiquid) {
    // His feet are at 0 and his eyes at 24 + 22 = 46, so only the depth of 64 covers the eyes. A
    // film of 1 does not count, and then no liquid type is reported either.
    for (const auto& [depth, level] : {std::pair{1.0f, 0}, {16.0f, 1}, {32.0f, 2}, {64.0f, 3}}) {
        Enter(Room().Box({-200, -200, 0}, {200, 200, depth}, "slime"));
        Move(1, {});
        EXPECT_EQ(pm.waterlevel, level);
        EXPECT_EQ(pm.watertype, level > 0 ? CONTBIT_SLIME : CONTBIT_NONE);
    }
}

TEST_F(Movement, SinksSlowlySwimsUpAndClimbsOut) {
    Enter(Room().Box({-900, -900, 0}, {200, 900, 192}, "water").Box({200, -900, 0}, {1024, 900, 200}), {0, 0, 100});
    Move(10, {});
    // Without input he sinks 40 units in a second, far less than a fall.
    EXPECT_EQ(Origin().z, 60);
    Move(5, {.forward = 400, .pitch = -89});
    EXPECT_NEAR(Origin().z, 130, 6);
    Move(30, {.forward = 400, .up = 400});
    Move(10, {});
    // The bank is at 200, 8 above the water, so standing on it means 224.
    EXPECT_EQ(Origin().z, 224);
    EXPECT_EQ(pm.waterlevel, 0);
}

TEST_F(Movement, ClimbsALadderHangsOnAndStepsOffAtTheTop) {
    // At x = 0 his front touches the ladder at 16.
    Enter(Room().Box({16, -32, 0}, {24, 32, 256}, "ladder").Box({24, -200, 0}, {1024, 200, 256}));
    Move(6, {.forward = 400});
    // Looking level and pressing forward climbs 200 units a second: 24 + 0.6 * 200 = 144.
    EXPECT_EQ(Origin(), (vec3_t{0, 0, 144}));
    Move(5, {});
    EXPECT_EQ(Origin().z, 144);
    Move(2, {.forward = 400, .pitch = 60});
    // Looking down turns the same key into a descent, 40 units in 0.2 seconds.
    EXPECT_EQ(Origin().z, 104);
    Move(15, {.forward = 400});
    EXPECT_EQ(Origin().z, 280);
    EXPECT_GT(Origin().x, 50);
}

TEST_F(Movement, ATeleportHoldsHimUntilItsTimeIsUp) {
    Enter(Room(), {0, 0, 100});
    pm.s.pm_flags = PMFLAG_TIME_TELEPORT;
    // The time is counted in steps of 8 ms, so 14 is 112 ms. Six commands of 16 ms use up 12 and
    // leave 2; the seventh uses these, ends the hold and already lets him fall.
    pm.s.pm_time = 14;
    Move(6, {.forward = 400}, 16);
    EXPECT_EQ(Origin(), (vec3_t{0, 0, 100}));
    Move(1, {.forward = 400}, 16);
    EXPECT_EQ(pm.s.pm_flags, PMFLAG_NONE);
    EXPECT_LT(Origin().z, 100);
}

TEST_F(Movement, TheOtherKindsFallStayOrFly) {
    const struct {
        pmtype_t type;
        vec3_t end;
    } cases[] = {{PM_DEAD, {0, 0, 24}}, {PM_GIB, {0, 0, 0}}, {PM_FREEZE, {0, 0, 100}}, {PM_SPECTATOR, {400, 0, 100}}};
    for (const auto& row : cases) {
        Enter(Room().Box({100, -500, 0}, {120, 500, 200}), {0, 0, 100});
        pm.s.pm_type = row.type;
        Move(10, {.forward = 400});
        EXPECT_EQ(Origin(), row.end) << row.type;
    }
}

TEST_F(Movement, NeverEndsInsideAnythingNorGetsCaught) {
    // A fixed seed, so that a failing round can be repeated.
    std::mt19937 random(1);
    const auto within = [&](float range) { return std::uniform_real_distribution(-range, range)(random); };
    Room room;
    for (int i = 0; i < 150; ++i) {
        const vec3_t centre = {within(1000), within(1000), 0};
        // The upward part runs from -0.5 to 1.5, so some of the cuts make overhangs as well as
        // slopes.
        const vec3_t normal = {within(1), within(1), 0.5f + within(1)};
        room.Box(centre - vec3_t{50, 50, 0}, centre + vec3_t{50, 50, 45 + within(40)});
        room.Cut(normal, DotProduct(normal, centre + vec3_t{0, 0, 4}));
    }
    Enter(room, {0, 0, 200});
    int standstills = 0;
    for (int round = 0; round < 3000; ++round) {
        const vec3_t before = Origin();
        // The cast drops the fraction, which leaves -1, 0 or 1: mostly plain running, with a duck
        // or a jump in between.
        const host::Input input = {.forward = 400, .up = static_cast<int>(within(1.3f)) * 400, .yaw = within(180)};
        for (int i = 0; i < 5; ++i) {
            Move(1, input, round % 2 ? 100 : 30);
            // A trace from the origin to itself tests only whether the present box is inside
            // something solid.
            ASSERT_FALSE(pm.trace(Origin(), pm.mins, pm.maxs, Origin()).startsolid) << round;
        }
        // Running into a corner for a while is allowed, since each round picks a new direction.
        // Ten rounds in a row without any net movement mean that he is stuck.
        standstills = Origin() == before ? standstills + 1 : 0;
        ASSERT_LT(standstills, 10) << host::ToText(Origin());
    }
}

}  // namespace
