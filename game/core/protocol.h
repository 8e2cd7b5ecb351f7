// Every number that the module and an engine must agree on.
#pragma once

#include <cstdint>
#include <type_traits>

// A bit word is an enum whose values combine with each other and with nothing else, so that a flag cannot be tested
// against the wrong word.
template <class E>
inline constexpr bool is_bit_word = false;

// Goes at namespace scope right after its enum, because the specialisation must be seen before the
// first operator that asks about the type. The caller supplies the closing semicolon.
#define DYX_BIT_WORD(E) \
    template <>         \
    inline constexpr bool is_bit_word<E> = true

// Limits the operators below to marked enums. An unmarked one such as solid_t keeps the built-in
// behaviour, where SOLID_BBOX | SOLID_BSP is a plain integer.
template <class E>
concept bit_word = is_bit_word<E>;

template <bit_word E>
constexpr E operator|(E a, E b) {
    // The unary plus turns both operands into plain integers, so the built-in operator does the
    // work; without it the expression would call this template again.
    return E(+a | +b);
}
template <bit_word E>
constexpr E operator&(E a, E b) {
    return E(+a & +b);
}
template <bit_word E>
constexpr E operator^(E a, E b) {
    return E(+a ^ +b);
}
template <bit_word E>
constexpr E operator~(E a) {
    // An 8-bit word is complemented as an int and cut back to its low byte: ~PMFLAG_DUCKED is
    // 0xFE. Unnamed bits come out set too, so the result is a mask for &, not a set of flags.
    return E(~+a);
}
template <bit_word E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}
template <bit_word E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}
template <bit_word E>
constexpr E& operator^=(E& a, E b) {
    return a = a ^ b;
}

// Two operands of the same word also match this overload, but the one-type template above is more
// specialised and wins. Two different words match only this one, and the build stops instead of
// falling back to integer arithmetic.
template <bit_word A, bit_word B>
void operator|(A, B) = delete;
template <bit_word A, bit_word B>
void operator&(A, B) = delete;

// ---------------------------------------------------------------------------------------------------------------------
// Fixed numbers: maps, layouts, saves and clients rely on these.
// ---------------------------------------------------------------------------------------------------------------------

constexpr int GAME_API_VERSION = 3;

constexpr int MAX_CLIENTS = 256;
constexpr int MAX_EDICTS = 1024;
constexpr int MAX_ITEMS = 256;
constexpr int MAX_LIGHTSTYLES = 256;
constexpr int MAX_STATS = 32;
constexpr int MAX_ENT_CLUSTERS = 16;
constexpr int MAX_QPATH = 64;
constexpr int MAX_INFO_STRING = 512;
constexpr int MAX_LAYOUT = 1400;  // terminator included

constexpr int MODELINDEX_WORLD = 1;
constexpr int MODELINDEX_PLAYER = 255;  // the client draws the player's own model, or his weapon in the second slot

enum memtag_t : int32_t { MEMTAG_GAME = 765, MEMTAG_LEVEL = 766 };

enum printlevel_t : int32_t { PRINTLVL_MEDIUM = 1, PRINTLVL_HIGH = 2, PRINTLVL_CHAT = 3 };

enum solid_t : int32_t { SOLID_NOT, SOLID_TRIGGER, SOLID_BBOX, SOLID_BSP };

// The underlying type sets the width of the flags field in cvar_t, so changing it could move the
// fields that follow in a layout shared with the engine.
enum cvarflags_t : uint32_t {
    CVARFLAG_NONE = 0,
    CVARFLAG_ARCHIVE = 0x1,
    CVARFLAG_USERINFO = 0x2,
    CVARFLAG_SERVERINFO = 0x4,
    CVARFLAG_READONLY = 0x8,
    CVARFLAG_LATCH = 0x10,
};
DYX_BIT_WORD(cvarflags_t);

