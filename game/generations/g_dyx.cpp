/*
 * Chooses the multiplayer mode when the game starts, sums the players' scores by team and tells
 * whether a team has reached its limit. GenInit settles the mode first, then clears gengame, the
 * state shared with the flag code. DYXCalculateTeamScores has to run before a check on frags,
 * which reads the sums left there; captures are counted elsewhere.
 */
#include "generations/g_dyx.h"

#include <initializer_list>

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "generations/g_dyxctf.h"
#include "generations/p_dyxmusic.h"

namespace {

// Capture the flag and team play exclude each other, and the first wins.
void SetUpDeathmatchMode() {
    if (IsCtf()) {
        gi.cvar_forceset("dyx_team", "0");
        gi.dprintf("==== Init DYXCTF ====\n");
    } else if (IsTeamPlay()) {
        gi.cvar_forceset("dyx_ctf", "0");
        gi.dprintf("==== Init DYX TeamPlay ====\n");
        gi.dprintf("%s", HasRedAndBlueTeams() ? "=== Red vs Blue Teams ===\n" : "=== Class Based Teams ===\n");
    }
    GenTryCTF();
}

struct standing_t {
    int score;
    const char* victory;
};

bool AnnounceWinner(std::initializer_list<standing_t> teams) {
    // Teams are tested in list order, so when two have reached the limit at the same check, the
    // first one listed wins. With a limit of 20, a score of 20 wins and 19 does not.
    for (const standing_t& team : teams) {
        if (IsOn(limit) && limit->value <= static_cast<float>(team.score)) {
            safe_bprintf(PRINTLVL_HIGH, "%s", team.victory);
            return true;
        }
    }
    return false;
}

}  // namespace

void GenInit() {
    if (IsDeathmatch()) {
        SetUpDeathmatchMode();
    }
    gi.cvar_forceset("cl_forwardspeed", "200");
    gi.cvar_forceset("cl_sidespeed", "200");
    gengame = {};
    music_init();
}

void DYXCalculateTeamScores() {
    if (!IsCtf() && !IsTeamPlay()) {
        return;
    }
    // Rebuilt from nothing, since adding to the old sums would count each score again.
    gengame.team1 = gengame.team2 = gengame.team3 = gengame.team4 = 0;
    int* const sums[] = {&gengame.team1, &gengame.team2, &gengame.team3, &gengame.team4};

    const bool by_color = HasRedAndBlueTeams();
    const int last_team = by_color ? int{CTF_TEAM2} : int{CLASS_ZV};
    for (const edict_t* player : ClientsInUse()) {
        const client_respawn_t& resp = player->client->resp;
        const int team = by_color ? int{resp.team} : int{resp.player_class};
        // Team 3 adds to sums[2], which is team3. The bounds keep a player without a team from
        // indexing outside the array.
        if (!resp.spectator && team >= 1 && team <= last_team) {
            *sums[team - 1] += resp.score;
        }
    }
}

bool GenCheckRBCTFRules() {
    const bool by_frags = IsTeamPlay() && HasDyxFlag(DYXFLAG_RED_BLUE_TEAMS);
    return AnnounceWinner({
        {by_frags ? gengame.team1 : gengame.total1, "Red Team has won the game.\n"},
        {by_frags ? gengame.team2 : gengame.total2, "Blue Team has won the game.\n"},
    });
}

bool GenCheckTeamRules() {
    return AnnounceWinner({
        {gengame.team1, "Team Divar has flamed the game.\n"},
        {gengame.team2, "Team Zodiz reloads its Super Shotguns.\n"},
        {gengame.team3, "Team Axe rules with its Rocket Launchers.\n"},
        {gengame.team4, "Team Sgt. Dovev rails the opposition.\n"},
    });
}
