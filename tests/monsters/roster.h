// Every monster that a map can place, for the tests that hold for them all.
#pragma once

#include "core/q_shared.h"

// Decides what the death tests expect. Right after the killing blow CORPSE and WRECK must still
// take damage, and the other three must not. Later CORPSE and SOLID_CORPSE have to rest as
// corpses, while the rest must cease to be monsters. The tests compare against single values, so a
// new value that is added to no condition counts as something that takes no damage and vanishes
// without an explosion.
enum roster_end_t {
    // The row's gibs are expected only once damage brings its health down to gib_health; a plain
    // kill must leave none.
    CORPSE,         // which a hard blow turns into gibs
    // Its gib_health still sizes the blow in the gib test, but no gibs may come of it, so its row
    // gives 0.
    SOLID_CORPSE,   // which takes no more damage
    // Left to fall it makes one TE_EXPLOSION1 and no gibs.
    WRECK,          // explodes when it has fallen, unless gibbed before
    // One explosion and no gibs, however hard the blow.
    EXPLOSION,      // at once
    // Eight TE_EXPLOSION1 are expected, with the row's gibs at the end; a blow down to gib_health
    // must not bring them at once.
    BOSS_EXPLOSION  // the chain of explosions, then gibs
};

// FISH fills the test room with water. FRIENDLY makes the tests expect no enemy, no harm to the
// player and no place in the monster counts.
enum roster_nature_t { HOSTILE, FISH, FRIENDLY };

// An aggregate, so the order of the fields is the order of the values in each row. The two fields
// with defaults stand last, and a row that sets its nature has to spell out its end first, as
// monster_flipper does with CORPSE, FISH.
struct roster_row_t {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* classname;
    const char* model;  // between "models/monsters/" and "/tris.md2", or else the whole path
    // Relative to the origin and compared exactly. maxs.x also sets how close the victim stands in
    // one test: 16 + 40 = 56 units for a monster 32 wide.
    vec3_t mins, maxs;
    int health;
    // A blow that leaves this much health or less gibs. With 240 and -60, 299 damage leaves -59
    // and a whole body, and 1 more reaches -60.
    int gib_health;
    // Counted by EFFECT_GIB, right after the blow for a corpse or wreck, but only after the
    // explosions for a boss.
    int gibs;  // the head included
    roster_end_t end = CORPSE;
    roster_nature_t nature = HOSTILE;
};

