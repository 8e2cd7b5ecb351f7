/*
 * Tests how monsters find an enemy and what they do about him. Senses covers sight, noise, alarms
 * and search sounds, and Decisions covers attacks, pursuit, combat points and the way back to a
 * path. Most tests start one monster in a room, join a player at a chosen spot and run frames
 * until the monster's enemy, flags or position show its choice. Distances and walls are picked so
 * that a single cause can explain the result.
 */
#include <set>

#include "monsters/g_aistep.h"
#include "player/p_weapon.h"
#include "tests/monsters/monster_test.h"

namespace {

class Senses : public MonsterTest {
protected:
    // The wall crosses the x axis, so monsters and players placed on that axis at either side of
    // it cannot see each other.
    static Room WallAhead() { return Room().Box({100, -300, 0}, {116, 300, 512}); }
};

TEST_F(Senses, WhatAMonsterSees) {
    const struct {
        const char* what;
        float x;
        entflags_t flags;
        int light;
        bool noticed;
    } cases[] = {
        {"in front", 990, ENTFLAG_NONE, 255, true},
        {"too far", 1005, ENTFLAG_NONE, 255, false},
        {"behind", -200, ENTFLAG_NONE, 255, false},
        {"close behind", -70, ENTFLAG_NONE, 255, true},
        {"in dim light", 200, ENTFLAG_NONE, 6, true},
        {"in the dark", 200, ENTFLAG_NONE, 5, false},
        {"notarget", 70, ENTFLAG_NOTARGET, 255, false},
        {"invisible", 200, ENTFLAG_INVISIBLE, 255, false},
        {"invisible and close", 70, ENTFLAG_INVISIBLE, 255, true},
    };
    for (const auto& c : cases) {
        const edict_t* monster = StartWith(Monster("monster_berserk"));
        edict_t* player = JoinVictim({c.x, 0, 24});
        player->flags |= c.flags;
        // Invisibility lasts until a frame number, and 1000 lies far beyond the five frames run
        // here.
        player->client->invis_framenum = c.flags == ENTFLAG_INVISIBLE ? 1000 : 0;
        Input(player, {.light = c.light});
        Frames(5);
        // Compares both ways, so a monster that notices a player it should miss fails as well.
        EXPECT_EQ(monster->enemy == player, c.noticed) << c.what;
        EXPECT_EQ(Heard("berserk/sight.wav"), c.noticed) << c.what;
    }
}

TEST_F(Senses, MonstersLookForEachLivingPlayerInTurn) {
    Start(Coop());
    edict_t* players[] = {Join(), Join(), Join()};
    players[1]->flags |= ENTFLAG_NOTARGET;
    std::vector<int> slots;
    for (int i = 0; i < 4; i++) {
        Frames();
        slots.push_back(SlotOf(level.sight_client));
    }
    // The turn passes on once a frame. Slot 2 has notarget and is skipped, which leaves 3 and 1 to
    // alternate.
    EXPECT_THAT(slots, testing::ElementsAre(3, 1, 3, 1));

    Disconnect(players[0]);
    Disconnect(players[2]);
    Frames();
    // The one player left has notarget, so the level must hold no sight client rather than keep
    // one who has gone.
    EXPECT_EQ(level.sight_client, nullptr);
}

TEST_F(Senses, AnAlarmSpreadsToAllButAmbushers) {
    Room room;
    // Both face away from the player at x 700, so they can learn of him only through the monster
    // in the middle, which sees him. They stand at mirrored places, which leaves the ambush flag
    // as the difference between them.
    room.Add(Monster("monster_berserk", -100, 200).Key("angle", 180).Key("targetname", "comrade"));
    room.Add(Monster("monster_berserk", -100, -200)
                 .Key("angle", 180)
                 .Key("targetname", "ambusher")
                 .Key("spawnflags", MONSTERSPAWN_AMBUSH));
    StartWith(Monster("monster_berserk"), room);
    const edict_t* player = JoinVictim({700, 0, 24});
    Frames(5);
    EXPECT_EQ(Named("comrade")->enemy, player);
    EXPECT_EQ(Named("ambusher")->enemy, nullptr);
}

TEST_F(Senses, ANoiseIsFollowedAndInTimeGivenUp) {
    const edict_t* monster = StartWith(Monster("monster_berserk", 200), WallAhead());
    edict_t* player = JoinVictim({-500, 0, 24});
    // The noise is on the monster's side of the wall while the player who made it stays hidden on
    // the other, so the monster walks to the sound and not to him.
    PlayerNoise(player, {500, 0, 24}, PLAYERNOISE_WEAPON);
    // The temporary hold marks the monster's arrival at the spot where the noise was made.
    FramesUntil([&] { return HasAiFlag(monster, AIFLAG_TEMP_HOLD_POSITION); }, 40);
    EXPECT_TRUE(Near(monster->s.origin, {500, 0, 24}, 64));
    EXPECT_FALSE(Heard("berserk/sight.wav"));

    FramesUntil([&] { return !monster->enemy; }, 60);
    // Guards against giving up too soon, as the wait above would also end at once for a monster
    // that dropped its enemy on arrival.
    EXPECT_GT(level.time, 5.2);
    // A flag left over from the chase would carry on into whatever the monster does next.
    EXPECT_EQ(monster->monsterinfo.aiflags, AIFLAG_NONE);
}

TEST_F(Senses, AnAmbusherMustSeeANoise) {
    // The wall stands at x 100 and the monster at 0, so a noise at 300 is hidden from it and one
    // at -300 is not. The player is behind the wall both times and cannot be the cause himself.
    for (const float x : {300.0f, -300.0f}) {
        const edict_t* monster =
            StartWith(Monster("monster_berserk").Key("spawnflags", MONSTERSPAWN_AMBUSH), WallAhead());
        PlayerNoise(JoinVictim({500, 0, 24}), {x, 0, 24}, PLAYERNOISE_WEAPON);
        Frames();
        EXPECT_EQ(HasAiFlag(monster, AIFLAG_CHASE_SOUND), x < 0);
    }
}

// Each search sound of a monster walking its path comes 15 to 30 s after the one before, the first within 15 s.
TEST_F(Senses, AMonsterWalkingItsPathSearchesNowAndThen) {
    const struct {
        const char* classname;
        std::vector<std::string> sounds;
        bool every_time;
    } cases[] = {
        {"monster_berserk", {"berserk/bersrch1.wav"}, true},
        {"monster_gladiator", {"gladiator/gldsrch1.wav"}, true},
        {"monster_gunner", {"gunner/gunsrch1.wav"}, true},
        {"monster_medic", {"medic/medsrch1.wav"}, true},
        {"monster_mutant", {"mutant/mutsrch1.wav"}, true},
        {"monster_hover", {"hover/hovsrch1.wav", "hover/hovsrch2.wav"}, true},
        {"monster_supertank", {"bosstank/btkunqv1.wav", "bosstank/btkunqv2.wav"}, true},
        {"monster_jorg", {"boss3/bs3srch1.wav", "boss3/bs3srch2.wav", "boss3/bs3srch3.wav"}, true},
        {"monster_boss2", {"bosshovr/bhvunqv1.wav"}, false},  // only half the time
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.classname);
        Room room;
        room.Add(Entity("path_corner").At({400, 0, 24}).Key("targetname", "there").Key("target", "back"));
        room.Add(Entity("path_corner").At({-400, 0, 24}).Key("targetname", "back").Key("target", "there"));
        const edict_t* monster = StartWith(Monster(c.classname).Key("target", "there"), room);
        // Monsters differ in height and some fly, so the corners are moved level with the middle
        // of this one's box, where it will meet them as it goes to and fro.
        const float height = BoxCenter(monster).z;
        Place(Named("there"), {400, 0, height});
        Place(Named("back"), {-400, 0, height});

        std::vector<float> times;
        std::set<std::string> heard;
        // This is 70 seconds. With the first search within 15 and the next at most 30 later, two
        // must fall inside it.
        for (int frame = 0; frame < 700; frame++) {
            // Forgetting before each frame means that a sound found below was made in that frame,
            // so level.time is its time.
            Forget();
            Frames();
            for (const std::string& name : SoundNames(monster)) {
                // Leaves out the monster's other sounds, so that a wrong search sound still gets
                // through to be compared with the table.
                if (name.find("srch") != std::string::npos || name.find("unqv") != std::string::npos) {
                    times.push_back(level.time);
                    heard.insert(name);
                }
            }
        }
        ASSERT_GE(times.size(), 2u);
        EXPECT_TRUE(monster->movetarget) << "still walking";
        for (const std::string& name : heard) {
            EXPECT_THAT(c.sounds, testing::Contains(name));
        }
        if (c.every_time) {
            // The limits here and below are a little wider than 15 and 30 seconds because time
            // moves in steps of a tenth.
            EXPECT_LE(times[0], 15.4);
            for (size_t i = 1; i < times.size(); i++) {
                EXPECT_GE(times[i] - times[i - 1], 15) << "search " << i;
                EXPECT_LE(times[i] - times[i - 1], 30.1) << "search " << i;
            }
        }
    }
}

