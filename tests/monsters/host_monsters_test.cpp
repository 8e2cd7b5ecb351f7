// What sets each of the host game's monsters apart.
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "tests/monsters/monster_test.h"

namespace {

using testing::ElementsAre;

// Adds to the shared fixture what the boss tests need: a count of entities by model, and a makron
// who comes into the game by way of the jorg's death, not from the map.
class HostMonsters : public MonsterTest {
protected:
    // Matches by the model's name and not by classname, so different entities that share a model
    // are counted together.
    int CountWithModel(const std::string& model) {
        int count = 0;
        for (const edict_t* ent : EntitiesInUse()) {
            count += ModelName(ent->s.modelindex) == model;
        }
        return count;
    }

    // The player joins only after the killing blow, 900 units along +y. The makron leaps that way,
    // so a test that checks his yaw or velocity depends on this position.
    edict_t* FreeTheMakron() {
        Kill(StartWith(Monster("monster_jorg")));
        JoinVictim({0, 900, 24});
        FramesUntil([&] { return Find("monster_makron"); });
        return The("monster_makron");
    }
};

// Both ends are included: Span(45, 52) gives the eight numbers 45 to 52. The first must not exceed
// the last by more than one, or the size would go negative and turn into a huge unsigned count.
std::vector<int> Span(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// Each case starts afresh and compares the whole list, so the number of shots and their order both
// matter. Shots that come after the expected count is reached are not looked at.
TEST_F(HostMonsters, RangedAttacksFireFromTheirMuzzlesInOrder) {
    const struct {
        const char* classname;
        int animation;
        // The flash numbers in firing order; their count also decides how long to wait. Note the
        // parentheses in std::vector(7, 82): that is seven flashes of 82, whereas {62, 62} is a
        // list of two.
        std::vector<int> flashes;
    } cases[] = {
        {"monster_gladiator", 46, {61}},
        {"monster_chick", 0, {57}},
        {"monster_gunner", 137, Span(45, 52)},
        {"monster_gunner", 108, {53, 54, 55, 56}},
        {"monster_flyer", 79, {58, 59, 58, 59, 58, 59, 58, 59}},
        {"monster_floater", 31, std::vector(7, 82)},
        {"monster_hover", 197, {62, 62}},
        {"monster_boss2", 70, {73, 133, 73, 133}},
        {"monster_boss2", 89, {78, 79, 80, 81}},
        {"monster_jorg", 0, {120, 126, 120, 126}},
        {"monster_jorg", 18, {132}},
        {"monster_soldier_light", 0, {39}},
        {"monster_soldier", 12, {42}},
        {"monster_soldier_ss", 39, {88, 88, 88}},
        {"monster_infantry", 184, {26, 26, 26}},
        {"monster_medic", 177, {60, 60}},
        {"monster_tank", 55, {1, 2, 3}},
        {"monster_tank", 168, Span(4, 22)},
        {"monster_tank", 115, {23, 24, 25}},
        {"monster_supertank", 0, Span(64, 69)},
        {"monster_supertank", 20, {70, 71, 72}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.classname << " from frame " << c.animation);
        edict_t* monster = StartWith(Monster(c.classname));
        edict_t* player = JoinVictim({400, 0, 24});
        // The animation chooses the attack, since one monster may have several: the tank appears
        // with 55, 168 and 115.
        BeginAttack(monster, player, c.animation);
        FramesUntil([&] { return MuzzleFlashes(monster).size() >= c.flashes.size(); }, 35);
        EXPECT_EQ(MuzzleFlashes(monster), c.flashes);
    }
}

// Every case deals two blows in the same frame. The first picks the reaction; the blow of 1 right
// after it must change nothing, neither the animation nor the sounds. The chick shows how the
// steps lie: 10 gives 90, 25 gives 95 and 26 already gives 100.
TEST_F(HostMonsters, PainGoesByDamageAndSkill) {
    // No animation has a negative number, so -1 can stand for keeping the one it had. A case may
    // still name a sound: at skill 3 the berserk cries out without flinching.
    constexpr int UNMOVED = -1;
    const struct {
        const char* classname;
        int skill, damage, animation;
        const char* sound;  // the start of its name
    } cases[] = {
        {"monster_berserk", 1, 19, 199, "berserk/berpain2"}, {"monster_berserk", 3, 19, UNMOVED, "berserk/berpain2"},
        {"monster_brain", 3, 19, UNMOVED, nullptr},          {"monster_chick", 1, 10, 90, "chick/chkpain"},
        {"monster_chick", 1, 25, 95, "chick/chkpain"},       {"monster_chick", 1, 26, 100, "chick/chkpain"},
        {"monster_gunner", 1, 10, 185, "gunner/gunpain"},    {"monster_gunner", 1, 26, 159, "gunner/gunpain"},
        {"monster_hover", 1, 26, 113, "hover/hovpain1"},     {"monster_boss2", 3, 9, 128, "bosshovr/bhvpain3"},
        {"monster_boss2", 1, 29, 128, "bosshovr/bhvpain1"},  {"monster_boss2", 1, 30, 110, "bosshovr/bhvpain2"},
        {"monster_jorg", 1, 50, 81, "boss3/bs3pain1"},       {"monster_jorg", 1, 100, 84, "boss3/bs3pain2"},
        {"monster_tank", 1, 10, UNMOVED, nullptr},           {"monster_tank", 1, 60, 201, "tank/tnkpain2"},
        {"monster_tank", 1, 61, 206, "tank/tnkpain2"},       {"monster_supertank", 1, 26, 172, "bosstank/btkpain2"},
        {"monster_supertank", 3, 26, UNMOVED, nullptr},      {"misc_insane", 1, 30, 199, "player/male/pain75_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.classname << " hit for " << c.damage);
        edict_t* monster = StartWith(Monster(c.classname), Room(), AtSkill(c.skill));
        // Must be read before the blow, as the unmoved cases are compared with it.
        const int standing = AnimationOf(monster);
        // Drops what was recorded while the map started, so that the sounds checked below come
        // from the blows alone.
        Forget();
        Hurt(monster, c.damage);
        Hurt(monster, 1);
        EXPECT_EQ(AnimationOf(monster), c.animation == UNMOVED ? standing : c.animation);
        if (c.sound) {
            // One matcher means exactly one sound, so a second cry at the blow of 1 would fail
            // here too.
            EXPECT_THAT(SoundNames(monster), ElementsAre(testing::StartsWith(c.sound)));
        } else {
            EXPECT_THAT(SoundNames(monster), testing::IsEmpty());
        }
    }
}

// Healthy skins have the even number and wounded ones the next. The second blow lands while the
// monster is still in pain from the first, and the skin must change all the same.
TEST_F(HostMonsters, WoundsShowBelowHalfHealthEvenWhileInPain) {
    const std::pair<const char*, int> cases[] = {
        {"monster_berserk", 0}, {"monster_soldier", 2}, {"monster_soldier_ss", 4}, {"monster_tank_commander", 2}};
    for (const auto& [classname, skin] : cases) {
        edict_t* monster = StartWith(Monster(classname));
        // Rounds down, so at least half the health is left: of 240, 120 are taken and 120 remain,
        // which is not yet below half. One point more makes it 119.
        Hurt(monster, monster->health / 2);
        EXPECT_EQ(monster->s.skinnum, skin) << classname;
        Hurt(monster, 1);
        EXPECT_EQ(monster->s.skinnum, skin + 1) << classname;
    }
}

TEST_F(HostMonsters, ADuckLowersTheBoxUntilItsTimeIsUp) {
    const std::pair<const char*, int> frames_down[] = {
        {"monster_brain", 26},    {"monster_chick", 12},   {"monster_gunner", 14},
        {"monster_infantry", 12}, {"monster_soldier", 12}, {"monster_medic", 13},
    };
    for (const auto& [classname, frames] : frames_down) {
        SCOPED_TRACE(classname);
        // On easy the soldier does not have the other duck, the one he shoots from, which is
        // tested further down.
        edict_t* monster = StartWith(Monster(classname), Room(), AtSkill(0));
        edict_t* player = JoinVictim({-600, 0, 24});
        // Taken while the monster still stands, as both waits below measure against it.
        const float top = monster->maxs.z;
        // Whether a monster dodges is left to chance, so it is asked up to 100 times. One that
        // reacts takes the shooter for its enemy, which is how the loop knows to stop; it must
        // therefore have no enemy beforehand.
        for (int shots = 0; shots < 100 && !monster->enemy; shots++) {
            monster->monsterinfo.dodge(monster, player, 2.1f);
        }

        FramesUntil([&] { return monster->maxs.z == top - 32; }, 3);
        // While it is down, aiming help no longer picks it out, though it can still be hurt;
        // DAMAGE_AIM comes back together with the height.
        EXPECT_EQ(monster->takedamage, DAMAGE_YES);
        // Accepts the listed number of frames or one more: for the brain, 26 or 27.
        EXPECT_NEAR(FramesUntil([&] { return monster->maxs.z == top; }), frames + 0.5, 0.5);
        EXPECT_EQ(monster->takedamage, DAMAGE_AIM);
    }
}

TEST_F(HostMonsters, ABrainDropsItsScreenToPullAndFollowsWithClawsAboveEasy) {
    for (const int skill : {0, 1}) {
        edict_t* brain = StartWith(Monster("monster_brain"), Room(), AtSkill(skill));
        // The melee function is called directly below, without the monster having noticed anyone,
        // so it needs its enemy set by hand.
        brain->enemy = JoinVictim({50, 0, 24});
        // The brain chooses between its claws and its tentacles by chance; animation 71 is the
        // pull wanted here.
        for (int tries = 0; tries < 100 && AnimationOf(brain) != 71; tries++) {
            brain->monsterinfo.melee(brain);
        }
        // The screen is off at this frame and must be back four frames later, so the brain is open
        // to harm only during the pull.
        FramesUntil([&] { return brain->s.frame == 77; });
        EXPECT_EQ(brain->monsterinfo.power_armor_type, POWERARMORKIND_NONE);
        Frames(4);
        EXPECT_EQ(brain->monsterinfo.power_armor_type, POWERARMORKIND_SCREEN);
        // On easy the pull is still running to its end; at skill 1 the claws, 53, have already
        // taken over.
        EXPECT_EQ(AnimationOf(brain), skill == 0 ? 71 : 53);
    }
}

// The player moves after the attack has begun. The shot still goes where he stood, so 100 units
// aside saves him, while the round with a sidestep of 0 shows that the same shot does hit for 50.
TEST_F(HostMonsters, AGladiatorsRailCanBeSidestepped) {
    for (const float sidestep : {0.0f, 100.0f}) {
        edict_t* gladiator = StartWith(Monster("monster_gladiator"));
        edict_t* player = JoinVictim({400, 0, 24});
        BeginAttack(gladiator, player, 46);
        Place(player, {400, sidestep, 24});
        Frames(5);
        EXPECT_EQ(STURDY - player->health, sidestep == 0 ? 50 : 0);
    }
}

// The attack is forced at both distances, so it is the drain itself that checks its reach: at 200
// units it takes 25 health and draws the cable 11 times, at 320 it does neither.
TEST_F(HostMonsters, AParasiteDrainsWithinItsReach) {
    for (const float distance : {200.0f, 320.0f}) {
        edict_t* parasite = StartWith(Monster("monster_parasite"));
        edict_t* player = JoinVictim({distance, 0, 24});
        BeginAttack(parasite, player, 39);
        Frames(18);
        EXPECT_EQ(STURDY - player->health, distance == 200 ? 25 : 0);
        EXPECT_EQ(TempEntities(TE_PARASITE_ATTACK).size(), distance == 200 ? 11u : 0u);
    }
}

TEST_F(HostMonsters, AMutantsLeapHurtsWhatItHits) {
    edict_t* mutant = StartWith(Monster("monster_mutant"));
    edict_t* player = JoinVictim({200, 0, 24});
    BeginAttack(mutant, player, 0);
    // The thud marks the landing, by which time the leap has done its damage, between 40 and 50,
    // and the flag it raised must be down again.
    FramesUntil([&] { return Heard("mutant/thud1.wav"); }, 30);
    EXPECT_NEAR(STURDY - player->health, 45, 5);
    EXPECT_FALSE(HasAiFlag(mutant, AIFLAG_DUCKED));
}

TEST_F(HostMonsters, ASoldierShotInTheHeadHasADeathOfHisOwn) {
    edict_t* soldier = StartWith(Monster("monster_soldier"));
    // Goes through T_Damage directly because the point of impact decides: three units above the
    // eyes counts as the head and leads to animation 343.
    T_Damage(soldier, World(), World(), {}, EyePosition(soldier) + vec3_t{0, 0, 3}, {}, 30, 0, DMGFLAG_NONE,
             DEATH_UNSPECIFIED);
    EXPECT_EQ(AnimationOf(soldier), 343);
}

// Above easy a soldier may shoot back from his duck; the duck lasts a second, long enough for two shots.
TEST_F(HostMonsters, ASoldierAboveEasyMayShootFromHisDuck) {
    edict_t* soldier = StartWith(Monster("monster_soldier"), Room(), AtSkill(3));
    edict_t* player = JoinVictim({-600, 0, 24});
    const float top = soldier->maxs.z;
    // Both the dodge and the kind of duck are chosen by chance, so he is asked until the shooting
    // duck, 30, comes up. The check after the loop ends the test if it never did.
    for (int shots = 0; shots < 100 && AnimationOf(soldier) != 30; shots++) {
        soldier->monsterinfo.dodge(soldier, player, 0.5f);
    }
    ASSERT_EQ(AnimationOf(soldier), 30);
    EXPECT_EQ(soldier->enemy, player);

    // The height is checked at the first shot, so that he is known to fire while down and not
    // after rising.
    FramesUntil([&] { return !MuzzleFlashes(soldier).empty(); }, 5);
    EXPECT_EQ(soldier->maxs.z, top - 32);
    EXPECT_EQ(soldier->takedamage, DAMAGE_YES);
    // Waiting for the whole duck to end lets the list below prove that there were two shots and no
    // third.
    FramesUntil([&] { return AnimationOf(soldier) != 30; }, 20);
    EXPECT_THAT(MuzzleFlashes(soldier), ElementsAre(84, 84));
    EXPECT_EQ(soldier->maxs.z, top);
    EXPECT_EQ(soldier->takedamage, DAMAGE_AIM);
    EXPECT_LT(player->health, STURDY);
}

// Only at the hardest skill does he go on shooting as he runs in, until his enemy is near.
TEST_F(HostMonsters, ASoldierFiresOnTheRunAgainOnlyAtTheHardestSkill) {
    for (const int skill : {1, 3}) {
        SCOPED_TRACE(skill);
        edict_t* soldier = StartWith(Monster("monster_soldier"), Room(), AtSkill(skill));
        edict_t* player = JoinVictim({900, 0, 24});
        for (int tries = 0; tries < 100 && AnimationOf(soldier) != 109; tries++) {
            // Set anew on every try, since sight is called directly and the attack it may choose
            // needs an enemy.
            soldier->enemy = player;
            soldier->monsterinfo.sight(soldier, player);
        }
        // Sight does not always choose this running attack, 109; without it the shots counted
        // below would belong to something else.
        ASSERT_EQ(AnimationOf(soldier), 109);
        FramesUntil([&] { return AnimationOf(soldier) != 109; }, 100);
        const std::vector<int> flashes = MuzzleFlashes(soldier);
        if (skill == 1) {
            // Exactly one shot, whereas the hardest skill must give at least two.
            EXPECT_THAT(flashes, ElementsAre(99));
        } else {
            EXPECT_GE(flashes.size(), 2u);
            EXPECT_THAT(flashes, testing::Each(99));
            // He started 900 units away, so being within 500 shows that he kept running while he
            // fired and stopped only when near.
            EXPECT_LT(Distance(soldier->s.origin, player->s.origin), 500);
        }
    }
}

// Thrown upward they tumble, at any skill, even while they are already flinching.
TEST_F(HostMonsters, ThrownUpwardTheyTumble) {
    const struct {
        const char* classname;
        int tumble;
        // The ordinary pain animations. The soldier has three to choose from, so the test accepts
        // any of them.
        std::vector<int> flinches;
    } cases[] = {
        {"monster_soldier", 80, {50, 55, 62}},
        {"monster_gladiator", 83, {55}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.classname);
        edict_t* monster = StartWith(Monster(c.classname), Room(), AtSkill(1));
        // The speed must be there before the blow, as the pain reaction reads it to choose between
        // flinching and tumbling.
        monster->velocity.z = 150;
        Hurt(monster, 1);
        EXPECT_EQ(AnimationOf(monster), c.tumble);

        // A second monster flinches first. Then the limit is tried from both sides: 100 upward is
        // not enough, 101 is.
        monster = StartWith(Monster(c.classname), Room(), AtSkill(1));
        Hurt(monster, 1);
        ASSERT_THAT(c.flinches, testing::Contains(AnimationOf(monster)));
        monster->velocity.z = 100;
        Hurt(monster, 1);
        EXPECT_NE(AnimationOf(monster), c.tumble);
        monster->velocity.z = 101;
        Hurt(monster, 1);
        EXPECT_EQ(AnimationOf(monster), c.tumble);
        // Three blows but one cry, from the first flinch: turning into a tumble during a pain adds
        // no sound.
        EXPECT_EQ(SoundNames(monster).size(), 1u);
    }

    // At this skill other monsters take a blow without any animation, as the berserk does above;
    // the tumble is exempt from that.
    edict_t* soldier = StartWith(Monster("monster_soldier"), Room(), AtSkill(3));
    soldier->velocity.z = 150;
    Hurt(soldier, 1);
    EXPECT_EQ(AnimationOf(soldier), 80);
}

// The chain gun aims where its target was a fifth of a second before, so one that keeps running is missed.
TEST_F(HostMonsters, AGunnersChainGunLagsBehindARunningTarget) {
    // The standing target is the control: the same burst that misses at speed 500 must hit at
    // speed 0.
    for (const float speed : {0.0f, 500.0f}) {
        SCOPED_TRACE(speed);
        edict_t* gunner = StartWith(Monster("monster_gunner"));
        edict_t* player = JoinVictim({400, 0, 24});
        BeginAttack(gunner, player, 137);
        const int health = player->health;
        const vec3_t where = player->s.origin;
        for (int i = 0; i < 15; i++) {
            // The player is put back each frame but keeps his velocity, so he looks to the gun
            // like a runner while staying in one place. At 500 units a second, a fifth of a second
            // puts the aim 100 units to his side.
            player->s.origin = where;
            player->velocity = {0, speed, 0};
            // A changed origin counts for collisions only once the entity is linked again.
            gi.linkentity(player);
            Frames();
        }
        // All eight shots must have been fired, or the unhurt runner would prove nothing.
        ASSERT_EQ(MuzzleFlashes(gunner).size(), 8u);
        if (speed == 0) {
            EXPECT_LT(player->health, health);
        } else {
            EXPECT_EQ(player->health, health);
        }
    }
}

// Above normal skill a gunner who ducks may leave a grenade behind as he goes down.
TEST_F(HostMonsters, AGunnerMayDropAGrenadeAsHeDucksOnlyAboveNormal) {
    for (const int skill : {1, 2}) {
        SCOPED_TRACE(skill);
        edict_t* gunner = StartWith(Monster("monster_gunner"), Room(), AtSkill(skill));
        edict_t* player = JoinVictim({-600, 0, 24});
        int ducks = 0;
        int grenades = 0;
        for (int i = 0; i < 40; i++) {
            // Each round needs a new duck, and dodging is left to chance. The wait at the end of
            // the round matters here: if he were still in 201, this loop would not run and the old
            // duck would be counted twice.
            for (int tries = 0; tries < 100 && AnimationOf(gunner) != 201; tries++) {
                gunner->monsterinfo.dodge(gunner, player, 1);
            }
            ASSERT_EQ(AnimationOf(gunner), 201);
            // Leaves only this duck's flashes in the list, so that a grenade is counted once.
            Forget();
            FramesUntil([&] { return HasAiFlag(gunner, AIFLAG_DUCKED); }, 3);
            ducks++;
            const std::vector<int> flashes = MuzzleFlashes(gunner);
            // Adds one when the single flash was 56. The braces make a vector holding that number,
            // not 56 elements.
            grenades += flashes == std::vector{56};
            EXPECT_THAT(flashes, testing::AnyOf(testing::IsEmpty(), ElementsAre(56)));
            FramesUntil([&] { return AnimationOf(gunner) != 201; }, 20);
            EXPECT_FALSE(HasAiFlag(gunner, AIFLAG_DUCKED));
        }
        if (skill == 1) {
            EXPECT_EQ(grenades, 0);
        } else {
            // With 40 ducks this allows 12 to 28 grenades, wide enough for chance at about one in
            // two. The cast keeps the division from rounding down to 0.
            EXPECT_NEAR(double(grenades) / ducks, 0.5, 0.2);
        }
    }
}

// His first walk mostly loops its first ten frames; now and then he walks on through the rest.
TEST_F(HostMonsters, AWalkingSoldierMostlyLoopsTheFirstSteps) {
    Room room;
    // The goal lies 1800 units from where he starts, which gives him a long straight walk.
    room.Add(Entity("path_corner").At({900, 0, 24}).Key("targetname", "far"));
    edict_t* soldier = StartWith(Monster("monster_soldier", -900).Key("target", "far"), room);
    // He has more than one walk and chooses by chance; 215 is the one that loops.
    for (int tries = 0; tries < 100 && AnimationOf(soldier) != 215; tries++) {
        soldier->monsterinfo.walk(soldier);
    }
    ASSERT_EQ(AnimationOf(soldier), 215);
    int loops = 0;
    int onward = 0;
    for (int frame = 0; frame < 400; frame++) {
        // Frame 224 is the tenth of the walk, where it is decided: 215 next means another loop,
        // 225 means going on through the rest.
        const int before = soldier->s.frame;
        Frames();
        ASSERT_EQ(AnimationOf(soldier), 215);
        loops += before == 224 && soldier->s.frame == 215;
        onward += before == 224 && soldier->s.frame == 225;
    }
    EXPECT_GE(onward, 1);
    // Asks for more than five loops for each time he goes on, and the line above rules out that he
    // never does.
    EXPECT_GT(loops, 5 * onward);
}

TEST_F(HostMonsters, ATankStrikesThePlayerItHasKilledAndThenLeavesHim) {
    const edict_t* tank = StartWith(Monster("monster_tank"));
    edict_t* player = JoinVictim({200, 0, 24});
    // The tank must have taken him for its enemy while he lived; otherwise it would have no reason
    // to strike at the body.
    FramesUntil([&] { return tank->enemy == player; });
    Hurt(player, player->health + 5);
    FramesUntil([&] { return Heard("tank/tnkatck5.wav"); });
    FramesUntil([&] { return !tank->enemy; }, 15);
}

TEST_F(HostMonsters, FliesComeToADryCorpseAndLeaveAfterAMinute) {
    edict_t* infantry = StartWith(Monster("monster_infantry"));
    KillAndLetFall(infantry);
    // Returns the frames that passed: at least 50, or five seconds at ten frames a second, before
    // the flies come. By the same measure the 600 below are the minute they stay.
    EXPECT_GE(FramesUntil([&] { return infantry->s.effects & EFFECT_FLIES; }, 200), 50);
    EXPECT_EQ(SoundName(infantry->s.sound), "infantry/inflies1.wav");
    EXPECT_EQ(FramesUntil([&] { return !(infantry->s.effects & EFFECT_FLIES); }, 700), 600);
}

TEST_F(HostMonsters, TheMakronLeapsOutOfTheJorgAndFights) {
    edict_t* makron = FreeTheMakron();
    EXPECT_NEAR(level.time, 0.2 + 4.9 + 0.8, 0.01);
    // The jorg and the makron each count, so the makron has been added to the total on his
    // arrival.
    EXPECT_EQ(level.total_monsters, 2);
    EXPECT_EQ(makron->health, 3000);
    // Yaw 90 faces along +y, where FreeTheMakron put the player; the leap goes 400 that way and
    // 200 upward.
    EXPECT_EQ(makron->s.angles[YAW], 90);
    EXPECT_TRUE(Near(makron->velocity, {0, 400, 200}, 1));

    // One flash for each of his weapons. Which he uses is left to chance, hence the long limit of
    // 2000 frames for each.
    for (const int flash : {101, 102, 119}) {
        FramesUntil([&] { return std::ranges::count(MuzzleFlashes(makron), flash) > 0; }, 2000);
    }
}

TEST_F(HostMonsters, TheMakronDiesOnceAndLeavesOneTorso) {
    edict_t* makron = FreeTheMakron();
    Frames(20);
    Kill(makron);
    // One blow falls during the death and another on the corpse. Neither may start the death
    // again, which would show as a second torso, a second cry or a kill counted twice.
    Hurt(makron, 10);
    FramesUntil([&] { return IsCorpse(makron); });
    Hurt(makron, 10);
    // The torso has the same model as the makron himself, so two means his body and one torso.
    EXPECT_EQ(CountWithModel("models/monsters/boss3/rider/tris.md2"), 2);
    EXPECT_EQ(TimesHeard("makron/death.wav"), 1);
    EXPECT_EQ(level.killed_monsters, level.total_monsters);
}

TEST_F(HostMonsters, TheMakronsPainGoesByDamage) {
    edict_t* makron = FreeTheMakron();
    // Gives him time to finish his leap before he is hurt.
    Frames(20);
    const struct {
        int damage, animation;
        const char* sound;
    } cases[] = {{30, 379, "makron/pain3.wav"},
                 {40, 379, "makron/pain3.wav"},
                 {41, 383, "makron/pain2.wav"},
                 {110, 383, "makron/pain2.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Ends the pause that follows a pain; without this only the first case would get a
        // reaction.
        makron->pain_debounce_time = 0;
        Forget();
        Hurt(makron, c.damage);
        EXPECT_EQ(AnimationOf(makron), c.animation);
        EXPECT_THAT(SoundNames(makron), ElementsAre(c.sound));
        // Without attenuation the sound is heard at full volume across the whole level.
        EXPECT_EQ(Sounds().back().attenuation, SNDATTN_NONE);
    }

    // A heavy blow shows about two times in three.
    int shown = 0;
    for (int i = 0; i < 400; i++) {
        // Every round needs all three resets: the pause would swallow the blow, 400 blows of 120
        // would kill him, and an animation left from the round before would be counted again.
        makron->pain_debounce_time = 0;
        makron->health = 3000;
        makron->monsterinfo.run(makron);
        Hurt(makron, 120);
        shown += AnimationOf(makron) == 387;
    }
    // Allows 228 to 284 of the 400 blows to show.
    EXPECT_NEAR(shown / 400.0, 0.64, 0.07);

    // That pain ends with his rising, and a taunt.
    while (AnimationOf(makron) != 387) {
        makron->pain_debounce_time = 0;
        Hurt(makron, 120);
    }
    Forget();
    FramesUntil([&] { return Heard("makron/popup.wav"); }, 30);
    // Animation 387 has run 15 frames when he rises, and the taunt follows eight frames later, at
    // 410.
    EXPECT_EQ(makron->s.frame, 402);
    FramesUntil([&] { return !SoundNames(makron).empty() && SoundNames(makron).back().starts_with("makron/voice"); },
                10);
    EXPECT_EQ(makron->s.frame, 410);
}

// Above 100 the jorg shows it about one time in three.
TEST_F(HostMonsters, TheJorgRarelyShowsAHeavyBlow) {
    edict_t* jorg = StartWith(Monster("monster_jorg"));
    int shown = 0;
    for (int i = 0; i < 400; i++) {
        // As with the makron, the pause, the health and the animation are put back before each
        // blow, so that the rounds do not affect one another.
        jorg->pain_debounce_time = 0;
        jorg->health = 3000;
        jorg->monsterinfo.stand(jorg);
        Forget();
        Hurt(jorg, 101);
        const bool shows = AnimationOf(jorg) == 87;
        shown += shows;
        // Sound and animation must go together: one cry when the pain shows, silence when it does
        // not.
        EXPECT_EQ(SoundNames(jorg),
                  shows ? std::vector<std::string>{"boss3/bs3pain3.wav"} : std::vector<std::string>{});
    }
    // Allows 96 to 144 of the 400.
    EXPECT_NEAR(shown / 400.0, 0.3, 0.06);
}

TEST_F(HostMonsters, HeavyweightsLetSomeBlowsPassWithoutFlinching) {
    // Above 150 the makron does not show it.
    edict_t* makron = FreeTheMakron();
    Frames(20);
    // Whatever he happens to be doing; it only has to be the same after the blow.
    const int moving = AnimationOf(makron);
    Forget();
    Hurt(makron, 200);
    EXPECT_EQ(AnimationOf(makron), moving);
    EXPECT_THAT(SoundNames(makron), testing::IsEmpty());

    // The jorg's guns fall silent at any hit, though it goes on firing.
    edict_t* jorg = StartWith(Monster("monster_jorg"));
    BeginAttack(jorg, JoinVictim({600, 0, 24}), 0);
    EXPECT_EQ(SoundName(jorg->s.sound), "boss3/w_loop.wav");
    // Puts the jorg inside the pause after a pain, where a blow has no other effect. That its
    // firing sound stops nevertheless shows that this happens before the pause is considered.
    jorg->pain_debounce_time = level.time + 3;
    Hurt(jorg, 1);
    EXPECT_EQ(jorg->s.sound, 0);
    EXPECT_EQ(AnimationOf(jorg), 0);

    // A tank that is about to fire its rockets takes no notice of pain for five seconds.
    edict_t* tank = StartWith(Monster("monster_tank"));
    BeginAttack(tank, JoinVictim({600, 0, 24}), 115);
    // Four and a half seconds in, the tank still ignores a blow of 100. Ten frames later the five
    // seconds are over and the same blow gives pain, 206.
    Frames(45);
    Forget();
    Hurt(tank, 100);
    EXPECT_THAT(SoundNames(tank), testing::Not(testing::Contains("tank/tnkpain2.wav")));
    Frames(10);
    Hurt(tank, 100);
    EXPECT_EQ(AnimationOf(tank), 206);
}

// A volley goes on only while the enemy keeps its distance; one that comes close is slashed at instead.
TEST_F(HostMonsters, AChickEndsItsVolleyWhenItsEnemyComesClose) {
    for (int i = 0; i < 10; i++) {
        edict_t* chick = StartWith(Monster("monster_chick"));
        edict_t* player = JoinVictim({400, 0, 24});
        // A different but fixed seed for each round, 2 to 11, varies the chances while keeping
        // each run repeatable.
        std::srand(i + 2);
        BeginAttack(chick, player, 0);
        // The volley repeats frames 20 to 26, so the enemy is brought close just as a round of it
        // begins.
        FramesUntil([&] { return chick->s.frame == 20; }, 30);
        player->s.origin = chick->s.origin + vec3_t{60, 0, 0};
        gi.linkentity(player);
        // Waits until the chick leaves the loop; 27 is the way out of it, and another pass would
        // lead back to 20.
        FramesUntil([&] { return chick->s.frame > 26 || chick->s.frame < 20; }, 10);
        ASSERT_EQ(chick->s.frame, 27);
    }
}

// The zap needs no sight of the enemy: once begun, it finds him wherever he has gone.
TEST_F(HostMonsters, AFloatersZapFindsItsEnemyAnywhere) {
    edict_t* floater = StartWith(Monster("monster_floater"));
    edict_t* player = JoinVictim({60, 0, 24});
    floater->enemy = player;
    for (int tries = 0; tries < 100 && AnimationOf(floater) != 70; tries++) {
        floater->monsterinfo.melee(floater);
    }
    ASSERT_EQ(AnimationOf(floater), 70);
    // The zap is under way but has not struck yet. The player is then moved far off, and by frame
    // 79 he must have lost 5 to 10 health all the same.
    FramesUntil([&] { return floater->s.frame == 76; }, 10);
    player->s.origin = {-900, 500, 24};
    gi.linkentity(player);
    const int health = player->health;
    FramesUntil([&] { return floater->s.frame == 79; }, 5);
    EXPECT_THAT(health - player->health, testing::AllOf(testing::Ge(5), testing::Le(10)));
}

TEST_F(HostMonsters, ABoss2CloseByAlwaysUsesItsMachineGuns) {
    edict_t* boss = StartWith(Monster("monster_boss2"));
    boss->enemy = JoinVictim({120, 0, 50});
    // The choice is asked for 50 times because one answer could be luck: from farther off the boss
    // also has its rockets, animation 89.
    for (int i = 0; i < 50; i++) {
        boss->monsterinfo.attack(boss);
        ASSERT_EQ(AnimationOf(boss), 70);
    }
}

// One map gives a flyer a target where it means a name; only that flyer there is put right.
TEST_F(HostMonsters, TheFlyerWithAMistakenTargetIsNamedByIt) {
    // Map and height must both match, the map's name in capitals or not. The last two cases each
    // get one of them wrong.
    const struct {
        const char* map;
        float z;
        bool put_right;
    } cases[] = {{"jail5", -104, true}, {"JAIL5", -104, true}, {"jail5", 100, false}, {"jail4", -104, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " at " << c.z);
        // The added slab spans -200 to -190, so it lies below both of the heights tried.
        AddMap(c.map, Room()
                          .Box({-1024, -1024, -200}, {1024, 1024, -190})
                          .Add(Entity("monster_flyer").At({0, 0, c.z}).Key("target", "door")));
        StartMap(SinglePlayer(), c.map);
        const edict_t* flyer = The("monster_flyer");
        // A null name is turned into an empty string first, as a std::string must not be made from
        // a null pointer.
        EXPECT_EQ(flyer->targetname ? std::string(flyer->targetname) : "", c.put_right ? "door" : "");
    }
}

TEST_F(HostMonsters, TheStandingBossTeleportsAwayWhenUsed) {
    edict_t* boss = StartWith(Monster("monster_boss3_stand"));
    Frames(58);
    EXPECT_EQ(boss->s.frame, 414);
    // He is only a figure to look at and must not count among the monsters to be killed.
    EXPECT_EQ(level.total_monsters, 0);
    boss->use(boss, World(), nullptr);
    EXPECT_FALSE(boss->inuse);
    EXPECT_EQ(TempEntities(TE_BOSSTPORT).size(), 1u);
}

TEST_F(HostMonsters, ACrucifiedMarineStaysOnHisCrossDeadOrAlive) {
    // Spawnflag 8 puts him on the cross. He hangs well above the floor, so any fall, alive or
    // dead, would show in his origin.
    edict_t* marine = StartWith(Entity("misc_insane").At({0, 0, 200}).Key("spawnflags", 8));
    Frames(50);
    Kill(marine);
    EXPECT_TRUE(IsCorpse(marine));
    Frames(20);
    EXPECT_TRUE(Near(marine->s.origin, {0, 0, 200}));
}

TEST_F(HostMonsters, ACrucifiedMarineStrugglesWhenHurt) {
    edict_t* marine = StartWith(Entity("misc_insane").At({0, 0, 200}).Key("spawnflags", 8));
    Forget();
    Hurt(marine, 1);
    EXPECT_EQ(AnimationOf(marine), 267);
    EXPECT_THAT(SoundNames(marine), ElementsAre(testing::StartsWith("player/male/pain100_")));
}

// A crawler crawls his path, and after a pain crawls on.
TEST_F(HostMonsters, ACrawlingMarineCrawlsOnAfterPain) {
    Room room;
    room.Add(Entity("path_corner").At({600, 0, 24}).Key("targetname", "away"));
    // Spawnflag 4 makes him crawl; 227 is the crawl and 236 the pain that interrupts it.
    edict_t* marine = StartWith(Monster("misc_insane").Key("spawnflags", 4).Key("target", "away"), room);
    Frames(5);
    EXPECT_EQ(AnimationOf(marine), 227);
    const float x = marine->s.origin.x;
    Frames(20);
    EXPECT_GT(marine->s.origin.x, x);

    Hurt(marine, 1);
    EXPECT_EQ(AnimationOf(marine), 236);
    FramesUntil([&] { return AnimationOf(marine) != 236; }, 20);
    EXPECT_EQ(AnimationOf(marine), 227);
}

TEST_F(HostMonsters, AMarineWhoStaysDownReturnsToLyingAfterPain) {
    // The added 16 keeps him down, so after the pain he goes to lying, 99, and not back to
    // crawling. He is watched for 300 frames, half a minute, as he might otherwise get up at some
    // later point.
    edict_t* marine = StartWith(Monster("misc_insane").Key("spawnflags", 4 + 16));
    Hurt(marine, 1);
    EXPECT_EQ(AnimationOf(marine), 236);
    Frames(10);
    for (int i = 0; i < 300; i++) {
        ASSERT_EQ(AnimationOf(marine), 99);
        Frames();
    }
}

// He falls with his finger on the trigger: a burst at each of his last two shots, whether or not his killer is still
// about.
TEST_F(HostMonsters, ADyingMachineGunnerFiresABurstAtEachOfHisLastShots) {
    for (const bool killer_gone : {false, true}) {
        SCOPED_TRACE(killer_gone);
        edict_t* soldier = nullptr;
        // The death is chosen by chance, so soldiers are started and killed until one dies by
        // animation 272. The pointer is null on the first pass and is tested before it is used.
        for (int tries = 0; tries < 100 && (!soldier || AnimationOf(soldier) != 272); tries++) {
            soldier = StartWith(Monster("monster_soldier_ss"));
            Kill(soldier);
        }
        ASSERT_EQ(AnimationOf(soldier), 272);
        if (killer_gone) {
            soldier->enemy = nullptr;
        }
        FramesUntil([&] { return IsCorpse(soldier); }, 200);

        const std::vector<int> flashes = MuzzleFlashes(soldier);
        // The first burst flashes 94 and the second 97, so the first 97 divides them. If there is
        // none, the second part is empty and fails the size check below, which Each alone would
        // let through.
        const auto first_of_second = std::ranges::find(flashes, 97);
        const std::vector<int> first(flashes.begin(), first_of_second);
        const std::vector<int> second(first_of_second, flashes.end());
        EXPECT_THAT(first, testing::Each(94));
        EXPECT_THAT(second, testing::Each(97));
        for (const std::vector<int>& burst : {first, second}) {
            EXPECT_GE(burst.size(), 3u);
            EXPECT_LE(burst.size(), 11u);
        }
    }
}

}  // namespace
