// Capture the flag: the teams and their flags.
#pragma once

#include "core/g_local.h"
#include "player/g_itemlist.h"

// The flag of the red team, or else the blue one's.
constexpr item_id_t CTFFlagOf(team_t team) {
    return team == CTF_TEAM1 ? ITEM_FLAG_TEAM1 : ITEM_FLAG_TEAM2;
}

// TEAM_UNSET for a team that is neither red nor blue.
constexpr team_t CTFOtherTeam(team_t team) {
    return team == CTF_TEAM1 ? CTF_TEAM2 : team == CTF_TEAM2 ? CTF_TEAM1 : TEAM_UNSET;
}

inline bool CTFCarriesFlag(const edict_t* player, team_t flag_team) {
    return Inventory(player, CTFFlagOf(flag_team)) != 0;
}

// The first entity of the team's flag, at its base or dropped, and the player who carries it. Null when there is none.
edict_t* CTFFindFlag(team_t team);
edict_t* CTFFindCarrier(team_t flag_team);

void GenTryCTF();
const char* CTFTeamName(team_t team);
void CTFAssignTeam(gclient_t* who);
void CTFTeam_f(edict_t* ent);

void CTFFlagSetup(edict_t* ent);
bool CTFPickup_Flag(edict_t* ent, edict_t* other);
void CTFDrop_Flag(edict_t* ent, const gitem_t* item);
void CTFDeadDropFlag(edict_t* ent);
void CTFResetFlag(team_t team);
void CTFEffects(edict_t* player);

void CTFFragBonuses(edict_t* targ, edict_t* inflictor, edict_t* attacker);
void CTFCheckHurtCarrier(edict_t* targ, edict_t* attacker);