constexpr int CONFIGSTR_LEVEL_NAME = 0;
constexpr int CONFIGSTR_CD_TRACK = 1;
constexpr int CONFIGSTR_SKY = 2;
constexpr int CONFIGSTR_SKY_AXIS = 3;
constexpr int CONFIGSTR_SKY_ROTATE = 4;
constexpr int CONFIGSTR_STATUSBAR = 5;
constexpr int CONFIGSTR_MAXCLIENTS = 30;
// Three blocks follow one another without a gap: styles at 800 to 1055, item names at 1056 to
// 1311, skins at 1312 to 1567. Raising MAX_LIGHTSTYLES or MAX_ITEMS moves each block after it.
constexpr int CONFIGSTR_LIGHTSTYLES = 800;
constexpr int CONFIGSTR_ITEM_NAMES = CONFIGSTR_LIGHTSTYLES + MAX_LIGHTSTYLES;
constexpr int CONFIGSTR_PLAYER_SKINS = CONFIGSTR_ITEM_NAMES + MAX_ITEMS;

enum effects_t : uint32_t {
    EFFECT_NONE = 0,
    EFFECT_ROTATE = 0x1,
    EFFECT_GIB = 0x2,
    EFFECT_BLASTER = 0x8,
    EFFECT_ROCKET_TRAIL = 0x10,
    EFFECT_GRENADE_TRAIL = 0x20,
    EFFECT_HYPERBLASTER = 0x40,
    EFFECT_BFG = 0x80,
    EFFECT_COLOR_SHELL = 0x100,
    EFFECT_POWERSCREEN = 0x200,
    EFFECT_ANIM01 = 0x400,
    EFFECT_ANIM23 = 0x800,
    EFFECT_ANIM_ALL = 0x1000,
    EFFECT_FAST_ANIMATION = 0x2000,
    EFFECT_FLIES = 0x4000,
    EFFECT_QUAD_GLOW = 0x8000,
    EFFECT_INVULNERABILITY_GLOW = 0x10000,
    EFFECT_TELEPORTER = 0x20000,
    EFFECT_FLAG1_GLOW = 0x40000,
    EFFECT_FLAG2_GLOW = 0x80000,
    EFFECT_ULK_QUAD_GLOW = 0x400000,
    EFFECT_TRANSLUCENT = 0x10000000,
};
DYX_BIT_WORD(effects_t);

enum renderfx_t : uint32_t {
    RENDERFX_NONE = 0,
    RENDERFX_UNSHADED = 0x8,
    RENDERFX_FULL_BRIGHT = 0x20,
    RENDERFX_FRAMELERP = 0x40,
    RENDERFX_BEAM = 0x80,
    RENDERFX_PULSE = 0x200,
    RENDERFX_SHELL_RED = 0x400,
    RENDERFX_SHELL_GREEN = 0x800,
    RENDERFX_SHELL_BLUE = 0x1000,
};
DYX_BIT_WORD(renderfx_t);

// One byte wide, as pmove_state_t stores it, so no flag above 0x80 can be added.
enum pmflags_t : uint8_t {
    PMFLAG_NONE = 0,
    PMFLAG_DUCKED = 0x1,
    PMFLAG_JUMP_HELD = 0x2,
    PMFLAG_TIME_TELEPORT = 0x20,  // the player is held still while pm_time runs
    PMFLAG_NO_PREDICTION = 0x40,
};
DYX_BIT_WORD(pmflags_t);

// A channel, which a later sound of the same entity cuts off, and the bits that change how the sound is sent.
enum sndchan_t : uint32_t {
    // Channels are numbers from 0 to 4 in the low three bits, and the flags start at 0x8. Combine
    // one channel with flags, as in SNDCHAN_VOICE | SNDCHAN_RELIABLE, which is 0x12. Two channels
    // must not be combined: weapon with voice gives 3, which is SNDCHAN_ITEM.
    SNDCHAN_WEAPON = 1,
    SNDCHAN_VOICE = 2,
    SNDCHAN_NO_PHS_ADD = 0x8,  // heard beyond the hearing set
    SNDCHAN_RELIABLE = 0x10,
};
DYX_BIT_WORD(sndchan_t);

constexpr float SNDATTN_NONE = 0;
constexpr float SNDATTN_NORMAL = 1;

enum userbuttons_t : uint8_t { USERBUTTON_NONE = 0, USERBUTTON_ATTACK = 0x1, USERBUTTON_ANY = 0x80 };
DYX_BIT_WORD(userbuttons_t);

enum contents_t : uint32_t {
    CONTBIT_NONE = 0,
    CONTBIT_DETAIL = 0x8000000,
    TRACEMASK_LIQUID = 0x38,
    TRACEMASK_ALL = 0xFFFFFFFF,
};
DYX_BIT_WORD(contents_t);

