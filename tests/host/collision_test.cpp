/*
 * Tests how the host answers the game's questions about space: traces, point contents, box queries
 * and the reading of brushes from map text. Each test starts a small room, sets entities into
 * numbered slots and compares results with positions worked out by hand, or in one test with a
 * plain sweep over all slots. Slot 0 is the world. An entity has to be linked before queries find
 * it, and linked again after it moves or turns.
 */
#include <gmock/gmock.h>

#include <random>

#include "host/sweep.h"
#include "tests/host/host_test.h"

namespace {

// Half the size of the test box, which is 32 units wide and centred on its origin.
constexpr vec3_t CUBE = {16, 16, 16};

class Collision : public HostTest {
protected:
    // Null bounds make the trace a point. A negative slot means that no entity is ignored.
    trace_t Ray(const vec3_t& from, const vec3_t& to, contents_t mask = TRACEMASK_SHOT, int ignore = -1) {
        return import.trace(from, nullptr, nullptr, to, ignore < 0 ? nullptr : Ent(ignore), mask);
    }
    trace_t Cube(const vec3_t& from, const vec3_t& to) {
        const vec3_t mins = -CUBE;
        return import.trace(from, &mins, &CUBE, to, nullptr, TRACEMASK_SHOT);
    }
    // The buffer is made as long as the limit passed to the query, then cut to the count that
    // comes back.
    std::vector<edict_t*> InBox(const vec3_t& mins, const vec3_t& maxs, areakind_t kind, int max = SLOTS) {
        std::vector<edict_t*> list(max);
        list.resize(import.BoxEdicts(mins, maxs, list.data(), max, kind));
        return list;
    }
};

TEST_F(Collision, ABoxStopsJustShortOfAWall) {
    Start(Room().Box({100, -50, 0}, {120, 50, 100}, "sky"));
    const trace_t hit = Cube({0, 0, 50}, {200, 0, 50});
    // The front of the box is 16 ahead of its centre, so it touches at x 84, and the trace stops
    // 1/32 before that. The plane is the wall's own, with distance -100, not one moved out by the
    // size of the box.
    EXPECT_EQ(hit.endpos, (vec3_t{83.96875f, 0, 50}));
    EXPECT_EQ(hit.plane.normal, (vec3_t{-1, 0, 0}));
    EXPECT_EQ(hit.plane.dist, -100);
    EXPECT_EQ(hit.contents, CONTBIT_SOLID);
    EXPECT_EQ(hit.surface->flags, SURFFLAG_SKY);
    EXPECT_EQ(hit.ent, Ent(0));
    EXPECT_FALSE(hit.startsolid);

    // Here the box reaches from y 50 to 82 and shares only the edge plane of the wall, which does
    // not count as a hit. A trace that hits nothing still names the world as its entity.
    const trace_t past = Cube({0, 66, 50}, {200, 66, 50});
    EXPECT_EQ(past.fraction, 1);
    EXPECT_EQ(past.endpos, (vec3_t{200, 66, 50}));
    EXPECT_EQ(past.ent, Ent(0));
}

// The two blocks meet at x 0 with their tops at 32, exactly where the bottom of the box is.
// Sliding across must not catch on the side of the second block, coming down must report the
// floor, and a ray running in the seam itself must stop at y -64.
TEST_F(Collision, SeamsNeitherCatchABoxNorLetARayThrough) {
    Start(Room().Box({-200, -64, 0}, {0, 64, 32}).Box({0, -64, 0}, {200, 64, 32}));
    const trace_t slide = Cube({-100, 0, 48}, {100, 0, 48});
    EXPECT_EQ(slide.fraction, 1);
    EXPECT_FALSE(slide.startsolid);
    EXPECT_EQ(Cube({-16, 0, 48}, {100, 0, 47}).plane.normal, (vec3_t{0, 0, 1}));
    EXPECT_TRUE(Near(Ray({0, -200, 16}, {0, 200, 16}).endpos, {0, -64, 16}));
}

TEST_F(Collision, TellsLeavingASolidFromStayingInIt) {
    Start(Room().Box({-50, -50, 0}, {50, 50, 100}));
    AddBox(5, {300, 0, 50}, CUBE);
    // The same rules must hold for a world brush, slot 0, and for an entity, slot 5. A move of 200
    // gets out and runs its full length with only startsolid set. A move of 10 stays inside, so
    // allsolid is set too and the end is the starting point.
    for (const auto& [x, slot] : {std::pair{0.0f, 0}, {300.0f, 5}}) {
        const trace_t leaving = Cube({x, 0, 50}, {x, 200, 50});
        EXPECT_TRUE(leaving.startsolid && !leaving.allsolid);
        EXPECT_EQ(leaving.fraction, 1);
        EXPECT_EQ(leaving.ent, Ent(slot));

        const trace_t staying = Cube({x, 0, 50}, {x, 10, 50});
        EXPECT_TRUE(staying.startsolid && staying.allsolid);
        EXPECT_EQ(staying.endpos, (vec3_t{x, 0, 50}));
        EXPECT_EQ(staying.ent, Ent(slot));
    }
    // The room's wall is at y 1024, less 16 for the box. Starting in a solid does not switch off
    // later hits.
    EXPECT_TRUE(Near(Cube({0, 0, 50}, {0, 2000, 50}).endpos, {0, 1008, 50})) << "the next wall still stops it";
}

// Two walls in the open: the bounds of the world run from -200 to 200, -50 to 50 and 0 to 100.
TEST_F(Collision, BeyondTheBoundsOfTheWorldsBrushesAllIsSolid) {
    // No brush stands where these traces end. The ray stops 1/32 before y 50, the box at 100 - 16
    // - 1/32 = 83.96875, and the ray that starts in a wall passes out of it and stops at the far
    // bound. The normals point back inside.
    Start(Room::Empty().Box({-200, -50, 0}, {-100, 50, 100}).Box({100, -50, 0}, {200, 50, 100}));
    const struct {
        const char* what;
        vec3_t from, to, extent, endpos, normal;
        bool startsolid;
    } leaving[] = {
        {"a ray by a side", {0, 0, 50}, {0, 500, 50}, {}, {0, 49.96875f, 50}, {0, -1, 0}, false},
        {"a box by the top", {0, 0, 50}, {0, 0, 500}, CUBE, {0, 0, 83.96875f}, {0, 0, -1}, false},
        {"a ray out of a wall", {-150, 0, 50}, {-500, 0, 50}, {}, {-199.96875f, 0, 50}, {1, 0, 0}, true},
    };
    for (const auto& c : leaving) {
        SCOPED_TRACE(c.what);
        const vec3_t mins = -c.extent;
        const trace_t trace = import.trace(c.from, &mins, &c.extent, c.to, nullptr, TRACEMASK_SHOT);
        EXPECT_EQ(trace.endpos, c.endpos);
        EXPECT_EQ(trace.plane.normal, c.normal);
        EXPECT_EQ(trace.startsolid, c.startsolid);
        EXPECT_FALSE(trace.allsolid);
        EXPECT_EQ(trace.contents, CONTBIT_SOLID);
        // This has to stop the test, since the next line reads through the pointer.
        ASSERT_NE(trace.surface, nullptr);
        EXPECT_STREQ(trace.surface->name, "plain");
        EXPECT_EQ(trace.ent, Ent(0));
    }
    // Nothing comes back in from out there, and a box that pokes out is out.
    for (const trace_t& beyond : {Ray({0, 500, 50}, {0, 0, 50}), Cube({0, 40, 50}, {0, 0, 50})}) {
        // The box at y 40 reaches to 56, past the bound at 50, so it counts as outside though its
        // centre is not.
        EXPECT_TRUE(beyond.startsolid && beyond.allsolid);
        EXPECT_EQ(beyond.fraction, 0);
        EXPECT_EQ(beyond.contents, CONTBIT_SOLID);
        EXPECT_EQ(beyond.ent, Ent(0));
    }
    EXPECT_EQ(Ray({-90, 0, 50}, {90, 0, 50}).fraction, 1) << "between the walls is still inside";
    // The outside is CONTBIT_SOLID only, so a mask without that bit passes through it and does not
    // start in a solid.
    EXPECT_EQ(Ray({0, 0, 50}, {0, 500, 50}, TRACEMASK_LIQUID).fraction, 1);
    EXPECT_FALSE(Ray({0, 500, 50}, {0, 0, 50}, TRACEMASK_LIQUID).startsolid);

    EXPECT_EQ(import.pointcontents({0, 0, 50}), CONTBIT_NONE);
    EXPECT_EQ(import.pointcontents({0, 60, 50}), CONTBIT_SOLID);
    EXPECT_EQ(import.pointcontents({0, 0, 101}), CONTBIT_SOLID);
    EXPECT_EQ(import.pointcontents({-201, 0, 50}), CONTBIT_SOLID);

    Start(Room::Empty());
    EXPECT_EQ(Ray({0, 0, 0}, {60000, 0, 0}).fraction, 1) << "a world without brushes has no outside";
    EXPECT_EQ(import.pointcontents({60000, 0, 0}), CONTBIT_NONE);
}

// Each row gives one mask that the material stops and one that goes through it, with the
// material's exact contents.
TEST_F(Collision, EachMaterialHasItsContents) {
    const struct {
        const char* words;
        contents_t contents, stops, passes;
    } cases[] = {
        {"water", CONTBIT_WATER, TRACEMASK_LIQUID, TRACEMASK_RAIL},
        {"slime", CONTBIT_SLIME, TRACEMASK_OPAQUE, TRACEMASK_SHOT},
        {"lava", CONTBIT_LAVA, TRACEMASK_OPAQUE, TRACEMASK_PLAYER},
        {"window", CONTBIT_WINDOW, TRACEMASK_SHOT, TRACEMASK_OPAQUE},
        {"clip", CONTBIT_PLAYER_CLIP | CONTBIT_MONSTER_CLIP, TRACEMASK_MONSTER, TRACEMASK_SHOT},
        {"ladder", CONTBIT_SOLID | CONTBIT_LADDER | CONTBIT_DETAIL, TRACEMASK_SOLID, TRACEMASK_LIQUID},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.words);
        Start(Room().Box({100, -50, 0}, {120, 50, 100}, row.words));
        // A point on the lower face, z 0, is inside; one on the upper face, z 100, is already
        // outside.
        EXPECT_EQ(import.pointcontents({110, 0, 0}), row.contents);
        EXPECT_EQ(import.pointcontents({110, 0, 100}), CONTBIT_NONE);
        EXPECT_EQ(Ray({0, 0, 50}, {200, 0, 50}, row.stops).contents, row.contents);
        EXPECT_EQ(Ray({0, 0, 50}, {200, 0, 50}, row.passes).fraction, 1);
    }
}

