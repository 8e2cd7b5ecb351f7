// Every monster that a map can place, for the tests that hold for them all.
#pragma once

#include "core/q_shared.h"

enum roster_end_t {
    CORPSE,         // which a hard blow turns into gibs
    SOLID_CORPSE,   // which takes no more damage
    WRECK,          // explodes when it has fallen, unless gibbed before
    EXPLOSION,      // at once
    BOSS_EXPLOSION  // the chain of explosions, then gibs
};

enum roster_nature_t { HOSTILE, FISH, FRIENDLY };

struct roster_row_t {
    const char* classname;
    const char* model;  // between "models/monsters/" and "/tris.md2", or else the whole path
    vec3_t mins, maxs;
    int health;
    int gib_health;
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
};
// clang-format on
