// What sets each of the host game's monsters apart.
#include <algorithm>
#include <numeric>

#include "tests/monsters/monster_test.h"

namespace {

using testing::ElementsAre;

class HostMonsters : public MonsterTest {
protected:
    int CountWithModel(const std::string& model) {
        int count = 0;
        for (const edict_t* ent : EntitiesInUse()) {
            count += ModelName(ent->s.modelindex) == model;
        }
        return count;
    }

    edict_t* FreeTheMakron() {
        Kill(StartWith(Monster("monster_jorg")));
        JoinVictim({0, 900, 24});
        FramesUntil([&] { return Find("monster_makron"); });
        return The("monster_makron");
    }
};

std::vector<int> Span(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

TEST_F(HostMonsters, RangedAttacksFireFromTheirMuzzlesInOrder) {
    const struct {
        const char* classname;
        int animation;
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
        BeginAttack(monster, player, c.animation);
        FramesUntil([&] { return MuzzleFlashes(monster).size() >= c.flashes.size(); }, 35);
        EXPECT_EQ(MuzzleFlashes(monster), c.flashes);
    }
}

TEST_F(HostMonsters, PainGoesByDamageAndSkill) {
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
        const int standing = AnimationOf(monster);
        Forget();
        Hurt(monster, c.damage);
        Hurt(monster, 1);
        EXPECT_EQ(AnimationOf(monster), c.animation == UNMOVED ? standing : c.animation);
        if (c.sound) {
            EXPECT_THAT(SoundNames(monster), ElementsAre(testing::StartsWith(c.sound)));
        } else {
            EXPECT_THAT(SoundNames(monster), testing::IsEmpty());
        }
    }
}

TEST_F(HostMonsters, WoundsShowBelowHalfHealthEvenWhileInPain) {
    const std::pair<const char*, int> cases[] = {
        {"monster_berserk", 0}, {"monster_soldier", 2}, {"monster_soldier_ss", 4}, {"monster_tank_commander", 2}};
    for (const auto& [classname, skin] : cases) {
        edict_t* monster = StartWith(Monster(classname));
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
        edict_t* monster = StartWith(Monster(classname), Room(), AtSkill(0));
        edict_t* player = JoinVictim({-600, 0, 24});
        const float top = monster->maxs.z;
        for (int shots = 0; shots < 100 && !monster->enemy; shots++) {
            monster->monsterinfo.dodge(monster, player, 2.1f);
        }

        FramesUntil([&] { return monster->maxs.z == top - 32; }, 3);
        EXPECT_EQ(monster->takedamage, DAMAGE_YES);
        EXPECT_NEAR(FramesUntil([&] { return monster->maxs.z == top; }), frames + 0.5, 0.5);
        EXPECT_EQ(monster->takedamage, DAMAGE_AIM);
    }
}

TEST_F(HostMonsters, ABrainDropsItsScreenToPullAndFollowsWithClawsAboveEasy) {
    for (const int skill : {0, 1}) {
        edict_t* brain = StartWith(Monster("monster_brain"), Room(), AtSkill(skill));
        brain->enemy = JoinVictim({50, 0, 24});
        for (int tries = 0; tries < 100 && AnimationOf(brain) != 71; tries++) {
            brain->monsterinfo.melee(brain);
        }
        FramesUntil([&] { return brain->s.frame == 77; });
        EXPECT_EQ(brain->monsterinfo.power_armor_type, POWERARMORKIND_NONE);
        Frames(4);
        EXPECT_EQ(brain->monsterinfo.power_armor_type, POWERARMORKIND_SCREEN);
        EXPECT_EQ(AnimationOf(brain), skill == 0 ? 71 : 53);
    }
}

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
    FramesUntil([&] { return Heard("mutant/thud1.wav"); }, 30);
    EXPECT_NEAR(STURDY - player->health, 45, 5);
    EXPECT_FALSE(HasAiFlag(mutant, AIFLAG_DUCKED));
}

TEST_F(HostMonsters, ASoldierShotInTheHeadHasADeathOfHisOwn) {
    edict_t* soldier = StartWith(Monster("monster_soldier"));
    T_Damage(soldier, World(), World(), {}, EyePosition(soldier) + vec3_t{0, 0, 3}, {}, 30, 0, DMGFLAG_NONE,
             DEATH_UNSPECIFIED);
    EXPECT_EQ(AnimationOf(soldier), 343);
}

TEST_F(HostMonsters, ATankStrikesThePlayerItHasKilledAndThenLeavesHim) {
    const edict_t* tank = StartWith(Monster("monster_tank"));
    edict_t* player = JoinVictim({200, 0, 24});
    FramesUntil([&] { return tank->enemy == player; });
    Hurt(player, player->health + 5);
    FramesUntil([&] { return Heard("tank/tnkatck5.wav"); });
    FramesUntil([&] { return !tank->enemy; }, 15);
}