TEST_F(Collision, ACutMakesARampAsHighAsWhatIsLeft) {
    // The cut keeps the part where -x + 2z is at most -200, so the ramp rises from 0 at x 200 to
    // 64 at x 328. At x 264 its height is (264 - 200) / 2 = 32.
    Start(Room().Box({200, -64, 0}, {328, 64, 400}).Cut({-1, 0, 2}, -200));
    const trace_t down = Ray({264, 0, 200}, {264, 0, 0});
    EXPECT_TRUE(Near(down.endpos, {264, 0, 32}));
    EXPECT_TRUE(Near(down.plane.normal, {-0.447f, 0, 0.894f}, 0.001f));
    // The box rests on its uphill edge at x 280, where the ramp is 40 high, and 16 more gives 56.
    EXPECT_TRUE(Near(Cube({264, 0, 200}, {264, 0, 0}).endpos, {264, 0, 56}));
    // The crest is 64 high, so the box rests at 80. The slope carried on to the box's edge at x
    // 356 would have held it at 94.
    EXPECT_TRUE(Near(Cube({340, 0, 200}, {340, 0, 0}).endpos, {340, 0, 80})) << "on the crest, not on air above it";
    EXPECT_EQ(import.pointcontents({264, 0, 31}), CONTBIT_SOLID);
    EXPECT_EQ(import.pointcontents({264, 0, 33}), CONTBIT_NONE);
}

