/*
 * Tests what monsters have in common: playing a move frame by frame, spawning, walking, swimming,
 * suffering in liquids, dying and being raised. Two small moves defined at the top stand in for
 * real animations, so frames, distance and actions can be worked out by hand. Other tests place
 * real monsters beside triggers, steps, water or faulty map keys, run frames and check the entity,
 * the console or the level's counters.
 */
#include "monsters/g_aistep.h"
#include "monsters/m_move.h"
#include "tests/monsters/monster_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Leaves a trace in the entity of how often the action ran.
void count_frame_action(edict_t* self) {
    self->count++;
}

// Steps 4 units on both frames and runs the action on frame 20. The move has no end function, so
// it loops from 21 back to 20.
constexpr auto second_frames = Frames<20, 21>(ai_move, 4).On(20, count_frame_action);
constexpr mmove_t stepping_move_second = Move(second_frames);

// End function of the first move. It chains into the second, which is why that one is defined
// before it.
void play_second(edict_t* self) {
    Animate(self, saved<stepping_move_second>);
}

// Frames 10, 11 and 12 step 1, 2 and 3 units.
constexpr auto first_frames = Frames<10, 12>(ai_move, {1, 2, 3});
constexpr mmove_t stepping_move_first = Move(first_frames, play_second);

class Framework : public MonsterTest {
protected:
    // Runs one frame at a time and notes the animation frame shown after each.
    std::vector<int> NextFrames(const edict_t* monster, int count) {
        std::vector<int> shown;
        for (int i = 0; i < count; i++) {
            Frames();
            shown.push_back(monster->s.frame);
        }
        return shown;
    }

    static Entity Corner(const char* name, float x, float y) {
        return Entity("path_corner").At({x, y, 24}).Key("targetname", name);
    }
};

TEST_F(Framework, FramesStepEndLoopJumpAndHold) {
    edict_t* monster = StartWith(Monster("monster_berserk"));
    monster->monsterinfo.scale = 2;
    // 99 lies outside both moves, so it must be neither jumped to nor cleared.
    monster->monsterinfo.nextframe = 99;
    Animate(monster, saved<stepping_move_first>);
    EXPECT_THAT(NextFrames(monster, 6), ElementsAre(10, 11, 12, 20, 21, 20));
    // The steps are 1 + 2 + 3 from the first move and 4 + 4 + 4 from the second, 18 in all,
    // doubled by the scale.
    EXPECT_NEAR(monster->s.origin.x, 36, 0.01);
    EXPECT_EQ(monster->monsterinfo.nextframe, 99);

    HoldFrame(monster, true);
    EXPECT_THAT(NextFrames(monster, 3), ElementsAre(20, 20, 20));
    EXPECT_NEAR(monster->s.origin.x, 36, 0.01);
    // Frame 20 came up twice before the hold and was held for three frames, so the action goes on
    // while the monster stands still.
    EXPECT_EQ(monster->count, 5);

    Animate(monster, saved<stepping_move_first>);
    Frames();
    // This time the number lies inside the move, so 11 is skipped. As 12 is the last frame, the
    // end function then leads on to 20.
    monster->monsterinfo.nextframe = 12;
    EXPECT_THAT(NextFrames(monster, 2), ElementsAre(12, 20));
}

// Its first test for solid ground touches the triggers it stands in, and one of them may remove it.
TEST_F(Framework, AMonsterRemovedByATriggerAsItStartsIsGoneForGood) {
    Room room;
    room.Add(
        Entity("trigger_multiple").Box({-64, -64, 0}, {64, 64, 64}).Key("spawnflags", 1).Key("killtarget", "subject"));
    Start(SinglePlayer(), room.Add(Monster("monster_berserk").Key("targetname", "subject")));
    EXPECT_EQ(Count("monster_berserk"), 0);
    // Runs on after the removal, to show that nothing brings the monster back or still relies on
    // it.
    Frames(10);
}

TEST_F(Framework, AStepThatKillsTheMonsterIsItsLast) {
    // Both amounts kill, but 250 leaves a corpse behind and 1000 does not.
    for (const int damage : {250, 1000}) {
        Room room;
        room.Add(Entity("trigger_hurt").Key("dmg", damage).Box({20, -64, 0}, {64, 64, 64}));
        edict_t* monster = StartWith(Monster("monster_berserk"), room);
        Animate(monster, saved<stepping_move_second>);
        Frames();
        EXPECT_LE(monster->health, 0);
        // The step comes before the action of the same frame, so a monster killed by its step must
        // not go on to run the action.
        EXPECT_EQ(monster->count, 0);
        Frames(30);
        EXPECT_EQ(IsCorpse(monster), damage == 250);
    }
}