// The mask spans four bits, so ANDing it with a surface's flags gives non-zero as soon as one of
// them is set.
enum surfflags_t : uint32_t { SURFFLAG_NONE = 0, SURFFLAG_NO_DEBRIS_MASK = 0x78 };
DYX_BIT_WORD(surfflags_t);

enum svcmsg_t : int32_t {
    SVCMSG_MUZZLEFLASH = 1,
    SVCMSG_MONSTER_MUZZLEFLASH = 2,
    SVCMSG_TEMP_ENTITY = 3,
    SVCMSG_LAYOUT = 4,
    SVCMSG_STUFFTEXT = 11,
};

// The numbers missing here are constants of the same type further down. Together they fill 0 to 27
// with no duplicate, so a new event has to start at 28.
enum temp_event_t : int32_t {
    TE_EXPLOSION1 = 5,
    TE_SPARKS = 9,
    TE_PARASITE_ATTACK = 16,
    TE_MEDIC_CABLE_ATTACK = 19,
    TE_BFG_LASER = 23,
    TE_GRAPPLE_CABLE = 24,
};

enum splashcolor_t : int32_t {
    SPLASHCOLOR_BLUE_WATER = 2,
    SPLASHCOLOR_BROWN_WATER = 3,
    SPLASHCOLOR_SLIME = 4,
    SPLASHCOLOR_LAVA = 5,
};

// A number in the low seven bits, plus the silenced bit: a silenced railgun is 6 | 0x80, or 0x86.
// Only that bit is meant for combining, since machinegun with shotgun, 1 | 2, would read as the
// chaingun's 3.
enum playerflash_t : uint8_t {
    PLAYERFLASH_BLASTER = 0,
    PLAYERFLASH_MACHINEGUN = 1,
    PLAYERFLASH_CHAINGUN = 3,  // 4 and 5 show two and three shots
    PLAYERFLASH_RAILGUN = 6,
    PLAYERFLASH_BFG = 12,
    PLAYERFLASH_ZW_ROCKET = 16,
    PLAYERFLASH_ZW_SUPER_NAIL = 18,
    PLAYERFLASH_ZW_NAIL = 30,
    PLAYERFLASH_ZW_SHOTGUN = 32,
    PLAYERFLASH_SILENCED = 0x80,
};
DYX_BIT_WORD(playerflash_t);

// The status-bar layouts name these by number.
enum hudstat_t : int32_t {
    // These index the stats array of player_state_t, so each must stay below MAX_STATS, which is
    // 32. With the constants at the end of the file they take up 0 to 28.
    HUDSTAT_HEALTH_ICON = 0,
    HUDSTAT_AMMO_ICON = 2,
    HUDSTAT_ARMOR_ICON = 4,
    HUDSTAT_SELECTED_ICON = 6,
    HUDSTAT_PICKUP_ICON = 7,
    HUDSTAT_PICKUP_STRING = 8,
    HUDSTAT_TIMER_ICON = 9,
    HUDSTAT_TIMER = 10,
    HUDSTAT_HELP_ICON = 11,
    HUDSTAT_FRAGS = 14,
    HUDSTAT_CTF_TEAM1_PIC = 17,
    HUDSTAT_CTF_TEAM1_CAPS = 18,
    HUDSTAT_CTF_TEAM2_PIC = 19,
    HUDSTAT_CTF_TEAM2_CAPS = 20,
    HUDSTAT_CTF_FLAG_PIC = 21,
    HUDSTAT_CTF_JOINED_TEAM1_PIC = 22,
    HUDSTAT_CTF_JOINED_TEAM2_PIC = 23,
    HUDSTAT_CTF_TEAM1_HEADER = 24,
    HUDSTAT_CTF_TEAM2_HEADER = 25,
    HUDSTAT_CTF_TECH = 26,
    HUDSTAT_CTF_ID_VIEW = 27,
};

// ---------------------------------------------------------------------------------------------------------------------
// Numbers of our own choosing. A port to another engine checks each of these, and the order of the services in game.h.
// ---------------------------------------------------------------------------------------------------------------------