TEST_F(Collision, BrushModelsMoveAndTurn) {
    Start(Room().Add(Entity("func_door").Box({0, -8, 0}, {128, 8, 64})));
    edict_shared_t& door = AddModel(5, "*1", {100, 100, 0});
    EXPECT_EQ(door.size, (vec3_t{128, 16, 64}));
    // Linking widens the bounds by 1 on each side: 100 - 8 - 1 = 91 in y. The ray still meets the
    // door itself at 92.
    EXPECT_EQ(door.absmin, (vec3_t{99, 91, -1}));
    EXPECT_TRUE(Near(Ray({200, 0, 32}, {200, 200, 32}).endpos, {200, 92, 32}));

    // Turned by 90 degrees the door covers x 92 to 108 and y 100 to 228. Its bounds follow only
    // when it is linked again. The ray at x 200 now passes, and the box stops at 92 - 16 = 76.
    door.s.angles[YAW] = 90;
    import.linkentity(Ent(5));
    EXPECT_TRUE(Near(door.absmax, {109, 229, 65}));
    EXPECT_EQ(Ray({200, 0, 32}, {200, 200, 32}).fraction, 1);
    const trace_t hit = Cube({0, 200, 32}, {200, 200, 32});
    EXPECT_EQ(hit.ent, Ent(5));
    EXPECT_TRUE(Near(hit.endpos, {76, 200, 32}));
    EXPECT_TRUE(Near(hit.plane.normal, {-1, 0, 0}, 0.001f));
    EXPECT_EQ(import.pointcontents({100, 200, 32}), CONTBIT_SOLID);

    // The corner that reaches furthest is at (128 + 8) / sqrt(2) = 96.17 from the hinge.
    door.s.angles[YAW] = 45;
    import.linkentity(Ent(5));
    // The corner is at x 196.17 and y 184.85, within the width of the box, so the box stops about
    // 16 before it.
    EXPECT_TRUE(Near(Cube({400, 185, 32}, {0, 185, 32}).endpos, {212.2f, 185, 32}));
    // The box covers x 134 to 166 and meets the slanted side at its left edge, where y is 122.69.
    // Less 16 and the small gap, that leaves 106.65.
    EXPECT_TRUE(Near(Cube({150, 0, 32}, {150, 200, 32}).endpos, {150, 106.65f, 32}));

    // A model the map does not have gets an empty size.
    EXPECT_EQ(AddModel(6, "*9").size, vec3_origin);
}

