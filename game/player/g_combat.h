// Damage and death.
#pragma once

#include "core/g_local.h"

enum means_of_death_t : uint32_t {
    DEATH_UNSPECIFIED = 0,
    DEATH_BLASTER = 1,
    DEATH_SHOTGUN = 2,
    DEATH_SUPER_SHOTGUN = 3,
    DEATH_MACHINEGUN = 4,
    DEATH_CHAINGUN = 5,
    DEATH_GRENADE = 6,
    DEATH_GRENADE_SPLASH = 7,
    DEATH_ROCKET = 8,
    DEATH_ROCKET_SPLASH = 9,
    DEATH_HYPERBLASTER = 10,
    DEATH_RAILGUN = 11,
    DEATH_BFG_LASER = 12,
    DEATH_BFG_BLAST = 13,
    DEATH_BFG_EFFECT = 14,
    DEATH_HAND_GRENADE = 15,
    DEATH_HAND_GRENADE_SPLASH = 16,
    DEATH_WATER = 17,
    DEATH_SLIME = 18,
    DEATH_LAVA = 19,
    DEATH_CRUSHED = 20,
    DEATH_TELEFRAG = 21,
    DEATH_FALLING = 22,
    DEATH_SUICIDE = 23,
    DEATH_HELD_GRENADE = 24,
    DEATH_EXPLOSIVE = 25,
    DEATH_BARREL = 26,
    DEATH_BOMB = 27,
    DEATH_EXIT = 28,
    DEATH_SPLASH = 29,
    DEATH_TARGET_LASER = 30,
    DEATH_TRIGGER_HURT = 31,
    DEATH_MELEE_HIT = 32,
    DEATH_TARGET_BLASTER = 33,
    DEATH_ULK3_AXE = 34,
    DEATH_ULK3_SHOTGUN = 35,
    DEATH_ULK3_DOUBLE_SHOTGUN = 36,
    DEATH_ULK3_NAIL = 37,
    DEATH_ULK3_SUPER_NAIL = 38,
    DEATH_ULK3_GRENADE = 39,
    DEATH_ULK3_ROCKET = 40,
    DEATH_ULK3_LIGHTNING = 41,
    DEATH_ULK3_GRENADE_SPLASH = 42,
    DEATH_ULK3_ROCKET_SPLASH = 43,
    DEATH_ULK3_DISCHARGE = 44,
    DEATH_ULK2_CHAINSAW = 45,
    DEATH_ULK2_PISTOL = 46,
    DEATH_ULK2_SHOTGUN = 47,
    DEATH_ULK2_DOUBLE_SHOTGUN = 48,
    DEATH_ULK2_MINIGUN = 49,
    DEATH_ULK2_PLASMA = 50,
    DEATH_ULK2_ROCKET = 51,
    DEATH_ULK2_ROCKET_SPLASH = 52,
    DEATH_ULK2_BFG_LASER = 53,
    DEATH_ULK2_BFG_BLAST = 54,
    DEATH_ULK2_BFG_EFFECT = 55,
    DEATH_ULK2_FISTS = 57,
    DEATH_ULK1_KNIFE = 58,
    DEATH_ULK1_PISTOL = 59,
    DEATH_ULK1_MACHINE_PISTOL = 60,
    DEATH_ULK1_GATLING = 61,
    DEATH_ULK1_DUAL_GATLING = 62,
    DEATH_ULK2_BARREL = 63,
    DEATH_ULK1_ROCKET = 64,
    DEATH_ULK1_ROCKET_SPLASH = 65,
    DEATH_ULK1_FLAMETHROWER = 66,
    DEATH_ULK1_FLAMES = 67,
    DEATH_GRAPPLE = 68,
    DEATH_FLAG_FRIENDLY_FIRE = 0x8000000,
};
DYX_BIT_WORD(means_of_death_t);

enum dmgflags_t : uint32_t {
    DMGFLAG_NONE = 0,
    DMGFLAG_RADIUS = 0x1,
    DMGFLAG_NO_ARMOR = 0x2,
    DMGFLAG_ENERGY = 0x4,
    DMGFLAG_NO_KNOCKBACK = 0x8,
    DMGFLAG_BULLET = 0x10,
    DMGFLAG_NO_PROTECTION = 0x20,  // ignores god mode, invulnerability and teams
};
DYX_BIT_WORD(dmgflags_t);

// Of the damage being dealt, for the obituary.
inline means_of_death_t meansOfDeath;

// The direction need not have unit length. The vectors are copies, because a death may free the entity that they came
// from.
void T_Damage(edict_t* targ, edict_t* inflictor, edict_t* attacker, vec3_t dir, vec3_t point, vec3_t normal, int damage,
              int knockback, dmgflags_t dflags, means_of_death_t mod);
void T_RadiusDamage(edict_t* inflictor, edict_t* attacker, float damage, const edict_t* ignore, float radius,
                    means_of_death_t mod);

// For a blast that chooses its own victims. It keeps its origin, because a death may free the inflictor.
struct blast_t {
    edict_t* inflictor;
    edict_t* attacker;
    vec3_t origin;
    float damage;
    means_of_death_t mod;
};

void HitByBlast(edict_t* targ, const blast_t& blast);

bool CanDamage(const edict_t* targ, const edict_t* inflictor);

// True for two different clients on one team of capture the flag or team play.
bool CheckTeamDamage(const edict_t* targ, const edict_t* attacker);
