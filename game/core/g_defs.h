// The enumerations and bit words of the game's records. Saves and maps hold these numbers.
#pragma once

#include "core/protocol.h"

constexpr float FRAMETIME = 0.1f;
constexpr int BODY_QUEUE_SIZE = 8;

enum movetype_t : int32_t {
    MOVETYPE_NONE,
    MOVETYPE_NOCLIP,
    MOVETYPE_PUSH,  // a brush that shoves what is in its way
    MOVETYPE_STOP,  // a brush that stops for what is in its way
    MOVETYPE_WALK,
    MOVETYPE_STEP,
    MOVETYPE_FLY,
    MOVETYPE_TOSS,
    MOVETYPE_FLYMISSILE,
    MOVETYPE_BOUNCE,
};

enum entflags_t : uint32_t {
    ENTFLAG_NONE = 0,
    ENTFLAG_FLIES = 0x1,
    ENTFLAG_SWIMS = 0x2,
    ENTFLAG_IN_WATER = 0x4,
    ENTFLAG_PARTIAL_GROUND = 0x8,  // not all corners are supported
    ENTFLAG_GODMODE = 0x10,
    ENTFLAG_NOTARGET = 0x20,
    ENTFLAG_LAVA_IMMUNE = 0x40,
    ENTFLAG_SLIME_IMMUNE = 0x80,
    ENTFLAG_LASER_IMMUNE = 0x100,
    ENTFLAG_TEAM_SLAVE = 0x200,
    ENTFLAG_RESPAWNING = 0x400,
    ENTFLAG_NO_KNOCKBACK = 0x800,
    ENTFLAG_POWER_ARMOR_ON = 0x1000,
    ENTFLAG_ULK2_HEAVY = 0x2000,
    ENTFLAG_INVISIBLE = 0x8000,
    ENTFLAG_TECH_RESISTANCE = 0x10000,
    ENTFLAG_TECH_STRENGTH = 0x20000,
    ENTFLAG_TECH_HASTE = 0x40000,
    ENTFLAG_TECH_REGENERATION = 0x80000,
    ENTFLAG_TECH_ANY = 0xF0000,
    ENTFLAG_BERSERK = 0x800000,
    ENTFLAG_ANIMATE_OTHER_MODEL = 0x1000000,
};
DYX_BIT_WORD(entflags_t);

// A command's buttons, as a client record keeps them: the same bits in a word as wide as the saves hold.
enum clientbuttons_t : uint32_t {
    CLIENTBUTTON_NONE = USERBUTTON_NONE,
    CLIENTBUTTON_ATTACK = USERBUTTON_ATTACK,
    CLIENTBUTTON_USE = USERBUTTON_USE,
    CLIENTBUTTON_ANY = USERBUTTON_ANY,
};
DYX_BIT_WORD(clientbuttons_t);

constexpr clientbuttons_t ClientButtons(userbuttons_t buttons) {
    return clientbuttons_t(+buttons);
}

enum takedamage_t : int32_t { DAMAGE_NO, DAMAGE_YES, DAMAGE_AIM };

enum deadstate_t : int32_t { DEADSTATE_ALIVE, DEADSTATE_DEAD };

enum movestate_t : int32_t { MOVESTATE_TOP, MOVESTATE_BOTTOM, MOVESTATE_UP, MOVESTATE_DOWN };

// A class has the number of its generation.
enum player_class_t : int32_t { CLASS_UNSET = -1, NO_CLASS, CLASS_BRIK, CLASS_HASK, CLASS_ZW, CLASS_ZV };

constexpr int GENERATION_ULK1 = 1;
constexpr int GENERATION_ULK2 = 2;
constexpr int GENERATION_ULK3 = 3;
constexpr int GENERATION_ULK4 = 4;

enum team_t : int32_t { TEAM_UNSET = -1, CTF_NOTEAM, CTF_TEAM1, CTF_TEAM2 };

enum spawnstate_t : int32_t { START_GEN, PLAYING_GEN, WAITING_SPAWN };

enum handedness_t : int32_t { HAND_RIGHT, HAND_LEFT, HAND_CENTER };

enum weaponstate_t : int32_t { WEAPON_READY, WEAPON_ACTIVATING, WEAPON_DROPPING, WEAPON_FIRING };

enum animprio_t : int32_t {
    ANIMPRIO_BASIC,
    ANIMPRIO_WAVE,
    ANIMPRIO_JUMP,
    ANIMPRIO_PAIN,
    ANIMPRIO_ATTACK,
    ANIMPRIO_DEATH,
    ANIMPRIO_REVERSE,
};

enum grapplestate_t : int32_t { CTF_GRAPPLE_STATE_FLY, CTF_GRAPPLE_STATE_PULL, CTF_GRAPPLE_STATE_HANG };

enum powerarmorkind_t : int32_t { POWERARMORKIND_NONE, POWERARMORKIND_SCREEN, POWERARMORKIND_SHIELD };

enum itemflags_t : uint32_t {
    ITEMFLAG_NONE = 0,
    ITEMFLAG_WEAPON = 0x1,
    ITEMFLAG_AMMO = 0x2,
    ITEMFLAG_ARMOR = 0x4,
    ITEMFLAG_STAY_COOP = 0x8,
    ITEMFLAG_KEY = 0x10,
    ITEMFLAG_POWERUP = 0x20,
    ITEMFLAG_TECH = 0x40,
    ITEMFLAG_ULK3 = 0x80,
    ITEMFLAG_ULK2 = 0x100,
    ITEMFLAG_ULK1 = 0x200,
    ITEMFLAG_ULK_ANY = 0x380,
};
DYX_BIT_WORD(itemflags_t);

enum aiflags_t : uint32_t {
    AIFLAG_NONE = 0,
    AIFLAG_HOLD_POSITION = 0x1,
    AIFLAG_TEMP_HOLD_POSITION = 0x2,
    AIFLAG_CHASE_SOUND = 0x4,  // the enemy was only heard
    AIFLAG_LOST_SIGHT = 0x8,
    AIFLAG_TRAIL_PICK_FIRST = 0x10,
    AIFLAG_CHASE_NEXT_SPOT = 0x20,
    AIFLAG_CHASE_DETOUR = 0x40,
    AIFLAG_HOLD_FRAME = 0x80,
    AIFLAG_FRIENDLY = 0x100,
    AIFLAG_BRUTAL = 0x200,  // keeps attacking a dead enemy
    AIFLAG_NO_STEP = 0x400,
    AIFLAG_DUCKED = 0x800,
    AIFLAG_COMBAT_POINT = 0x1000,
    AIFLAG_MEDIC = 0x2000,  // the enemy is a corpse to heal
    AIFLAG_RESURRECTING = 0x4000,
};
DYX_BIT_WORD(aiflags_t);

enum attackstate_t : int32_t { ATTACKSTATE_STRAIGHT = 1, ATTACKSTATE_SLIDING, ATTACKSTATE_MELEE, ATTACKSTATE_MISSILE };

enum botstate_t : int32_t { BOTSTATE_MOVE = 1, BOTSTATE_WANDER = 3 };