class Decisions : public MonsterTest {};

// At 300 units the chance is 0.05 at skill 0, 0.1 at skill 1 and 0.2 at skill 3. Holding a
// position lifts it from 0.04 to 0.8 at 700 units, but beyond 1000 even a holder does not attack.
TEST_F(Decisions, TheChanceToAttackGoesBySkillAndRange) {
    const struct {
        int skill;
        float distance;
        bool holds;
        double chance;
    } cases[] = {
        {0, 60, false, 0.25}, {1, 60, false, 1},     {0, 300, false, 0.05}, {1, 300, false, 0.1},
        {3, 300, false, 0.2}, {2, 700, false, 0.04}, {2, 700, true, 0.8},   {2, 1005, true, 0},
    };
    for (const auto& c : cases) {
        edict_t* monster = StartWith(Monster("monster_gunner"), Room(), AtSkill(c.skill));
        monster->enemy = JoinVictim({c.distance, 0, 24});
        monster->monsterinfo.aiflags = c.holds ? AIFLAG_HOLD_POSITION : AIFLAG_NONE;
        int attacks = 0;
        for (int i = 0; i < 5000; i++) {
            // Cleared before each try, so that a pause set by an earlier attack cannot block the
            // ones after it and lower the count.
            monster->monsterinfo.attack_finished = 0;
            attacks += M_CheckAttack(monster);
        }
        // The margin is a quarter of the chance itself: 0.04 allows 0.03 to 0.05, or 150 to 250
        // attacks in 5000. A chance of 0 allows none at all.
        EXPECT_NEAR(attacks / 5000.0, c.chance, c.chance * 0.25) << c.skill << " at " << c.distance;
    }
}

