// The core console variables, and the questions about the game mode that they answer.
#pragma once

#include <span>

#include "core/q_shared.h"

constexpr char GAME_NAME[] = "DYX v1.2";
constexpr char GAME_DATE[] = "Nov 20 2022";

enum dmflags_t : uint32_t {
    DMFLAG_NO_HEALTH = 0x1,
    DMFLAG_NO_ITEMS = 0x2,
    DMFLAG_WEAPONS_STAY = 0x4,
    DMFLAG_NO_FALLING = 0x8,
    DMFLAG_INSTANT_ITEMS = 0x10,
    DMFLAG_SAME_LEVEL = 0x20,
    DMFLAG_SKIN_TEAMS = 0x40,
    DMFLAG_MODEL_TEAMS = 0x80,
    DMFLAG_NO_FRIENDLY_FIRE = 0x100,
    DMFLAG_SPAWN_FARTHEST = 0x200,
    DMFLAG_FORCE_RESPAWN = 0x400,
    DMFLAG_NO_ARMOR = 0x800,
    DMFLAG_ALLOW_EXIT = 0x1000,
    DMFLAG_INFINITE_AMMO = 0x2000,
    DMFLAG_QUAD_DROP = 0x4000,
    DMFLAG_FIXED_FOV = 0x8000,
    DMFLAG_AUTO_JOIN = 0x20000,
    DMFLAG_TEAM_ARMOR_PROTECT = 0x40000,
    DMFLAG_NO_TECHS = 0x80000,
};
DYX_BIT_WORD(dmflags_t);

enum dyxflags_t : uint32_t {
    DYXFLAG_NONE = 0,
    DYXFLAG_RED_BLUE_TEAMS = 0x1,
    DYXFLAG_USE_KEY = 0x2,
    DYXFLAG_FULLY_LOADED = 0x4,
    DYXFLAG_FORCE_AXE = 0x8,
    DYXFLAG_FORCE_ZODIZ = 0x10,
    DYXFLAG_CTF_BASE_RESPAWN = 0x20,
    DYXFLAG_NO_MAP_VOTING = 0x40,
    DYXFLAG_DM_MAPS_ONLY = 0x80,
    DYXFLAG_CTF_MAP_LIST = 0x100,
    DYXFLAG_FORCE_DIVAR = 0x200,
    DYXFLAG_FORCED_CLASS_ANY = 0x218,
};
DYX_BIT_WORD(dyxflags_t);

inline cvar_t* gun_x;
inline cvar_t* gun_y;
inline cvar_t* gun_z;
inline cvar_t* sv_rollspeed;
inline cvar_t* sv_rollangle;
inline cvar_t* sv_maxvelocity;
inline cvar_t* sv_gravity;
inline cvar_t* dedicated;
inline cvar_t* sv_cheats;
inline cvar_t* maxclients;
inline cvar_t* maxspectators;
inline cvar_t* deathmatch;
inline cvar_t* coop;
inline cvar_t* skill;
inline cvar_t* maxentities;
inline cvar_t* dmflags;
inline cvar_t* fraglimit;
inline cvar_t* timelimit;
inline cvar_t* password;
inline cvar_t* spectator_password;
inline cvar_t* needpass;
inline cvar_t* filterban;
inline cvar_t* dyx_team;
inline cvar_t* dyx_ctf;
inline cvar_t* dyxflags;
inline cvar_t* limit;
inline cvar_t* lan;
inline cvar_t* g_select_empty;
inline cvar_t* run_pitch;
inline cvar_t* run_roll;
inline cvar_t* bob_up;
inline cvar_t* bob_pitch;
inline cvar_t* bob_roll;
inline cvar_t* flood_msgs;
inline cvar_t* flood_persecond;
inline cvar_t* flood_waitdelay;

struct cvar_row_t {
    cvar_t** pointer;  // null for a variable that is only published
    const char* name;
    const char* value;
    cvarflags_t flags;
};

void RegisterCvars(std::span<const cvar_row_t> rows);
void RegisterCoreCvars();

inline int IntOf(const cvar_t* cvar) {
    return Truncate(cvar->value);
}
inline bool IsOn(const cvar_t* cvar) {
    return cvar->value != 0;
}

// True when any of the bits is set.
inline bool HasDmFlag(dmflags_t bits) {
    return static_cast<dmflags_t>(IntOf(dmflags)) & bits;
}
inline bool HasDyxFlag(dyxflags_t bits) {
    return static_cast<dyxflags_t>(IntOf(dyxflags)) & bits;
}

inline bool IsDeathmatch() {
    return IsOn(deathmatch);
}
inline bool IsCoop() {
    return IsOn(coop);
}
inline bool IsSinglePlayer() {
    return !IsDeathmatch() && !IsCoop();
}
inline bool IsCtf() {
    return IsOn(dyx_ctf);
}
inline bool IsTeamPlay() {
    return IsOn(dyx_team);
}

// Capture the flag, or team play with two teams in place of one for each class.
inline bool HasRedAndBlueTeams() {
    return IsCtf() || (IsTeamPlay() && HasDyxFlag(DYXFLAG_RED_BLUE_TEAMS));
}

// From 0 (easy) to 3 once a map has started.
inline int SkillLevel() {
    return IntOf(skill);
}

// Both an empty password and "none" mean that there is none.
bool IsPasswordSet(const cvar_t* cvar);
