// Capture the flag: the teams and their flags.
#pragma once

#include "core/g_local.h"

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
