/*
 * Checks map objects in small rooms built in code: walls, breakables, barrels, traps, animated
 * models, and the corners and combat points that lead monsters. A test describes entities, starts
 * a room with them, sets them off with Use, Hurt or a player's input, and runs frames until
 * something happens. What came of it is read from edict fields, counts of entities and models,
 * temporary entities, sounds and the console. Counts of chunks are taken before more frames run,
 * and delays are in frames of 0.1 second.
 */
#include "core/g_cvars.h"
#include "tests/world/world_test.h"

namespace {

constexpr char BIG_CHUNK[] = "models/objects/debris1/tris.md2";
constexpr char SMALL_CHUNK[] = "models/objects/debris2/tris.md2";
constexpr char CORNER_CHUNK[] = "models/objects/debris3/tris.md2";

// A cube of 64 that hangs 100 above the floor, leaving room for a standing player, whose head is
// at 56, beneath it.
Entity Block(const std::string& classname) {
    return Entity(classname).Box({-32, -32, 100}, {32, 32, 164});
}

// Takes no next corner, unlike the helper of the same name in mover_test.cpp; the unnamed
// namespaces keep the two apart. Tests add the target key themselves.
Entity Corner(const std::string& name, const vec3_t& origin) {
    return Entity("path_corner").At(origin).Key("targetname", name);
}

class Objects : public WorldTest {};
class Barrels : public WorldTest {};
class Traps : public WorldTest {};
class Paths : public WorldTest {};

TEST_F(Objects, AWallComesAndGoesByItsFlags) {
    const struct {
        int spawnflags;
        // Without flags a use changes nothing. With 1 the wall is missing until its first use and
        // then stays, with 2 it starts missing and changes at each use, and with 4 it starts
        // present and does the same.
        std::vector<bool> solid;  // before each use
    } cases[] = {{0, {true, true}}, {1, {false, true, true}}, {2, {false, true, false}}, {4, {true, false, true}}};
    for (const auto& c : cases) {
        Start(SinglePlayer(), Room().Add(Block("func_wall").Key("spawnflags", c.spawnflags)));
        for (const bool solid : c.solid) {
            // The point is the middle of the block. Solidity and visibility are checked together,
            // since a wall must not be solid while unseen or seen while passable.
            EXPECT_EQ(gi.pointcontents({0, 0, 132}) == CONTBIT_SOLID, solid) << c.spawnflags;
            EXPECT_EQ(!(The("func_wall")->svflags & SVFLAG_NOT_SENT), solid);
            Use(The("func_wall"));
        }
    }
}

TEST_F(Objects, AFallingBlockCrushesWhatItLandsOn) {
    Start(SinglePlayer(), Room().Add(Block("func_object").Key("dmg", 30)));
    const edict_t* player = JoinAt({0, 0, 24});
    FramesUntil([&] { return The("func_object")->groundentity; });
    // Landing costs the dmg once, 100 - 30. A block that hurt him again while resting there would
    // leave less.
    EXPECT_EQ(player->health, 70);
}

TEST_F(Objects, ABreakableThrowsChunksByItsMass) {
    // A mass of 0 still yields 3 small chunks, so it does not mean a block without any. The
    // explosion depends on dmg alone, while the target is fired in both cases.
    const struct { int mass, dmg, big, small; } cases[] = {{0, 0, 0, 3}, {1000, 50, 8, 16}};
    for (const auto& c : cases) {
        Entity block = Block("func_explosive").Key("mass", c.mass).Key("dmg", c.dmg).Key("target", "bell");
        Start(SinglePlayer(), Room().Add(block).Add(Bell()));
        Hurt(The("func_explosive"), 100);
        EXPECT_EQ(CountModel(BIG_CHUNK), c.big);
        EXPECT_EQ(CountModel(SMALL_CHUNK), c.small);
        EXPECT_EQ(TempEntities(TE_EXPLOSION1).size(), c.dmg ? 1u : 0u);
        EXPECT_EQ(Rings(), 1);
        Frames(30);
        EXPECT_EQ(Count("func_explosive"), 0);
    }
}

TEST_F(Objects, BreakablesThatUseEachOtherBreakOnce) {
    Start(SinglePlayer(), Room()
                              .Add(Block("func_explosive").Key("targetname", "a").Key("target", "b"))
                              .Add(Block("func_explosive").Key("targetname", "b").Key("target", "a")));
    // Breaking a uses b, and breaking b uses a again while a is still at it. A block that did not
    // ignore this second use would break again without end.
    Use(Named("a"));
    // Two blocks with 3 small chunks each.
    EXPECT_EQ(CountModel(SMALL_CHUNK), 6);
}

TEST_F(Objects, AnimationsKeepToTheirFrames) {
    const struct {
        const char* classname;
        int first, last;
        bool loops;
    } cases[] = {
        {"misc_ulk3_large_flame", 6, 16, true}, {"misc_ulk3_torch", 0, 5, true},
        {"misc_ulk2_bigtorch", 0, 4, true},     {"misc_ulk2_barrel", 0, 7, true},
        {"misc_ctf_banner", 0, 15, true},       {"misc_eastertank", 254, 292, true},
        {"misc_satellite_dish", 0, 38, false},  {"monster_commander_body", 0, 24, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.classname);
        Start(SinglePlayer(), Room().Add(Entity(c.classname).At({0, 0, 24})));
        edict_t* ent = The(c.classname);
        Use(ent);
        // Once at its first frame, the model must advance one frame per game frame: the large
        // flame goes from 6 to 16 in 10. The frame after that tells a loop, which is back at 6,
        // from an animation that holds its last picture.
        FramesUntil([&] { return ent->s.frame == c.first; });
        EXPECT_EQ(FramesUntil([&] { return ent->s.frame == c.last; }), c.last - c.first);
        Frames();
        EXPECT_EQ(ent->s.frame, c.loops ? c.first : c.last);
    }
}

TEST_F(Objects, ADeadSoldierBurstsOnlyBelowMinusEighty) {
    Start(SinglePlayer(), Room().Add(Entity("misc_deadsoldier").At({0, 0, 1}).Key("spawnflags", 8 | 32)));
    edict_t* body = The("misc_deadsoldier");
    EXPECT_EQ(body->s.frame, 3);
    // The body starts with a health of 0, so this brings it to exactly -80, which is not yet below
    // the limit. One more point makes it -81 and it bursts.
    Hurt(body, 80);
    EXPECT_FALSE(Heard("misc/udeath.wav"));
    Hurt(body, 1);
    EXPECT_TRUE(Heard("misc/udeath.wav"));
    EXPECT_EQ(CountModel("models/objects/gibs/sm_meat/tris.md2"), 4);
}

TEST_F(Objects, ABombLeavesWithTheSpeedOfItsShip) {
    Start(SinglePlayer(), Room()
                              .Add(Entity("misc_viper").Key("targetname", "go").Key("target", "a"))
                              .Add(Corner("a", {-500, 0, 400}).Key("target", "b"))
                              .Add(Corner("b", {500, 0, 400}))
                              .Add(Entity("misc_viper_bomb").At({0, 0, 400}).Key("target", "bell"))
                              .Add(Bell()));
    // The ship has to be under way before the bomb is let go, since at rest it has no speed to
    // pass on.
    Use(The("misc_viper"));
    EXPECT_FALSE(The("misc_viper")->svflags & SVFLAG_NOT_SENT);
    Use(The("misc_viper_bomb"));
    FramesUntil([&] { return Rings() == 1; });
    ASSERT_EQ(TempEntities(TE_EXPLOSION2).size(), 1u);
    // A fall of 400 units at a gravity of 800 takes about a second, so the bomb has kept a speed
    // of nearly 300. Without it, it would hit the floor straight below, at x 0.
    EXPECT_NEAR(TempEntities(TE_EXPLOSION2)[0].origin.x, 290, 20);
}

TEST_F(Barrels, ABoxCanBePushedAndGoesOffTwoFramesAfterItsDeath) {
    Start(SinglePlayer(), Room().Add(Entity("misc_explobox").At({60, 0, 1})));
    edict_t* box = The("misc_explobox");
    edict_t* player = StandAt({0, 0, 24});
    // The input stays in force, so the player walks up to the box and keeps pushing; he is still
    // against it when it goes off.
    Input(player, {.forward = 400});
    FramesUntil([&] { return box->s.origin.x > 65; });

    Hurt(box, 10);
    // The delay lets a box die by another's blast without exploding inside that same call.
    EXPECT_EQ(FramesUntil([&] { return !TempEntities(TE_EXPLOSION2).empty(); }), 2);
    EXPECT_LT(player->health, 0);
    EXPECT_EQ(CountModel(BIG_CHUNK), 2);
    EXPECT_EQ(CountModel(CORNER_CHUNK), 4);
    EXPECT_EQ(CountModel(SMALL_CHUNK), 8);
}

TEST_F(Barrels, ABoxIsAGeneration2BarrelUnderAForcedZodiz) {
    const Room room = Room().Add(Entity("misc_explobox").At({0, 0, 17}));
    // The same room is started in both modes: single player turns the box into the other barrel,
    // deathmatch leaves it out.
    Start(SinglePlayer().With("dyxflags", DYXFLAG_FORCE_ZODIZ), room);
    EXPECT_EQ(CountModel("models/objects/ulk2barrel/tris.md2"), 1);
    Hurt(The("misc_explobox"), 20);
    EXPECT_EQ(CountModel(SMALL_CHUNK), 8);
    EXPECT_EQ(FramesUntil([&] { return Count("misc_explobox") == 0; }), 3);

    Start(Deathmatch().With("dyxflags", DYXFLAG_FORCE_ZODIZ), room);
    EXPECT_EQ(Count("misc_explobox"), 0);
}

TEST_F(Barrels, ComeBackInDeathmatchWhenTheirPlaceIsFree) {
    Start(Deathmatch(), Room().Add(Entity("misc_ulk2_barrel").At({0, 0, 16})));
    edict_t* barrel = The("misc_ulk2_barrel");
    Hurt(barrel, 20);
    EXPECT_EQ(CountModel(SMALL_CHUNK), 0);
    edict_t* player = JoinAt({0, 0, 24});
    // Three frames until the barrel has gone off, then the 30 seconds after which it would return.
    // The player stands on its place all that time, so the attempt is put off.
    Frames(3 + 300);
    Place(player, {200, 0, 24});
    // The next attempt comes 5 seconds after the blocked one, not as soon as the place is free.
    EXPECT_EQ(FramesUntil([&] { return Heard("ulk2items/itemrespawn.wav"); }), 50);
    // Read through the pointer taken at the start: in deathmatch the barrel keeps its edict while
    // it is gone and is set up again in it.
    EXPECT_EQ(barrel->s.origin, (vec3_t{0, 0, 16}));
    EXPECT_EQ(barrel->solid, SOLID_BBOX);
    EXPECT_EQ(barrel->health, 20);
}

TEST_F(Traps, ShootTheirBoltOrNail) {
    const struct {
        const char* classname;
        // Spawnflag 1 changes what the trap shoots, and the damage, 9 or 15, tells which shot it
        // was.
        int spawnflags, damage;
    } cases[] = {{"target_ulk3_trap", 0, 9}, {"target_ulk3_trap", 1, 15}, {"target_blaster", 0, 15}};
    for (const auto& c : cases) {
        Start(SinglePlayer(), Room().Add(Entity(c.classname).At({-200, 0, 30}).Key("spawnflags", c.spawnflags)));
        const edict_t* player = StandAt({0, 0, 24});
        Use(The(c.classname));
        // Time for the shot to cross the 200 units to the player.
        Frames(6);
        EXPECT_EQ(100 - player->health, c.damage);
    }
}

TEST_F(Traps, ALavaBallArcsAndBurnsUnlessItFindsTheSky) {
    const Room room = Room().Add(Entity("target_ulk3_lavaball").At({0, 0, 8}));
    Start(SinglePlayer(), room);
    Use(The("target_ulk3_lavaball"));
    const edict_t* ball = The("lavaball");
    EXPECT_EQ(ball->velocity.z, 640);
    FramesUntil([&] { return ball->velocity.z < 0; });
    // Puts the player where the falling ball will be one frame later, so that it hits him
    // directly.
    const edict_t* player = JoinAt(ball->s.origin + ball->velocity * 0.1f);
    FramesUntil([&] { return Count("lavaball") == 0; }, 10);
    EXPECT_EQ(player->health, 86);
    EXPECT_EQ(TempEntities(TE_ROCKET_EXPLOSION).size(), 1u);

    // At 640 upwards against a gravity of 800 the ball would climb 256 units, so it meets this sky
    // at 100 while still rising. It must vanish there without an explosion.
    Start(SinglePlayer(), Room(room).Box({-900, -900, 100}, {900, 900, 116}, "sky"));
    Use(The("target_ulk3_lavaball"));
    FramesUntil([&] { return Count("lavaball") == 0; }, 5);
    EXPECT_THAT(TempEntities(TE_ROCKET_EXPLOSION), IsEmpty());
}

TEST_F(Paths, LeadAMonsterThroughATeleportThatHasNoSuccessor) {
    Start(SinglePlayer(), Room()
                              .Add(Entity("monster_berserk").At({0, 0, 24}).Key("target", "a"))
                              .Add(Corner("a", {100, 0, 8}).Key("target", "b").Key("pathtarget", "bell"))
                              .Add(Corner("b", {500, 500, 9}).Key("spawnflags", 1))
                              .Add(Bell()));
    FramesUntil([&] { return Rings() == 1; });
    Frames(20);
    // The corner b is one unit higher than a, and the tolerance of 1.1 lets the monster end that
    // much above the floor.
    EXPECT_TRUE(Near(The("monster_berserk")->s.origin, {500, 500, 24}, 1.1f));
    // The corner it was sent through to has no target, so no goal may be left over.
    EXPECT_EQ(The("monster_berserk")->movetarget, nullptr);
}

TEST_F(Paths, SendAMonsterToHoldItsCombatPoint) {
    const auto point = [](const std::string& name, const vec3_t& origin) {
        return Entity("point_combat").At(origin).Key("targetname", name);
    };
    Start(SinglePlayer(), Room()
                              .Add(Entity("monster_berserk").At({0, 0, 24}).Key("combattarget", "a"))
                              .Add(point("a", {0, 200, 16}).Key("target", "b"))
                              .Add(point("b", {0, 400, 16}).Key("spawnflags", 1).Key("pathtarget", "bell"))
                              .Add(Bell()));
    JoinAt({300, 0, 24});
    FramesUntil([&] { return Rings() == 1; });
    // Three seconds in which a monster that did not hold would have set off after the player, who
    // is 500 units away.
    Frames(30);
    EXPECT_TRUE(Near(The("monster_berserk")->s.origin, {0, 400, 24}, 50));
}

// A combat point whose next one is missing lets the monster go and fight.
TEST_F(Paths, ReleaseAMonsterFromACombatPointWhoseTargetIsMissing) {
    Start(SinglePlayer(), Room()
                              .Add(Entity("monster_berserk").At({0, 0, 24}).Key("combattarget", "a"))
                              .Add(Entity("point_combat").At({0, 200, 16}).Key("targetname", "a").Key("target", "b")));
    edict_t* player = JoinAt({300, 0, 24});
    // Enough health to live through the fight, so that the player remains the monster's goal until
    // the checks are done.
    player->health = 1000;
    FramesUntil([&] { return ConsoleText().find("does not exist") != std::string::npos; });
    EXPECT_THAT(ConsoleText(), HasSubstr("point_combat at (0 200 16) target b does not exist\n"));
    const edict_t* monster = The("monster_berserk");
    EXPECT_EQ(monster->movetarget, nullptr);
    EXPECT_EQ(monster->goalentity, player);
    // Losing health shows that the monster really attacks and does not just have him as its goal.
    FramesUntil([&] { return player->health < 1000; }, 100);
}

// A corner that removes the monster it has called at sends nothing on.
TEST_F(Paths, LetACornerRemoveTheMonsterAtIt) {
    Start(SinglePlayer(), Room()
                              .Add(Entity("monster_berserk").At({0, 0, 24}).Key("target", "a").Key("targetname", "m"))
                              .Add(Corner("a", {100, 0, 8}).Key("target", "b").Key("pathtarget", "end"))
                              .Add(Corner("b", {500, 0, 8}))
                              .Add(Entity("trigger_relay").Key("targetname", "end").Key("killtarget", "m")));
    FramesUntil([&] { return Count("monster_berserk") == 0; }, 50);
    // Anything the corner still did to the freed monster could show up in the frames that follow.
    Frames(5);
    EXPECT_EQ(Count("monster_berserk"), 0);
}

}  // namespace