constexpr int MAX_CONFIGSTRINGS = CONFIGSTR_PLAYER_SKINS + MAX_CLIENTS;
// Sets the length of touchents in pmove_t, and with it the position of the fields behind that
// array.
constexpr int MAX_TOUCH = 32;

enum multicast_t : int32_t { MULTICAST_PVS, MULTICAST_PHS };

enum areakind_t : int32_t { AREAKIND_SOLID, AREAKIND_TRIGGERS };

enum pmtype_t : int32_t { PM_NORMAL, PM_DEAD, PM_GIB, PM_FREEZE, PM_SPECTATOR };

enum svflags_t : uint32_t {
    SVFLAG_NONE = 0,
    SVFLAG_NOT_SENT = 0x1,
    SVFLAG_MONSTER = 0x2,
    SVFLAG_CORPSE_CLIP = 0x4,  // the box has CONTBIT_CORPSE in place of CONTBIT_MONSTER
};
DYX_BIT_WORD(svflags_t);

enum rdflags_t : uint32_t { RDFLAG_NONE = 0, RDFLAG_UNDERWATER = 0x1 };
DYX_BIT_WORD(rdflags_t);

// An event lasts one frame: the engine clears it.
enum entity_event_t : int32_t {
    // Zero means no event, so a cleared field is already right. The rest count up from it, and a
    // name inserted in the middle renumbers those below.
    EV_NONE,
    EV_FOOTSTEP,
    EV_FALLSHORT,
    EV_FALL,
    EV_FALLFAR,
    EV_ITEM_RESPAWN,
    EV_PLAYER_TELEPORT,
    EV_OTHER_TELEPORT,
};

// Braces accept a bare number because the enum has a fixed underlying type, and they reject one
// that does not fit it.
constexpr sndchan_t SNDCHAN_AUTO{0};  // never cuts another sound off
constexpr sndchan_t SNDCHAN_ITEM{3};
constexpr sndchan_t SNDCHAN_BODY{4};

constexpr float SNDATTN_IDLE = 2;
constexpr float SNDATTN_STATIC = 3;

constexpr userbuttons_t USERBUTTON_USE{0x2};

constexpr contents_t CONTBIT_SOLID{0x1};
constexpr contents_t CONTBIT_WINDOW{0x2};
constexpr contents_t CONTBIT_LADDER{0x4};
constexpr contents_t CONTBIT_LAVA{0x8};
constexpr contents_t CONTBIT_SLIME{0x10};
constexpr contents_t CONTBIT_WATER{0x20};
constexpr contents_t CONTBIT_PLAYER_CLIP{0x40};
constexpr contents_t CONTBIT_MONSTER_CLIP{0x80};
constexpr contents_t CONTBIT_MONSTER{0x100};  // any solid box entity, players included
constexpr contents_t CONTBIT_CORPSE{0x200};
// The mask is fixed in the enum while its three bits are chosen here: 0x8 | 0x10 | 0x20 is 0x38.
// Moving one bit alone stops the build.
static_assert((CONTBIT_LAVA | CONTBIT_SLIME | CONTBIT_WATER) == TRACEMASK_LIQUID);