TEST_F(Decisions, AWindowIsSeenThroughButNotShotThrough) {
    const edict_t* monster =
        StartWith(Monster("monster_gunner"), Room().Box({100, -1024, 0}, {104, 1024, 512}, "window"));
    const edict_t* player = JoinVictim({300, 0, 24});
    // Twenty seconds give a monster that has its enemy in view ample time to fire, so the lack of
    // muzzle flashes is no accident of timing.
    Frames(200);
    EXPECT_EQ(monster->enemy, player);
    EXPECT_THAT(MuzzleFlashes(monster), testing::IsEmpty());
}

// The player runs round the end of a long wall and back along its far side, so the straight way to him is no use.
TEST_F(Decisions, TheTrailLeadsRoundCornersWithoutUsingEntities) {
    const edict_t* monster = StartWith(Monster("monster_berserk", -500), Room().Box({-1024, 100, 0}, {400, 300, 512}));
    edict_t* player = JoinVictim({300, 0, 24});
    FramesUntil([&] { return monster->enemy == player; });

    // The input stays in force until it is replaced, so the player keeps running through the
    // frames until the condition holds.
    const auto run = [&](float yaw, const std::function<bool()>& until) {
        Input(player, {.forward = 400, .yaw = yaw});
        FramesUntil(until);
    };
    run(0, [&] { return player->s.origin.x > 450; });
    run(90, [&] { return player->s.origin.y > 350; });
    run(180, [&] { return player->s.origin.x < -600; });
    Input(player, {});

    // Counted after the run and compared after the hunt, so following the trail must not take up a
    // new entity slot.
    const int slots = globals.num_edicts;
    EXPECT_TRUE(HasAiFlag(monster, AIFLAG_LOST_SIGHT));
    FramesUntil([&] { return player->health < STURDY; }, 200);
    // The wall ends at y 300, so the monster must have come round it to do the damage.
    EXPECT_GT(monster->s.origin.y, 300);
    EXPECT_EQ(globals.num_edicts, slots);
}