TEST_F(Collision, BoxEntitiesBlockByKindAndOwner) {
    Start();
    edict_shared_t& box = AddBox(5, {100, 0, 50}, CUBE);
    edict_shared_t& shot = AddBox(6, {0, 300, 50}, {});
    // The ignored slot plays the part of the entity that is tracing.
    const auto hits = [&](contents_t mask, int ignore) {
        return Ray({0, 0, 50}, {200, 0, 50}, mask, ignore).ent == Ent(5);
    };

    EXPECT_TRUE(hits(TRACEMASK_PLAYER, 6));
    EXPECT_EQ(import.pointcontents({100, 0, 50}), CONTBIT_MONSTER);
    // The box counts as CONTBIT_MONSTER, which this mask does not include.
    EXPECT_FALSE(hits(TRACEMASK_SOLID, 6));
    EXPECT_FALSE(hits(TRACEMASK_PLAYER, 5));
    // Ownership works in both directions: the tracer passes through its owner, and below through
    // what it owns.
    shot.owner = Ent(5);
    EXPECT_FALSE(hits(TRACEMASK_PLAYER, 6));
    shot.owner = nullptr;
    box.owner = Ent(6);
    EXPECT_FALSE(hits(TRACEMASK_PLAYER, 6));

    box.svflags = SVFLAG_CORPSE_CLIP;
    // As a corpse the box no longer stops a player's trace but still stops a shot. Nothing is
    // ignored here, so the owner set above plays no part.
    EXPECT_FALSE(hits(TRACEMASK_PLAYER, -1));
    EXPECT_TRUE(hits(TRACEMASK_SHOT, -1));

    EXPECT_NE(box.area.prev, nullptr);
    import.unlinkentity(Ent(5));
    // A null prev marks an entity that is not linked. Unlinking leaves the link count at 1.
    EXPECT_EQ(box.area.prev, nullptr);
    EXPECT_FALSE(hits(TRACEMASK_SHOT, -1));
    EXPECT_EQ(box.linkcount, 1);
}

TEST_F(Collision, BoxEdictsAnswersByKindInSlotOrder) {
    Start();
    AddBox(9, {0, 0, 50}, CUBE, SOLID_TRIGGER);
    AddBox(4, {0, 0, 50}, {900, 900, 16}, SOLID_TRIGGER);
    // This box starts at x 11 and its widened bounds at 10, which touches the query and counts.
    // The next one, a unit further, misses.
    AddBox(7, {27, 0, 50}, CUBE, SOLID_TRIGGER);
    AddBox(8, {28, 0, 50}, CUBE, SOLID_TRIGGER);
    AddBox(5, {0, 0, 50}, CUBE);
    AddBox(6, {0, 0, 50}, CUBE, SOLID_NOT);
    const vec3_t mins = {-10, -10, 40}, maxs = {10, 10, 60};
    EXPECT_THAT(InBox(mins, maxs, AREAKIND_TRIGGERS), testing::ElementsAre(Ent(4), Ent(7), Ent(9)));
    // The limit keeps the lowest slots, not the first ones linked.
    EXPECT_THAT(InBox(mins, maxs, AREAKIND_TRIGGERS, 2), testing::ElementsAre(Ent(4), Ent(7)));
    EXPECT_THAT(InBox(mins, maxs, AREAKIND_SOLID), testing::ElementsAre(Ent(5)));

    engine->ChangeLevel("room");
    // The record looks like a live trigger at the origin but was not linked after the level
    // change, so it must not be found.
    records[9] = {.inuse = true, .solid = SOLID_TRIGGER};
    EXPECT_THAT(InBox({-99, -99, -99}, {99, 99, 99}, AREAKIND_TRIGGERS), testing::IsEmpty());
}