// The base of the movement and shot masks: a bit added here reaches them as well, but not the
// laser and opaque masks, which start from CONTBIT_SOLID.
constexpr contents_t TRACEMASK_SOLID = CONTBIT_SOLID | CONTBIT_WINDOW;
constexpr contents_t TRACEMASK_SOLID_MONSTER = TRACEMASK_SOLID | CONTBIT_MONSTER;
constexpr contents_t TRACEMASK_DEAD_PLAYER = TRACEMASK_SOLID | CONTBIT_PLAYER_CLIP;
constexpr contents_t TRACEMASK_PLAYER = TRACEMASK_DEAD_PLAYER | CONTBIT_MONSTER;
// Differs from TRACEMASK_PLAYER only in the clip bit: 0x183 here, 0x143 there.
constexpr contents_t TRACEMASK_MONSTER = TRACEMASK_SOLID_MONSTER | CONTBIT_MONSTER_CLIP;
// A box flagged SVFLAG_CORPSE_CLIP carries the corpse bit instead of the monster bit, so a mask
// with CONTBIT_MONSTER alone does not match it. This one, 0x303, matches both.
constexpr contents_t TRACEMASK_SHOT = TRACEMASK_SOLID_MONSTER | CONTBIT_CORPSE;
constexpr contents_t TRACEMASK_SHOT_LIQUID = TRACEMASK_SHOT | TRACEMASK_LIQUID;
// Slime and lava are in, water is not: 0x31B against 0x33B for TRACEMASK_SHOT_LIQUID.
constexpr contents_t TRACEMASK_RAIL = TRACEMASK_SHOT | CONTBIT_SLIME | CONTBIT_LAVA;
// Spelled out bit by bit because TRACEMASK_SHOT would bring CONTBIT_WINDOW with it.
constexpr contents_t TRACEMASK_LASER = CONTBIT_SOLID | CONTBIT_MONSTER | CONTBIT_CORPSE;
constexpr contents_t TRACEMASK_OPAQUE = CONTBIT_SOLID | CONTBIT_SLIME | CONTBIT_LAVA;
constexpr contents_t TRACEMASK_OPAQUE_MONSTER = TRACEMASK_OPAQUE | CONTBIT_MONSTER;
// Puts back the window bit that the opaque masks leave out, giving 0x11B; water and corpses stay
// out.
constexpr contents_t TRACEMASK_CLEAR_SHOT = TRACEMASK_OPAQUE_MONSTER | CONTBIT_WINDOW;

constexpr surfflags_t SURFFLAG_SKY{0x1};

constexpr svcmsg_t SVCMSG_INVENTORY{5};
constexpr svcmsg_t SVCMSG_CONFIGSTRING{6};

constexpr temp_event_t TE_GUNSHOT{0};
constexpr temp_event_t TE_SHOTGUN{1};
constexpr temp_event_t TE_BLASTER{2};
constexpr temp_event_t TE_BLOOD{3};
constexpr temp_event_t TE_MOREBLOOD{4};
constexpr temp_event_t TE_EXPLOSION2{6};
constexpr temp_event_t TE_PLASMA_EXPLOSION{7};
constexpr temp_event_t TE_SPLASH{8};
constexpr temp_event_t TE_BULLET_SPARKS{10};
constexpr temp_event_t TE_LASER_SPARKS{11};
constexpr temp_event_t TE_SCREEN_SPARKS{12};
constexpr temp_event_t TE_SHIELD_SPARKS{13};
constexpr temp_event_t TE_GRENADE_EXPLOSION{14};
constexpr temp_event_t TE_GRENADE_EXPLOSION_WATER{15};
constexpr temp_event_t TE_ROCKET_EXPLOSION{17};
constexpr temp_event_t TE_ROCKET_EXPLOSION_WATER{18};
constexpr temp_event_t TE_BOSSTPORT{20};
constexpr temp_event_t TE_BFG_EXPLOSION{21};
constexpr temp_event_t TE_BFG_BIGEXPLOSION{22};
constexpr temp_event_t TE_RAILTRAIL{25};
constexpr temp_event_t TE_BUBBLETRAIL{26};
constexpr temp_event_t TE_HEATBEAM{27};

constexpr playerflash_t PLAYERFLASH_SHOTGUN{2};
constexpr playerflash_t PLAYERFLASH_SUPER_SHOTGUN{7};
constexpr playerflash_t PLAYERFLASH_GRENADE{8};
constexpr playerflash_t PLAYERFLASH_ROCKET{9};
constexpr playerflash_t PLAYERFLASH_HYPERBLASTER{10};
constexpr playerflash_t PLAYERFLASH_LOGIN{13};
constexpr playerflash_t PLAYERFLASH_LOGOUT{14};

// Health, ammo and armor each sit one above their icon: 1 beside 0, 3 beside 2, 5 beside 4.
constexpr hudstat_t HUDSTAT_HEALTH{1};
constexpr hudstat_t HUDSTAT_AMMO{3};
constexpr hudstat_t HUDSTAT_ARMOR{5};
constexpr hudstat_t HUDSTAT_SELECTED_ITEM{12};
constexpr hudstat_t HUDSTAT_LAYOUTS{13};
constexpr hudstat_t HUDSTAT_FLASHES{15};
constexpr hudstat_t HUDSTAT_CHASE{16};
constexpr hudstat_t HUDSTAT_SPECTATOR{28};