TEST_F(HostMonsters, FliesComeToADryCorpseAndLeaveAfterAMinute) {
    edict_t* infantry = StartWith(Monster("monster_infantry"));
    KillAndLetFall(infantry);
    EXPECT_GE(FramesUntil([&] { return infantry->s.effects & EFFECT_FLIES; }, 200), 50);
    EXPECT_EQ(SoundName(infantry->s.sound), "infantry/inflies1.wav");
    EXPECT_EQ(FramesUntil([&] { return !(infantry->s.effects & EFFECT_FLIES); }, 700), 600);
}

TEST_F(HostMonsters, TheMakronLeapsOutOfTheJorgAndFights) {
    edict_t* makron = FreeTheMakron();
    EXPECT_NEAR(level.time, 0.2 + 4.9 + 0.8, 0.01);
    EXPECT_EQ(level.total_monsters, 2);
    EXPECT_EQ(makron->health, 3000);
    EXPECT_EQ(makron->s.angles[YAW], 90);
    EXPECT_TRUE(Near(makron->velocity, {0, 400, 200}, 1));

    for (const int flash : {101, 102, 119}) {
        FramesUntil([&] { return std::ranges::count(MuzzleFlashes(makron), flash) > 0; }, 2000);
    }
}

TEST_F(HostMonsters, TheMakronDiesOnceAndLeavesOneTorso) {
    edict_t* makron = FreeTheMakron();
    Frames(20);
    Kill(makron);
    Hurt(makron, 10);
    FramesUntil([&] { return IsCorpse(makron); });
    Hurt(makron, 10);
    EXPECT_EQ(CountWithModel("models/monsters/boss3/rider/tris.md2"), 2);
    EXPECT_EQ(TimesHeard("makron/death.wav"), 1);
    EXPECT_EQ(level.killed_monsters, level.total_monsters);
}

TEST_F(HostMonsters, HeavyweightsLetSomeBlowsPassWithoutFlinching) {
    // Above 150 the makron does not show it.
    edict_t* makron = FreeTheMakron();
    Frames(20);
    const int moving = AnimationOf(makron);
    Forget();
    Hurt(makron, 200);
    EXPECT_EQ(AnimationOf(makron), moving);
    EXPECT_THAT(SoundNames(makron), testing::IsEmpty());

    // The jorg's guns fall silent at any hit, though it goes on firing.
    edict_t* jorg = StartWith(Monster("monster_jorg"));
    BeginAttack(jorg, JoinVictim({600, 0, 24}), 0);
    EXPECT_EQ(SoundName(jorg->s.sound), "boss3/w_loop.wav");
    jorg->pain_debounce_time = level.time + 3;
    Hurt(jorg, 1);
    EXPECT_EQ(jorg->s.sound, 0);
    EXPECT_EQ(AnimationOf(jorg), 0);

    // A tank that is about to fire its rockets takes no notice of pain for five seconds.
    edict_t* tank = StartWith(Monster("monster_tank"));
    BeginAttack(tank, JoinVictim({600, 0, 24}), 115);
    Frames(45);
    Forget();
    Hurt(tank, 100);
    EXPECT_THAT(SoundNames(tank), testing::Not(testing::Contains("tank/tnkpain2.wav")));
    Frames(10);
    Hurt(tank, 100);
    EXPECT_EQ(AnimationOf(tank), 206);
}

TEST_F(HostMonsters, TheStandingBossTeleportsAwayWhenUsed) {
    edict_t* boss = StartWith(Monster("monster_boss3_stand"));
    Frames(58);
    EXPECT_EQ(boss->s.frame, 414);
    EXPECT_EQ(level.total_monsters, 0);
    boss->use(boss, World(), nullptr);
    EXPECT_FALSE(boss->inuse);
    EXPECT_EQ(TempEntities(TE_BOSSTPORT).size(), 1u);
}

TEST_F(HostMonsters, ACrucifiedMarineStaysOnHisCrossDeadOrAlive) {
    edict_t* marine = StartWith(Entity("misc_insane").At({0, 0, 200}).Key("spawnflags", 8));
    Frames(50);
    Kill(marine);
    EXPECT_TRUE(IsCorpse(marine));
    Frames(20);
    EXPECT_TRUE(Near(marine->s.origin, {0, 0, 200}));
}

TEST_F(HostMonsters, AMarineWhoStaysDownReturnsToLyingAfterPain) {
    edict_t* marine = StartWith(Monster("misc_insane").Key("spawnflags", 4 + 16));
    Hurt(marine, 1);
    EXPECT_EQ(AnimationOf(marine), 236);
    Frames(10);
    for (int i = 0; i < 300; i++) {
        ASSERT_EQ(AnimationOf(marine), 99);
        Frames();
    }
}

}  // namespace
