/*
 * Checks which body a monster gets when "dyxflags" forces a class, and where that body is put. The
 * main test starts each class of the table five times, under different flags, and compares the
 * model and the change in height with the row. The other tests take a whole map, a flyer close to
 * the floor, the see-through effect and a body that is spawned twice. The classname stays that of
 * the original, so the twin is told by its model or its health.
 */
#include "core/g_cvars.h"
#include "tests/monsters/monster_test.h"

namespace {

// Empty braces leave the model null, which means no twin. The rise is then not looked at, because
// the monster is compared with its own unforced result.
struct twin_t {
    const char* model;  // under models/monsters/; null when the monster stays itself
    // Added to the height of the origin. The tank's box reaches 16 below its origin and that of
    // ulk1/bd19 43 below, so a rise of 27 keeps the feet level.
    float rise;
};

struct swap_case_t {
    const char* classname;
    twin_t divar, zodiz;
};

// Where a rise is marked, the plain offset would leave the twin's feet below the original's.
const swap_case_t SWAPS[] = {
    {"monster_berserk", {"ulk1/ss", 11}, {"ulk2/pinky", 6}},
    {"monster_boss2", {}, {"ulk2/skullspawner", 0}},
    {"monster_jorg", {"ulk1/commander", 32}, {"ulk2/spider", 24}},
    {"monster_brain", {"ulk1/mutant", 8}, {"ulk2/fatdude", 0}},
    {"monster_chick", {"ulk1/priest", 24 /*!*/}, {"ulk2/skeleton", 24 /*!*/}},
    {"monster_floater", {}, {"ulk2/head", 0}},
    {"monster_flyer", {}, {"ulk2/skull", 0}},
    {"monster_gladiator", {"ulk1/doctor", 8 /*!*/}, {"ulk2/spiderchild", 0}},
    {"monster_gunner", {"ulk1/ss", 11}, {"ulk2/commando", 0}},
    {"monster_hover", {}, {"ulk2/head", 0}},
    {"monster_infantry", {"ulk1/ss", 11}, {"ulk2/commando", 0}},
    {"monster_medic", {"ulk1/ss", 11}, {"ulk2/medic", 0}},
    {"monster_mutant", {"ulk1/dog", 0}, {"ulk2/pinky", 6}},
    {"monster_parasite", {"ulk1/dog", 0}, {"ulk2/pinky", 6}},
    {"monster_soldier_light", {"ulk1/sa", 8}, {"ulk2/dude", -24}},
    {"monster_soldier", {"ulk1/officer", 8}, {"ulk2/sarge", -24}},
    {"monster_soldier_ss", {"ulk1/sa", 8}, {"ulk2/monkey", 0}},
    {"monster_supertank", {"ulk1/commander", 32}, {"ulk2/super", 24}},
    {"monster_tank", {"ulk1/bd19", 27 /*!*/}, {"ulk2/cu", 8}},
    {"monster_tank_commander", {"ulk1/bd19", 27 /*!*/}, {"ulk2/cu", 8}},
    {"monster_flipper", {}, {}},
    {"misc_insane", {}, {}},

    {"monster_ulk1_bd19", {}, {"ulk2/cu", -11}},
    {"monster_ulk1_commander", {}, {}},
    {"monster_ulk1_doctor", {}, {"ulk2/spiderchild", 0}},
    {"monster_ulk1_dog", {}, {"ulk2/pinky", 6}},
    {"monster_ulk1_general", {}, {"ulk2/super", -8}},
    {"monster_ulk1_mutant", {}, {"ulk2/fatdude", -6 /*!*/}},
    {"monster_ulk1_officer", {}, {"ulk2/sarge", -31 /*!*/}},
    {"monster_ulk1_priest", {}, {"ulk2/skeleton", 0}},
    {"monster_ulk1_sa", {}, {"ulk2/dude", -32}},
    {"monster_ulk1_ss", {}, {"ulk2/commando", -11}},

    {"monster_ulk2_commando", {"ulk1/ss", 11}, {}},
    {"monster_ulk2_uberdog", {"ulk1/bd19", 27 /*!*/}, {}},
    {"monster_ulk2_dude", {"ulk1/sa", 32}, {}},
    {"monster_ulk2_fatdude", {"ulk1/mutant", 8}, {}},
    {"monster_ulk2_head", {}, {}},
    {"monster_ulk2_medic", {"ulk1/ss", 11}, {}},
    {"monster_ulk2_monkey", {"ulk1/sa", 32 /*!*/}, {}},
    {"monster_ulk2_pinky", {"ulk1/dog", -6}, {}},
    {"monster_ulk2_sarge", {"ulk1/officer", 32}, {}},
    {"monster_ulk2_skeleton", {"ulk1/priest", 0}, {}},
    {"monster_ulk2_skull", {}, {}},
    {"monster_ulk2_skullspawner", {}, {}},
    {"monster_ulk2_spider", {"ulk1/general", 8}, {}},
    {"monster_ulk2_spiderchild", {"ulk1/doctor", 8}, {}},
    {"monster_ulk2_super", {"ulk1/commander", 8}, {}},
};

class Swap : public MonsterTest {
protected:
    // Without gravity, one that waits for its trigger stays at the height where it was spawned.
    std::pair<std::string, float> ModelAndRise(const char* classname, unsigned forced) {
        const edict_t* monster =
            StartWith(Entity(classname).At({0, 0, 200}).Key("spawnflags", MONSTERSPAWN_TRIGGER_SPAWN),
                      Room().Key("gravity", 0), SinglePlayer().With("dyxflags", forced));
        EXPECT_STREQ(monster->classname, classname);
        // At most one, because misc_insane is not counted; a swap must not enter the body once as
        // itself and once as its twin.
        EXPECT_LE(level.total_monsters, 1);
        return {ModelName(monster->s.modelindex), monster->s.origin.z - 200};
    }
};

TEST_F(Swap, EachForcedClassGivesItsTwinAndDivarWinsOverZodiz) {
    for (const swap_case_t& swap : SWAPS) {
        SCOPED_TRACE(swap.classname);
        // The yardstick for a row without a twin, and for the flag that must change nothing.
        const auto itself = ModelAndRise(swap.classname, DYXFLAG_NONE);
        const auto expected = [&](const twin_t& twin) {
            // The pair compares model and height together. The equality of floats is exact, which
            // works because the heights are whole numbers: 227 - 200 is 27.
            return twin.model ? std::pair("models/monsters/" + std::string(twin.model) + "/tris.md2", twin.rise)
                              : itself;
        };
        EXPECT_EQ(ModelAndRise(swap.classname, DYXFLAG_FORCE_AXE), itself);
        EXPECT_EQ(ModelAndRise(swap.classname, DYXFLAG_FORCE_DIVAR), expected(swap.divar));
        EXPECT_EQ(ModelAndRise(swap.classname, DYXFLAG_FORCE_ZODIZ), expected(swap.zodiz));
        EXPECT_EQ(ModelAndRise(swap.classname, DYXFLAG_FORCE_DIVAR | DYXFLAG_FORCE_ZODIZ), expected(swap.divar));
    }
}

TEST_F(Swap, ConvertsTheWholeFirstLevel) {
    InstallData();
    for (const auto& [forced, folder] : {std::pair{DYXFLAG_FORCE_DIVAR, "/ulk1/"}, {DYXFLAG_FORCE_ZODIZ, "/ulk2/"}}) {
        StartMap(SinglePlayer().With("dyxflags", forced), "dyx0");
        int converted = 0;
        for (const edict_t* ent : EntitiesInUse()) {
            // The monster has to stand on something too, so a twin that hangs in the air or is
            // stuck does not count as converted.
            converted +=
                IsMonster(ent) && ent->groundentity && ModelName(ent->s.modelindex).find(folder) != std::string::npos;
        }
        EXPECT_EQ(converted, 5);
        EXPECT_EQ(level.total_monsters, 5);
        // A twin may be larger than the monster whose place it takes, so it could end up inside a
        // wall or floor where the original fitted.
        EXPECT_THAT(ConsoleText(), testing::Not(testing::HasSubstr("in solid")));
    }
}

TEST_F(Swap, AFlyingTwinIsLiftedOnlyOutOfAFloor) {
    const Mode zodiz = SinglePlayer().With("dyxflags", DYXFLAG_FORCE_ZODIZ);
    // The original's box starts at its origin, the twin's 24 below it. From a height of 4 the twin
    // would reach 20 into the floor, so it goes up by 24 to 28; at 200, in the table, it stays
    // where it is.
    EXPECT_EQ(StartWith(Entity("monster_boss2").At({0, 0, 4}), Room(), zodiz)->s.origin.z, 28);
}

TEST_F(Swap, OnlyAMutantBecomesASeeThroughPinky) {
    const Mode zodiz = SinglePlayer().With("dyxflags", DYXFLAG_FORCE_ZODIZ);
    EXPECT_EQ(StartWith(Monster("monster_mutant"), Room(), zodiz)->s.effects, EFFECT_TRANSLUCENT);
    // The parasite turns into the same model, so the effect must come from the class that was
    // replaced and not from the twin.
    EXPECT_EQ(StartWith(Monster("monster_parasite"), Room(), zodiz)->s.effects, EFFECT_NONE);
}

TEST_F(Swap, ASecondSpawnOfTheSameBodyDoesNotMoveItAgain) {
    edict_t* trooper =
        StartWith(Monster("monster_soldier_light"), Room(), SinglePlayer().With("dyxflags", DYXFLAG_FORCE_DIVAR));
    KillAndLetFall(trooper);
    Frames(10);
    // A copy, since the second spawn works on the same entity.
    const vec3_t grave = trooper->s.origin;
    SpawnMonsterNow(trooper, World());
    // The health of monster_ulk1_sa; the class it was placed as has only 20. The first spawn
    // already raised the body by 8, and doing so again would lift it off its resting place.
    EXPECT_EQ(trooper->health, 35);
    EXPECT_EQ(trooper->s.origin, grave);
}

}  // namespace
