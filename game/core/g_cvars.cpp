/*
 * Registers the core console variables from a table and fills the global pointers through which
 * the rest of the game reads them. Other modules can pass tables of their own to the same
 * function.
 */
#include "core/g_cvars.h"

#include "core/g_local.h"
#include "core/q_text.h"

namespace {

// The values are defaults in text form. A latched variable that is changed while the server runs
// keeps its old value until a new game starts, so code may rely on maxclients and maxentities
// staying as the arrays were sized.
constexpr cvar_row_t CORE_CVARS[] = {
    {&gun_x, "gun_x", "0", CVARFLAG_NONE},
    {&gun_y, "gun_y", "0", CVARFLAG_NONE},
    {&gun_z, "gun_z", "0", CVARFLAG_NONE},
    {&sv_rollspeed, "sv_rollspeed", "200", CVARFLAG_NONE},
    {&sv_rollangle, "sv_rollangle", "2", CVARFLAG_NONE},
    {&sv_maxvelocity, "sv_maxvelocity", "2000", CVARFLAG_NONE},
    {&sv_gravity, "sv_gravity", "800", CVARFLAG_NONE},
    {&dedicated, "dedicated", "0", CVARFLAG_READONLY},
    {&sv_cheats, "cheats", "0", CVARFLAG_SERVERINFO | CVARFLAG_LATCH},
    {nullptr, "gamename", GAME_NAME, CVARFLAG_SERVERINFO | CVARFLAG_LATCH},
    {nullptr, "gamedate", GAME_DATE, CVARFLAG_SERVERINFO | CVARFLAG_LATCH},
    {&maxclients, "maxclients", "8", CVARFLAG_SERVERINFO | CVARFLAG_LATCH},
    {&maxspectators, "maxspectators", "4", CVARFLAG_SERVERINFO},
    {&deathmatch, "deathmatch", "0", CVARFLAG_LATCH},
    {&coop, "coop", "0", CVARFLAG_LATCH},
    {&skill, "skill", "1", CVARFLAG_LATCH},
    {&maxentities, "maxentities", "1024", CVARFLAG_LATCH},
    {&dmflags, "dmflags", "0", CVARFLAG_SERVERINFO},
    {&fraglimit, "fraglimit", "0", CVARFLAG_SERVERINFO},
    {&timelimit, "timelimit", "0", CVARFLAG_SERVERINFO},
    {&password, "password", "", CVARFLAG_USERINFO},
    {&spectator_password, "spectator_password", "", CVARFLAG_USERINFO},
    {&needpass, "needpass", "0", CVARFLAG_SERVERINFO},
    {&filterban, "filterban", "1", CVARFLAG_NONE},
    {&dyx_team, "dyx_team", "0", CVARFLAG_SERVERINFO | CVARFLAG_LATCH},
    {&dyx_ctf, "dyx_ctf", "0", CVARFLAG_SERVERINFO},
    {&dyxflags, "dyxflags", "0", CVARFLAG_SERVERINFO},
    {&limit, "limit", "0", CVARFLAG_SERVERINFO},
    {&lan, "lan", "0", CVARFLAG_SERVERINFO},
    {&g_select_empty, "g_select_empty", "0", CVARFLAG_ARCHIVE},
    {&run_pitch, "run_pitch", "0.002", CVARFLAG_NONE},
    {&run_roll, "run_roll", "0.005", CVARFLAG_NONE},
    {&bob_up, "bob_up", "0.005", CVARFLAG_NONE},
    {&bob_pitch, "bob_pitch", "0.002", CVARFLAG_NONE},
    {&bob_roll, "bob_roll", "0.002", CVARFLAG_NONE},
    {&flood_msgs, "flood_msgs", "4", CVARFLAG_NONE},
    {&flood_persecond, "flood_persecond", "4", CVARFLAG_NONE},
    {&flood_waitdelay, "flood_waitdelay", "10", CVARFLAG_NONE},
};

}  // namespace

// The engine hands back an existing variable with its value kept, so a setting made earlier on the
// command line outlives the default given here.
void RegisterCvars(std::span<const cvar_row_t> rows) {
    for (const cvar_row_t& row : rows) {
        cvar_t* cvar = gi.cvar(row.name, row.value, row.flags);
        // A row without a pointer still gets registered; the name and date of the game are such
        // rows.
        if (row.pointer) {
            *row.pointer = cvar;
        }
    }
}

// Must run before anything asks IsDeathmatch, HasDmFlag or the like: the pointers are null until
// then, and those functions do not check.
void RegisterCoreCvars() {
    RegisterCvars(CORE_CVARS);
}

// Case does not matter, so "NONE" also means no password, while "none1" is a real one.
bool IsPasswordSet(const cvar_t* cvar) {
    return cvar->string[0] != '\0' && !EqualsNoCase(cvar->string, "none");
}
