/*
 * Decides when a level is over and which map follows. CheckDMRules lets a running intermission
 * finish, and otherwise tests the limits in a deathmatch; the first one reached starts an
 * intermission towards the exit that NextLevel picks.
 */
#include "core/g_rules.h"

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "generations/g_dyx.h"
#include "generations/g_dyxmaps.h"
#include "player/p_intermission.h"

namespace {

constexpr float LONGEST_INTERMISSION = 20;

edict_t* NextLevel() {
    // The first source that applies wins: the flag to stay, the map list, the level's nextmap,
    // then an exit placed in the map. Failing all of these, the same map is played again.
    if (HasDmFlag(DMFLAG_SAME_LEVEL)) {
        return CreateTargetChangeLevel(level.mapname);
    }
    if (GenMapListAlive()) {
        return CreateTargetChangeLevel(GenNextMap());
    }
    if (level.nextmap[0]) {
        return CreateTargetChangeLevel(level.nextmap);
    }
    edict_t* own_exit = G_Find(nullptr, &edict_t::classname, "target_changelevel");
    return own_exit ? own_exit : CreateTargetChangeLevel(level.mapname);
}

void EndDMLevel() {
    BeginIntermission(NextLevel());
}

// Each of these announces the limit that it finds reached.
bool CheckTimeLimit() {
    // The limit is in minutes and level.time in seconds, so 15 ends the level at 900. A limit that
    // is off never ends it.
    if (!IsOn(timelimit) || level.time < timelimit->value * 60) {
        return false;
    }
    safe_bprintf(PRINTLVL_HIGH, "Timelimit hit.\n");
    return true;
}

bool CheckTeamLimit() {
    if (!IsOn(limit)) {
        return false;
    }
    return HasRedAndBlueTeams() ? GenCheckRBCTFRules() : IsTeamPlay() && GenCheckTeamRules();
}

bool CheckFragLimit() {
    if (!IsOn(fraglimit)) {
        return false;
    }
    for (const edict_t* player : ClientsInUse()) {
        if (static_cast<float>(player->client->resp.score) >= fraglimit->value) {
            safe_bprintf(PRINTLVL_HIGH, "Fraglimit hit.\n");
            return true;
        }
    }
    return false;
}

}  // namespace

edict_t* CreateTargetChangeLevel(std::string_view map) {
    edict_t* ent = G_Spawn();
    ent->classname = "target_changelevel";
    // The name is kept in level.nextmap, so the caller's text need not outlive this call. A later
    // call replaces it.
    CopyText(level.nextmap, map);
    ent->map = level.nextmap;
    return ent;
}

void CheckDMRules() {
    // No limit is tested during an intermission, so it cannot be started twice. After 20 seconds
    // the exit is forced.
    if (level.intermissiontime != 0) {
        if (level.time >= level.intermissiontime + LONGEST_INTERMISSION) {
            level.exitintermission = 1;
        }
        return;
    }

    DYXCalculateTeamScores();
    if (IsDeathmatch() && (CheckTimeLimit() || CheckTeamLimit() || CheckFragLimit())) {
        EndDMLevel();
    }
}
