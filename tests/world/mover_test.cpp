/*
 * Builds small rooms in code and checks frame by frame how lifts, trains, rotating brushes, timers
 * and conveyors move, carry, hurt and report bad keys. The helpers return entity descriptions; a
 * test adds its keys, Start brings the room to life, and edict pointers are fetched anew after
 * each Start. Use and the frame runners then drive the game, and the checks read edict fields,
 * sounds, temporary entities and console text. A frame lasts 0.1 second, so a speed of 100 is 10
 * units a frame and a wait of 2 is 20 frames; many expected numbers rest on that.
 */
#include "tests/world/world_test.h"

namespace {

// At rest its top is 8 above the floor.
Entity Plat(float height) {
    // The box is given in its raised position, where s.origin.z is 0, and the height key is how
    // far it sinks. With 140 the top goes from 148 down to 8 and the origin to -140.
    return Entity("func_plat").Box({-64, -64, height}, {64, 64, height + 8}).Key("height", height);
}

// The box has its low corner at the origin, so a train that has reached a path_corner has the same
// s.origin as the corner, and the tests can compare the two directly. A key set again by a test,
// such as target, replaces the one given here.
Entity Train() {
    return Entity("func_train").Box({0, 0, 0}, {64, 64, 8}).Key("target", "a");
}

// Without a next the target key is left out altogether, so the corner ends its path instead of
// pointing at a target that cannot be found.
Entity Corner(const std::string& name, const vec3_t& origin, const std::string& next = "") {
    Entity corner = Entity("path_corner").At(origin).Key("targetname", name);
    return next.empty() ? corner : corner.Key("target", next);
}

// The fixtures add nothing to WorldTest. They group the tests so that fixture and test name read
// as one sentence.
class Plats : public WorldTest {};
class Trains : public WorldTest {};
class Machines : public WorldTest {};

TEST_F(Plats, SpeedUpAndSlowDown) {
    const struct {
        float height;
        // Distance sunk in each frame. The steps of a case add up to its height, as
        // 5+10+15+15+10+5 is 60. Full speed is 20 a frame, and a drop of 4 is shorter than the
        // first step of 5, so it is done in one.
        std::vector<float> steps;
    } cases[] = {
        {140, {5, 10, 15, 20, 20, 20, 20, 15, 10, 5}},
        {60, {5, 10, 15, 15, 10, 5}},  // too short for full speed
        {4, {4}},
    };
    for (const auto& c : cases) {
        // A plat with a targetname starts raised and waits to be used; one without starts at the
        // bottom and rises when a player steps on it.
        Start(SinglePlayer(), Room().Add(Plat(c.height).Key("targetname", "plat")));
        edict_t* plat = Named("plat");
        Use(plat);
        // The first frame after the use moves nothing. It is run before measuring, or the list
        // would begin with a step of 0.
        Frames();
        std::vector<float> steps;
        // The limit of 20 steps ends the loop for a plat that does not arrive; the comparison
        // below then fails instead of the test hanging.
        while (plat->moveinfo.state == MOVESTATE_DOWN && steps.size() < 20) {
            const float before = plat->s.origin.z;
            Frames();
            steps.push_back(before - plat->s.origin.z);
        }
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(Plats, ArriveExactlyWhateverTheirProfile) {
    for (const float height : {1.0f, 37.0f, 101.0f, 333.0f}) {
        // Speed, accel and decel. The odd values do not divide the heights evenly, so the last
        // step has to be cut to the distance left. The row of zeros must still give a plat that
        // moves and arrives.
        for (const vec3_t& profile : {vec3_t{0, 0, 0}, {333, 17, 29}, {100, 7, 900}, {50, 900, 13}}) {
            Entity entity = Plat(height).Key("speed", profile.x).Key("accel", profile.y).Key("decel", profile.z);
            Start(SinglePlayer(), Room().Add(entity.Key("targetname", "plat")));
            Use(Named("plat"));
            FramesUntilState(Named("plat"), MOVESTATE_BOTTOM);
            // Compared without tolerance: a rounding error left over from the many steps would
            // show here.
            EXPECT_EQ(Named("plat")->s.origin.z, -height);
        }
    }
}

TEST_F(Plats, CarryAPlayerUpAndWaitUntilHeHasLeft) {
    Start(SinglePlayer(), Room().Add(Plat(140).Key("style", 3)));
    const edict_t* plat = The("func_plat");
    // A player's origin is 24 above his feet, so on the lowered plat, whose top is at 8, he stands
    // at 32. The extra 0.125 keeps him from starting inside the brush.
    edict_t* player = JoinAt({0, 0, 32.125f});
    FramesUntilState(plat, MOVESTATE_TOP);
    // Five seconds are far longer than the plat waits once it is left, so it would have gone down
    // by now if standing on it did not hold it up. Its top is then at 148, which puts the player
    // at 172.
    Frames(50);
    EXPECT_TRUE(Near(player->s.origin, {0, 0, 172}, 0.3f));
    EXPECT_THAT(SoundNames(plat), ElementsAre("ulk2world/elvstart.wav", "ulk2world/elvstop.wav"));

    // His last touch came before the last frame.
    Place(player, {300, 0, 24});
    EXPECT_EQ(FramesUntilState(plat, MOVESTATE_DOWN), 9);
}

// On a plat too narrow for the trigger's margin, only the middle line sends it up.
TEST_F(Plats, ThatAreNarrowRiseOnlyForTheirMiddle) {
    // A player is 32 wide. At x 20 he covers 4 to 36, so he still stands on the plat, which ends
    // at 16, but does not reach its middle line at 0.
    for (const auto& [x, rises] : {std::pair{0.0f, true}, {20.0f, false}}) {
        SCOPED_TRACE(x);
        Start(SinglePlayer(), Room().Add(Entity("func_plat").Box({-16, -64, 140}, {16, 64, 148}).Key("height", 140)));
        const edict_t* plat = The("func_plat");
        JoinAt({x, 0, 32.125f});
        Frames(20);
        EXPECT_EQ(plat->moveinfo.state != MOVESTATE_BOTTOM, rises);
    }
}

TEST_F(Plats, HurtAPlayerBeneathAndGoBackUp) {
    Start(SinglePlayer(), Room().Add(Plat(140).Key("targetname", "plat").Key("dmg", 7)));
    const edict_t* player = StandAt({0, 0, 24});
    Use(Named("plat"));
    // The plat started at the top, so this waits for its return after it met the player on the way
    // down.
    FramesUntilState(Named("plat"), MOVESTATE_TOP);
    // One hit of 7. A plat that kept pressing down would hit again and leave 86 or less.
    EXPECT_EQ(player->health, 93);
    EXPECT_EQ(Named("plat")->s.origin.z, 0);
}

TEST_F(Trains, PassCornersWithoutAWaitAndFireTheirPathTargets) {
    Start(SinglePlayer(), Room()
                              .Add(Train().Key("style", 1))
                              .Add(Corner("a", {0, 0, 0}, "b"))
                              .Add(Corner("b", {100, 0, 0}, "c").Key("pathtarget", "bell"))
                              .Add(Corner("c", {170, 70, 0}, "a").Key("wait", 2))
                              .Add(Bell()));
    const edict_t* train = The("func_train");
    const edict_t* rider = JoinAt({32, 32, 32.125f});
    // From a to b are 100 units at 10 a frame. The bell hangs on the pathtarget of b, so it rings
    // on arrival there, although the train goes on without a stop.
    EXPECT_EQ(FramesUntil([&] { return Rings() == 1; }), 10);
    // From b to c are about 99 units, which again take 10 frames, the last one a little shorter.
    // The looping sound ends because c has a wait.
    EXPECT_EQ(FramesUntil([&] { return train->s.sound == 0; }), 10);
    EXPECT_EQ(train->s.origin, (vec3_t{170, 70, 0}));
    // The rider has kept his place on the train: 170 + 32, 70 + 32, and 24 above its top at 8.
    EXPECT_TRUE(Near(rider->s.origin, {202, 102, 32}, 0.3f));
    EXPECT_EQ(TimesHeard("ulk3world/plats/train2.wav"), 3);  // two starts and one stop
    EXPECT_EQ(FramesUntil([&] { return train->s.sound != 0; }), 20);
}

TEST_F(Trains, ThatToggleStopAtAUseAndAtACornerWithoutEnd) {
    Start(SinglePlayer(), Room()
                              .Add(Train().Key("targetname", "train").Key("spawnflags", 2))
                              .Add(Corner("a", {0, 0, 0}, "b"))
                              .Add(Corner("b", {100, 0, 0}, "a").Key("wait", -1)));
    edict_t* train = Named("train");
    // Uses the train, runs the given frames and returns where it is. The frame after a start moves
    // nothing, so 4 frames bring it 30 units and 3 frames 20.
    const auto x_after_use = [&](int frames) {
        Use(train);
        Frames(frames);
        return train->s.origin.x;
    };
    EXPECT_EQ(x_after_use(4), 30);
    // This use came while the train was moving and stops it between the corners.
    EXPECT_EQ(x_after_use(20), 30);
    // The third use resumes the way to b. With a wait of -1 the train stays there, though 50
    // frames would be enough to go on to a.
    EXPECT_EQ(x_after_use(50), 100);
    // The use that ends the endless wait sends it back towards a: two moves of 10 from 100.
    EXPECT_EQ(x_after_use(3), 80);
}

TEST_F(Trains, StopWhereTheirPathIsFaulty) {
    // Spawnflag 1 makes a corner one that the train jumps to instead of travelling there.
    const auto jump = [](Entity corner) { return corner.Key("spawnflags", 1); };
    // In the first two rows only a jump can explain x 500, since 20 frames of travel cover at most
    // 200. The second row refuses a jump that follows a jump and leaves the train at b. The last
    // row has two corners at one spot that lead to each other, which would keep a train busy
    // without moving it.
    const struct {
        Entity b, c;
        float x;
        const char* notice;
    } cases[] = {
        {jump(Corner("b", {500, 0, 0})), Corner("c", {}), 500, ""},
        {jump(Corner("b", {500, 0, 0}, "c")), jump(Corner("c", {9, 0, 0}, "a")), 500,
         "connected teleport path_corners, see path_corner at (9 0 0)\n"},
        {Corner("b", {50, 0, 0}, "nowhere"), Corner("c", {}), 50, "train_next: bad target nowhere\n"},
        {Corner("b", {50, 0, 0}, "c"), Corner("c", {50, 0, 0}, "b"), 50, "has a ring of path_corners at one spot\n"},
    };
    for (const auto& c : cases) {
        Start(SinglePlayer(), Room().Add(Train()).Add(Corner("a", {}, "b")).Add(c.b).Add(c.c));
        Frames(20);
        EXPECT_EQ(The("func_train")->s.origin.x, c.x);
        // No think is pending, so the train has really stopped and is not just between two moves.
        EXPECT_EQ(The("func_train")->nextthink, 0);
        EXPECT_THAT(ConsoleText(), HasSubstr(c.notice));
    }
}

TEST_F(Trains, CrushTwiceASecondUnlessBlockingStopsThem) {
    // Spawnflag 4 makes the train stop at what blocks it without hurting it.
    for (const int spawnflags : {0, 4}) {
        Start(SinglePlayer(), Room()
                                  .Add(Train().Key("dmg", 10).Key("spawnflags", spawnflags))
                                  .Add(Corner("a", {0, 0, 100}, "b"))
                                  .Add(Corner("b", {0, 0, 0})));
        const edict_t* player = JoinAt({32, 32, 24});
        // Four moves take the train from 100 to 60. The player's head is at 56, so the next move
        // is blocked, and it stays blocked for the other 15 frames. Hits half a second apart fall
        // in the 1st, 6th and 11th of these: 3 times 10 leaves 70.
        Frames(4 + 15);
        EXPECT_EQ(The("func_train")->s.origin.z, 60);
        EXPECT_EQ(player->health, spawnflags ? 100 : 70);
    }
}

TEST_F(Trains, SpareTheItemsOfEarlierGenerationsOnlyOffTheHostsMaps) {
    // The style of the map and the style of the train are each enough to spare the item, as the
    // second and third rows show; in the first row neither does.
    const struct {
        int generation, style;
        bool spared;
    } cases[] = {{4, 0, false}, {2, 0, true}, {4, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Start(SinglePlayer(), Room()
                                  .Key("style", c.generation)
                                  .Add(Train().Key("style", c.style))
                                  .Add(Corner("a", {0, 0, 100}, "b"))
                                  .Add(Corner("b", {0, 0, 0}))
                                  .Add(Entity("item_ulk2_armorG").At({32, 32, 20})));
        const edict_t* item = The("item_ulk2_armorG");
        // The item stops being solid whether it is spared or destroyed, so this just finds the
        // moment it was hit. The explosion, and whether the item still exists five seconds later,
        // tell the two apart.
        FramesUntil([&] { return item->solid == SOLID_NOT; });
        EXPECT_EQ(TempEntities(TE_EXPLOSION1).empty(), c.spared);
        Frames(50);
        EXPECT_EQ(Count("item_ulk2_armorG"), c.spared);
    }
}

TEST_F(Trains, GoWhereAnElevatorCallSendsThemUnlessBusy) {
    // The relay's pathtarget names the corner to go to. Both relays use the same elevator, which
    // passes the order on to the train.
    const auto call = [](const std::string& corner) {
        return Entity("trigger_relay")
            .Key("targetname", "to_" + corner)
            .Key("target", "lift")
            .Key("pathtarget", corner);
    };
    Start(SinglePlayer(), Room()
                              .Add(Train().Key("targetname", "train"))
                              .Add(Entity("trigger_elevator").Key("targetname", "lift").Key("target", "train"))
                              .Add(Corner("a", {}))
                              .Add(Corner("b", {0, 0, 200}))
                              .Add(call("a"))
                              .Add(call("b")));
    Use(Named("to_b"));
    Frames(5);
    // The train is still on its way to b, so this call is dropped, neither obeyed nor kept for
    // later. Had it been obeyed, the train would be back at 0 after the 30 frames.
    Use(Named("to_a"));
    Frames(30);
    EXPECT_EQ(Named("train")->s.origin.z, 200);
    Use(Named("to_a"));
    Frames(30);
    EXPECT_EQ(Named("train")->s.origin.z, 0);
}

TEST_F(Trains, SayWhyTheyCannotBeSent) {
    // Both bases are const, and a case copies one with Entity(...) before it adds keys, so no key
    // leaks from one row into another.
    const Entity elevator = Entity("trigger_elevator").Key("targetname", "lift");
    const Entity call = Entity("trigger_relay").Key("targetname", "call").Key("target", "lift");
    const struct {
        Entity train, elevator, call;
        const char* notice;
    } cases[] = {
        {Train().Key("target", "nowhere"), Entity(elevator).Key("target", "train"), call,
         "train_find: target nowhere not found\n"},
        {Train(), Entity(elevator).Key("target", "nothing"), call, "trigger_elevator unable to find target nothing\n"},
        {Train(), Entity(elevator).Key("target", "train"), call, "elevator used with no pathtarget\n"},
        {Train(), Entity(elevator).Key("target", "train"), Entity(call).Key("pathtarget", "nowhere"),
         "elevator used with bad pathtarget: nowhere\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        Start(SinglePlayer(), Room()
                                  .Add(Entity(c.train).Key("targetname", "train"))
                                  .Add(c.elevator)
                                  .Add(c.call)
                                  .Add(Corner("a", {}, "b"))
                                  .Add(Corner("b", {0, 0, 200})));
        Use(Named("call"));
        Frames(10);
        // The path from a to b is intact, so a call that got through would have lifted the train
        // by now.
        EXPECT_EQ(Named("train")->s.origin.z, 0);
        EXPECT_THAT(ConsoleText(), HasSubstr(c.notice));
    }
}

// A corner removed while the train stands on its way there leaves it standing.
TEST_F(Trains, StayWhereTheyAreWhenTheirCornerIsGone) {
    Start(SinglePlayer(), Room()
                              .Add(Train().Key("targetname", "train").Key("spawnflags", 2))
                              .Add(Corner("a", {}, "b"))
                              .Add(Corner("b", {0, 0, 200})));
    edict_t* train = Named("train");
    Use(train);
    Frames(5);
    Use(train);
    const float z = train->s.origin.z;
    // Without this the checks below would also pass for a train that had not left its first
    // corner.
    ASSERT_GT(z, 0);
    G_FreeEdict(Named("b"));
    Use(train);
    Frames(10);
    EXPECT_EQ(train->s.origin.z, z);
    // The train moves in steps of 10, so z is a whole number and its int form matches the text of
    // the notice.
    EXPECT_THAT(ConsoleText(),
                HasSubstr("func_train at (0 0 " + std::to_string(int(z)) + ") has lost its path_corner\n"));
}

TEST_F(Machines, ARotatingBrushCarriesItsRiderUntilItIsSwitchedOff) {
    Start(SinglePlayer(), Room().Add(Entity("func_rotating").Box({-128, -128, 0}, {128, 128, 8}).Key("speed", 90)));
    // The disc's top is at 8, so a standing player has his origin at 32; he starts one unit above
    // it.
    const edict_t* rider = StandAt({100, 0, 33});
    edict_t* disc = The("func_rotating");
    Use(disc);
    Frames(10);
    Use(disc);
    Frames(10);
    // One second at 90 degrees a second. The ten frames after the second use must add nothing, or
    // the yaw would be near 180.
    EXPECT_TRUE(Near(disc->s.angles, {0, 90, 0}));
    // A quarter turn takes (100, 0) to (0, 100). The rider is moved in ten separate turns, hence
    // the wider tolerance.
    EXPECT_TRUE(Near(rider->s.origin, {0, 100, 32}, 1.5f));
}

TEST_F(Machines, ARotatingBrushHurtsAtATouchOnlyWithItsFlagAndWhileItSpins) {
    const struct {
        int spawnflags;
        // Spawnflag 1 starts the disc spinning and 16 lets its touch hurt; one without the other
        // does no harm.
        bool hurts;
    } cases[] = {{1, false}, {16, false}, {1 | 16, true}};
    for (const auto& c : cases) {
        const Entity disc = Entity("func_rotating").Box({-128, -128, 0}, {128, 128, 8});
        Start(SinglePlayer(), Room().Add(Entity(disc).Key("spawnflags", c.spawnflags)));
        const edict_t* rider = JoinAt({50, 0, 40});
        Frames(10);
        EXPECT_EQ(rider->health < 100, c.hurts) << c.spawnflags;
    }
}

TEST_F(Machines, ATimerFiresAtItsIntervalWhileItIsOn) {
    const Entity timer = Entity("func_timer").Key("target", "bell").Key("wait", 2);
    Start(SinglePlayer(), Room().Add(Entity(timer).Key("spawnflags", 1).Key("pausetime", 0.5)).Add(Bell()));
    EXPECT_EQ(FramesUntil([&] { return Rings() == 1; }), 33);
    // The pausetime delays the first firing alone, so from here the plain wait of 2 seconds
    // counts.
    EXPECT_EQ(FramesUntil([&] { return Rings() == 2; }), 20);
    Use(The("func_timer"));
    Frames(50);
    EXPECT_EQ(Rings(), 2);
    Use(The("func_timer"));
    // No frame has run since the use: without a delay, switching the timer on fires it at once.
    EXPECT_EQ(Rings(), 3);

    // Switched on with a delay, it waits that long before it first fires, and its targets wait that long again.
    Start(SinglePlayer(), Room().Add(Entity(timer).Key("delay", 1.5)).Add(Bell()));
    Use(The("func_timer"));
    EXPECT_EQ(Rings(), 0);
    // 15 frames for the timer's own delay and 15 for that of its targets. The later firings are
    // all put off by the same 15, so the rings stay 20 frames apart.
    EXPECT_EQ(FramesUntil([&] { return Rings() == 1; }), 30);
    EXPECT_EQ(FramesUntil([&] { return Rings() == 2; }), 20);

    Start(SinglePlayer(), Room().Add(Entity(timer).Key("random", 2)));
    // A random as large as the wait could bring the interval down to zero, so it is cut to one
    // frame below the wait: 2 - 0.1.
    EXPECT_FLOAT_EQ(The("func_timer")->random, 1.9f);
    EXPECT_THAT(ConsoleText(), HasSubstr("func_timer at (0 0 0) has random >= wait\n"));
}

TEST_F(Machines, OnlyAToggledConveyorStartsAgainAndOneThatStartedOnAtItsCount) {
    const struct {
        int spawnflags, count;
        // The speed before each use. Spawnflag 1 starts the conveyor on and 2 lets it be switched
        // on again and again. One that started on comes back at its count, so 50 gives 100, 0, 50,
        // 0, 50, and a count of 0 leaves it still.
        std::vector<float> speeds;
    } cases[] = {
        {0, 0, {0, 100, 0, 0}},    {1, 0, {100, 0, 0, 0}},       {1, 50, {100, 0, 0, 0}},
        {2, 0, {0, 100, 0, 100}},  {2, 50, {0, 100, 0, 100}},  // one that starts off keeps its own speed
        {3, 0, {100, 0, 0, 0, 0}}, {3, 50, {100, 0, 50, 0, 50}},
    };
    for (const auto& c : cases) {
        const Entity conveyor =
            Entity("func_conveyor").Box({}, {64, 64, 8}).Key("spawnflags", c.spawnflags).Key("count", c.count);
        Start(SinglePlayer(), Room().Add(conveyor));
        for (const float speed : c.speeds) {
            EXPECT_EQ(The("func_conveyor")->speed, speed) << c.spawnflags << " " << c.count;
            Use(The("func_conveyor"));
        }
    }
}

TEST_F(Machines, WhatAppearsOrKillsABoxTelefragsThePlayerInside) {
    for (const char* classname : {"func_killbox", "func_wall", "func_object", "func_explosive"}) {
        Start(SinglePlayer(), Room().Add(Entity(classname).Box({-64, -64, 0}, {64, 64, 64}).Key("spawnflags", 1)));
        const edict_t* player = StandAt({0, 0, 24});
        // The player can stand inside the box because nothing solid is there before the use.
        EXPECT_EQ(player->health, 100) << classname;
        Use(The(classname));
        EXPECT_LT(player->health, 0) << classname;
    }
}

}  // namespace