// Compares the trace with a plain sweep that clips against every slot in turn. Any entity the
// faster search overlooks shows up as a different entity or fraction.
TEST_F(Collision, TheBroadPhaseMissesNothing) {
    Start(Room::Empty());
    std::mt19937 random(1);
    const auto within = [&](float range) { return std::uniform_real_distribution(-range, range)(random); };
    const auto somewhere = [&] { return vec3_t{within(5000), within(5000), within(60)}; };
    const auto scatter = [&](int slot) {
        // One slot in a hundred is up to 1500 wide each way and flat, one in ten up to 250, and
        // the rest stay small, so very different sizes are searched together.
        const float size = slot % 100 == 0 ? 1500 : slot % 10 == 0 ? 250 : 60;
        AddBox(slot, somewhere(), {std::abs(within(size)), std::abs(within(size)), slot % 100 == 0 ? 1.0f : 40.0f});
    };
    for (int slot = 1; slot < SLOTS; ++slot) {
        scatter(slot);
    }
    int hits = 0;
    for (int round = 0; round < 2000; ++round) {
        // One entity moves before each trace, so the search also has to follow changes. Slot 0 is
        // left out, being the world.
        scatter(1 + round % (SLOTS - 1));
        const vec3_t from = somewhere();
        // Odd rounds cross the whole field; even ones go at most 250 units along x and y.
        const vec3_t to = round % 2 ? somewhere() : from + somewhere() * 0.05f;
        host::Sweep expected(from, {-CUBE, CUBE}, to);
        for (int slot = 1; slot < SLOTS; ++slot) {
            const edict_shared_t& ent = records[slot];
            expected.Clip({ent.s.origin + ent.mins, ent.s.origin + ent.maxs}, CONTBIT_MONSTER, slot);
        }
        const trace_t trace = Cube(from, to);
        ASSERT_EQ(trace.ent, Ent(expected.Slot())) << round;
        ASSERT_EQ(trace.fraction, expected.Result().fraction) << round;
        hits += trace.fraction < 1;
    }
    // Enough traces must hit something, or agreement between the two would mean little.
    EXPECT_GT(hits, 500);
}

TEST_F(Collision, UnsoundBrushesAreRefusedAndBrokenTextIsLeftToTheModule) {
    // In turn: too few numbers, a top below its bottom, a value that is no number, one out of
    // range, and an unknown material.
    for (const char* box : {"0 0 0 8 8", "0 0 0 8 -8 8", "0 0 0 8 8 nan", "0 0 0 8 8 1e9", "0 0 0 8 8 8 jelly"}) {
        Start(Room().Key("_box", box));
        EXPECT_EQ(engine->FailureText(), host::Format("dyx/maps/room.map: bad _box \"%s\"", box));
    }
    // In turn: a normal without length, a missing distance, and a plane that would leave nothing
    // of the box, since z -1 is below its bottom.
    for (const char* cut : {"0 0 0 1", "0 0 1", "0 0 1 -1"}) {
        Start(Room().Box({0, 0, 0}, {8, 8, 8}).Key("_cut", cut));
        EXPECT_EQ(engine->FailureText(), host::Format("dyx/maps/room.map: bad _cut \"%s\"", cut));
    }
    // Broken text is not reported as an error by the geometry reader.
    for (const char* text : {"", "word", "{ \"key\" }", "{ \"key", "{ } {"}) {
        EXPECT_EQ(host::ReadGeometry(text).error, "") << text;
    }
    // Braces inside comments are skipped, so the one real block gives a single brush.
    EXPECT_EQ(host::ReadGeometry("// {\n{ // one\n\"_box\" \"0 0 0 1 1 1\" }").world.size(), 1u);
}

}  // namespace