TEST_F(Framework, MapMistakesAreReportedAndSurvived) {
    Room room;
    room.Add(Monster("monster_gunner", 100).Key("item", "item_wand"));
    room.Add(Monster("monster_gunner", 200).Key("target", "nowhere"));
    room.Add(Monster("monster_gunner", 300).Key("target", "both"));
    room.Add(Entity("point_combat").At({0, 300, 24}).Key("targetname", "both"));
    room.Add(Corner("both", 0, 400));
    // Entity takes the height as given, and z 0 puts the flyer into the floor.
    room.Add(Entity("monster_flyer").At({400, 0, 0}));
    Start(SinglePlayer(), room);

    EXPECT_THAT(ConsoleText(), HasSubstr("monster_gunner at (100 0 50) has bad item: item_wand\n"));
    EXPECT_THAT(ConsoleText(), HasSubstr("monster_gunner can't find target nowhere at (200 0 24)\n"));
    EXPECT_THAT(ConsoleText(), HasSubstr("monster_gunner at (300 0 24) has target with mixed types\n"));
    EXPECT_THAT(ConsoleText(), HasSubstr("at (300 0 24) has a bad combattarget both : path_corner at (0 400 24)\n"));
    EXPECT_THAT(ConsoleText(), HasSubstr("monster_flyer in solid at (400 0 0)\n"));
    // Three gunners and the flyer: a mistake is reported, but the monster still counts.
    EXPECT_EQ(level.total_monsters, 4);
}

TEST_F(Framework, ATriggeredMonsterHidesUntilUsedAndHuntsAPlayerWhoUsedIt) {
    const struct {
        int spawnflags;
        bool by_player, hunts;
    } cases[] = {
        {0, true, true}, {0, false, false}, {MONSTERSPAWN_AMBUSH, true, false}, {MONSTERSPAWN_SIGHT, true, false}};
    for (const auto& c : cases) {
        edict_t* monster =
            StartWith(Monster("monster_berserk").Key("spawnflags", MONSTERSPAWN_TRIGGER_SPAWN | c.spawnflags));
        edict_t* player = JoinVictim({-600, 0, 24});
        Frames(5);
        // Hidden means both that nothing can bump into it and that clients are not told of it.
        EXPECT_EQ(monster->solid, SOLID_NOT);
        EXPECT_TRUE(monster->svflags & SVFLAG_NOT_SENT);

        monster->use(monster, World(), c.by_player ? player : nullptr);
        Frames(2);
        EXPECT_EQ(monster->solid, SOLID_BBOX);
        EXPECT_FALSE(monster->svflags & SVFLAG_NOT_SENT);
        // Using it again, now with no activator, must neither hide it again nor change its enemy.
        monster->use(monster, World(), nullptr);
        EXPECT_EQ(monster->enemy, c.hunts ? player : nullptr);
    }
}

TEST_F(Framework, DeathDropsTheItemAndFiresTheDeathTarget) {
    Room room;
    room.Add(Entity("target_secret").Key("targetname", "avenged"));
    Kill(StartWith(Monster("monster_gunner").Key("item", "ammo_grenades").Key("deathtarget", "avenged"), room));
    EXPECT_EQ(Count("ammo_grenades"), 1);
    EXPECT_EQ(level.found_secrets, 1);
}

TEST_F(Framework, FliesGatherOnACorpseAndLeaveItWhenItIsRaised) {
    edict_t* trooper = StartWith(Monster("monster_infantry"));
    KillAndLetFall(trooper);
    // The flies take a while to come, so the wait is long.
    FramesUntil([&] { return trooper->s.effects & EFFECT_FLIES; }, 200);
    EXPECT_EQ(trooper->s.sound, gi.soundindex("infantry/inflies1.wav"));

    // Spawns the monster again in the same entity, so effects and sound left from the corpse would
    // show on the living one.
    SpawnMonsterNow(trooper, World());
    Frames(5);
    EXPECT_GT(trooper->health, 0);
    EXPECT_FALSE(trooper->s.effects & EFFECT_FLIES);
    EXPECT_EQ(trooper->s.sound, 0);
}