// clang-format off
constexpr roster_row_t ROSTER[] = {
    {"monster_berserk",        "berserk",     {-16, -16, -24}, {16, 16, 32},   240,   -60,  7},
    {"monster_brain",          "brain",       {-16, -16, -24}, {16, 16, 32},   300,  -150,  7},
    {"monster_gladiator",      "gladiatr",    {-32, -32, -24}, {32, 32, 64},   400,  -175,  7},
    {"monster_chick",          "bitch",       {-16, -16,   0}, {16, 16, 56},   175,   -70,  7},
    {"monster_gunner",         "gunner",      {-16, -16, -24}, {16, 16, 32},   175,   -70,  7},
    {"monster_flyer",          "flyer",       {-16, -16, -24}, {16, 16, 32},    50,     0,  0, EXPLOSION},
    {"monster_floater",        "float",       {-24, -24, -24}, {24, 24, 32},   200,   -80,  0, EXPLOSION},
    {"monster_hover",          "hover",       {-24, -24, -24}, {24, 24, 32},   240,  -100,  5, WRECK},
    {"monster_flipper",        "flipper",     {-16, -16,   0}, {16, 16, 32},    50,   -30,  5, CORPSE, FISH},
    {"monster_boss2",          "boss2",       {-56, -56,   0}, {56, 56, 80},  2000,  -200, 14, BOSS_EXPLOSION},
    {"monster_jorg",           "boss3/rider", {-80, -80,   0}, {80, 80, 140}, 3000, -2000, 14, BOSS_EXPLOSION},
    {"monster_soldier_light",  "soldier",     {-16, -16, -24}, {16, 16, 32},    20,   -30,  5},
    {"monster_soldier",        "soldier",     {-16, -16, -24}, {16, 16, 32},    30,   -30,  5},
    {"monster_soldier_ss",     "soldier",     {-16, -16, -24}, {16, 16, 32},    40,   -30,  5},
    {"monster_infantry",       "infantry",    {-16, -16, -24}, {16, 16, 32},   100,   -40,  7},
    {"monster_medic",          "medic",       {-24, -24, -24}, {24, 24, 32},   300,  -130,  7},
    {"monster_parasite",       "parasite",    {-16, -16, -24}, {16, 16, 24},   175,   -50,  7},
    {"monster_mutant",         "mutant",      {-32, -32, -24}, {32, 32, 48},   300,  -120,  7},
    {"monster_tank",           "tank",        {-32, -32, -16}, {32, 32, 72},   750,  -200,  7},
    {"monster_tank_commander", "tank",        {-32, -32, -16}, {32, 32, 72},  1000,  -225,  7},
    {"monster_supertank",      "boss1",       {-64, -64,   0}, {64, 64, 112}, 1500,  -500, 14, BOSS_EXPLOSION},
    {"misc_insane",            "insane",      {-16, -16, -24}, {16, 16, 32},   100,   -50,  7, CORPSE, FRIENDLY},
    {"misc_actor",   "players/male/tris.md2", {-16, -16, -24}, {16, 16, 32},   100,   -80,  7, CORPSE, FRIENDLY},

    {"monster_ulk1_bd19",         "ulk1/bd19",         {-24, -24, -43}, {24, 24, 24}, 2000, -100,  5},
    {"monster_ulk1_commander",    "ulk1/commander",    {-24, -24, -32}, {24, 24, 24}, 2500, -100,  5},
    {"monster_ulk1_general",      "ulk1/general",      {-24, -24, -32}, {24, 24, 24}, 3500, -150,  5},
    {"monster_ulk1_dog",          "ulk1/dog",          {-32, -16, -24}, {32, 16, 32},   25,  -60,  4},
    {"monster_ulk1_doctor",       "ulk1/doctor",       {-16, -16, -32}, {16, 16, 32},  800,  -80,  7},
    {"monster_ulk1_mutant",       "ulk1/mutant",       {-20, -20, -30}, {20, 20, 20},   60,  -40,  7},
    {"monster_ulk1_officer",      "ulk1/officer",      {-16, -16, -31}, {16, 16, 24},   60,  -55,  5},
    {"monster_ulk1_sa",           "ulk1/sa",           {-16, -16, -32}, {16, 16, 24},   35,  -55,  5},
    {"monster_ulk1_ss",           "ulk1/ss",           {-16, -16, -35}, {16, 16, 30},  100,  -40,  7},
    {"monster_ulk1_priest",       "ulk1/priest",       {-32, -32, -24}, {32, 32, 32},  300, -666,  0, SOLID_CORPSE},
    {"monster_ulk2_dude",         "ulk2/dude",         {-16, -16,   0}, {16, 16, 56},   35,  -55,  5},
    {"monster_ulk2_sarge",        "ulk2/sarge",        {-16, -16,   0}, {16, 16, 56},   70,  -55,  5},
    {"monster_ulk2_commando",     "ulk2/commando",     {-16, -16, -24}, {16, 16, 32},  120,  -60,  7},
    {"monster_ulk2_monkey",       "ulk2/monkey",       {-20, -20,   0}, {20, 20, 50},   40,  -40,  7},
    {"monster_ulk2_pinky",        "ulk2/pinky",        {-20, -20, -30}, {20, 20, 25},  100,  -50,  7},
    {"monster_ulk2_fatdude",      "ulk2/fatdude",      {-32, -32, -24}, {32, 32, 32},  240, -100,  7},
    {"monster_ulk2_head",         "ulk2/head",         {-32, -32, -24}, {32, 32, 32},  400,  -70,  5},
    {"monster_ulk2_skull",        "ulk2/skull",        {-16, -16, -24}, {16, 16, 32},   70,    0,  0, EXPLOSION},
    {"monster_ulk2_skullspawner", "ulk2/skullspawner", {-64, -64, -24}, {64, 64, 64},  400,  -70,  0, EXPLOSION},
    {"monster_ulk2_uberdog",      "ulk2/cu",           {-28, -28, -16}, {28, 28, 64},  600,  -80,  7},
    {"monster_ulk2_skeleton",     "ulk2/skeleton",     {-28, -28, -24}, {28, 28, 80},  500,  -80,  7},
    {"monster_ulk2_spider",       "ulk2/spider",       {-96, -96, -24}, {96, 96, 96}, 1200, -666, 14, BOSS_EXPLOSION},
    {"monster_ulk2_spiderchild",  "ulk2/spiderchild",  {-32, -32, -24}, {32, 32, 16},  300, -100,  7},
    {"monster_ulk2_super",        "ulk2/super",        {-40, -40, -24}, {40, 40, 92}, 4000, -666, 14, BOSS_EXPLOSION},
    {"monster_ulk2_medic",        "ulk2/medic",        {-16, -16, -24}, {16, 16, 32},  500, -100,  5},
    {"misc_ulk0_zink",            "ulk0/zink",         { -8,  -8, -24}, { 8,  8, 8},  100, -100,  7, CORPSE, FRIENDLY},
    {"misc_ulk2_actor", "models/objects/ulk2actor/tris.md2",
                                                       {-16, -16, -24}, {16, 16, 32},  100,  -50,  7, CORPSE, FRIENDLY},
};
// clang-format on