TEST_F(Decisions, ACombatPointIsReachedFirstAndThenHeld) {
    Room room;
    room.Add(Entity("point_combat").At({0, 300, 24}).Key("targetname", "post").Key("spawnflags", 1));
    const edict_t* monster = StartWith(Monster("monster_gunner").Key("target", "post"), room);
    const edict_t* player = JoinVictim({500, 0, 24});
    FramesUntil([&] { return HasAiFlag(monster, AIFLAG_HOLD_POSITION); });
    // The player has been in plain view all the way, so a flash before this moment would mean that
    // the monster fought before it reached its post.
    EXPECT_THAT(MuzzleFlashes(monster), testing::IsEmpty());

    FramesUntil([&] { return player->health < STURDY; });
    // Having drawn blood, the monster gets five more seconds in which it could leave its post for
    // the player at x 500, and must not.
    Frames(50);
    EXPECT_TRUE(Near(monster->s.origin, {0, 300, 24}, 40));
}

TEST_F(Decisions, AMissingCombatPointIsReportedAndTheEnemyHuntedInstead) {
    const edict_t* monster = StartWith(Monster("monster_gunner").Key("combattarget", "post"));
    const edict_t* player = JoinVictim({500, 0, 24});
    FramesUntil([&] { return monster->enemy == player; });
    EXPECT_THAT(ConsoleText(), testing::HasSubstr("monster_gunner at (0 0 24), combattarget post not found\n"));
    // The hunt needs a goal, and with no combat point to walk to this has to be the player.
    EXPECT_EQ(monster->goalentity, player);
    EXPECT_FALSE(HasAiFlag(monster, AIFLAG_COMBAT_POINT));
    FramesUntil([&] { return player->health < STURDY; });
}

TEST_F(Decisions, WithNoEnemyLeftAMonsterGoesBackToItsRounds) {
    Room room;
    room.Add(Entity("path_corner").At({0, 600, 24}).Key("targetname", "there").Key("target", "back"));
    room.Add(Entity("path_corner").At({0, -600, 24}).Key("targetname", "back").Key("target", "there"));
    const edict_t* monster = StartWith(Monster("monster_berserk").Key("target", "there"), room);
    edict_t* player = JoinVictim({300, 0, 24});
    FramesUntil([&] { return monster->enemy == player; });
    const edict_t* round = monster->movetarget;
    // Without this check the later comparison could pass with both sides null.
    ASSERT_TRUE(round);

    Kill(player);
    FramesUntil([&] { return !monster->enemy; }, 20);
    // The monster must take up the same corner it was heading for when the player drew it off.
    EXPECT_EQ(monster->goalentity, round);
    Frames(20);
    EXPECT_EQ(AnimationOf(monster), 25);  // walking
}

TEST_F(Decisions, ADeadEnemyGivesWayToTheOldOne) {
    edict_t* monster = StartWith(Monster("monster_berserk"), Room(), Coop());
    edict_t* first = JoinVictim({900, 0, 24});
    FramesUntil([&] { return monster->enemy == first; });
    // The second player stands behind the monster and 900 units away, so it learns of him from the
    // hit and not by sight.
    edict_t* second = JoinVictim({-900, 0, 24});
    Hurt(monster, 1, second);
    // The hit does not draw it off the first player while he lives, yet it has to be remembered,
    // since the second player is whom it turns to below.
    EXPECT_EQ(monster->enemy, first);

    Kill(first);
    FramesUntil([&] { return monster->enemy == second; }, 30);
}

}  // namespace