TEST_F(Framework, LiquidsDrownBurnAndStrand) {
    const struct {
        const char* classname;
        const char* liquid;
        // Frames that must pass without harm. 118 is just short of 12 seconds, the time a monster
        // can go without the air or water it breathes; lava and slime do not wait.
        int quiet_frames;
        // Damage from lack of breath grows by 2 a time and stops at 15, which is why the last two
        // hits are equal. The flipper has no liquid at all and suffers in the dry room as the
        // berserk does under water.
        std::vector<int> hits;
    } cases[] = {
        {"monster_berserk", "water", 118, {2, 4, 6, 8, 10, 12, 14, 15, 15}},
        {"monster_flipper", nullptr, 118, {2, 4, 6}},
        {"monster_berserk", "lava", 0, {30, 30}},
        {"monster_berserk", "slime", 0, {12, 12}},
    };
    for (const auto& c : cases) {
        const Room room = c.liquid ? Room().Box({-200, -200, 0}, {200, 200, 200}, c.liquid) : Room();
        const edict_t* monster = StartWith(Monster(c.classname), room);
        const int full = monster->health;
        Frames(c.quiet_frames);
        EXPECT_EQ(monster->health, full);
        for (const int hit : c.hits) {
            const int before = monster->health;
            // Hits come about a second apart, so the next one must arrive within 11 frames.
            EXPECT_LE(FramesUntil([&] { return monster->health < before; }), 11);
            EXPECT_EQ(before - monster->health, hit) << c.classname;
        }
    }
}

TEST_F(Framework, AMonsterWalksItsPathAndStopsAtTheEnd) {
    Room room;
    room.Add(Corner("a", 200, 0).Key("target", "b")).Add(Corner("b", 200, 300));
    const edict_t* monster = StartWith(Monster("monster_infantry").Key("target", "a"), room);
    FramesUntil([&] { return monster->movetarget == Named("b"); });
    EXPECT_TRUE(Near(monster->s.origin, {200, 0, 24}, 40));
    FramesUntil([&] { return !monster->movetarget; });
    // Corner b has no target, so the path ends there, and these frames would show a monster that
    // wanders on.
    Frames(20);
    EXPECT_TRUE(Near(monster->s.origin, {200, 300, 24}, 40));
}

TEST_F(Framework, WalkersClimbEighteenUnitsAndKeepOffLedgesAndOutOfWater) {
    const struct {
        const char* what;
        Room room;
        float start_z;
        bool passes;
    } cases[] = {
        {"low step", Room().Box({20, -99, 0}, {99, 99, 17.9f}), 30, true},
        {"high step", Room().Box({20, -99, 0}, {99, 99, 19}), 30, false},
        {"ledge", Room().Box({-99, -99, 0}, {20, 99, 64}), 100, false},
        {"water", Room().Box({20, -99, 0}, {99, 99, 8}, "water"), 30, false},
    };
    for (const auto& c : cases) {
        edict_t* monster = StartWith(Entity("monster_berserk").At({0, 0, c.start_z}), c.room);
        // Taken after the start, when the monster has settled on the ground. A refused move must
        // leave it exactly here.
        const vec3_t before = monster->s.origin;
        EXPECT_EQ(M_walkmove(monster, 0, 40), c.passes) << c.what;
        EXPECT_EQ(monster->s.origin != before, c.passes) << c.what;
    }
}

TEST_F(Framework, TurnsTakeTheShortWayAtTheYawSpeed) {
    edict_t* monster = StartWith(Monster("monster_berserk"));
    // Each row is start, ideal and result at 20 degrees a turn. From 10 to 300 the short way is
    // down through 0, so one turn gives 350. From 90 to 85 is less than a full turn and stops at
    // 85 without overshooting.
    const float cases[][3] = {{350, 10, 10}, {10, 300, 350}, {0, 90, 20}, {90, 85, 85}};
    for (const auto& [from, ideal, after] : cases) {
        monster->s.angles[YAW] = from;
        monster->ideal_yaw = ideal;
        M_ChangeYaw(monster);
        EXPECT_NEAR(monster->s.angles[YAW], after, 0.02);
    }
}

TEST_F(Framework, FlyersStayDryAndFishStayWet) {
    // The bank beside the water is 2 units higher than its surface. The fish's player stands up
    // there, tempting it out, while the flyer's player stands on the bottom and tempts it in.
    const Room pool = Room().Box({-1024, -512, 0}, {200, 512, 100}, "water").Box({200, -512, 0}, {1024, 512, 102});
    const struct {
        const char* classname;
        vec3_t start, player;
        bool wet;
    } cases[] = {{"monster_flyer", {-300, 0, 200}, {0, 0, 24}, false},
                 {"monster_flipper", {-200, 0, 60}, {220, 0, 126}, true}};
    for (const auto& c : cases) {
        const edict_t* monster = StartWith(Entity(c.classname).At(c.start), pool);
        JoinVictim(c.player);
        for (int i = 0; i < 100; i++) {
            Frames();
            // Checked on every frame, since a brief dip or leap would be missed at the end.
            ASSERT_EQ(monster->waterlevel > 0, c.wet) << c.classname;
        }
        // A monster that never moved would also stay wet or dry, so it must have travelled as
        // well.
        EXPECT_GT(Distance(monster->s.origin, c.start), 100);
    }
}

}  // namespace
