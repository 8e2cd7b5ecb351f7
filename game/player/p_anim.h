// The animation of a player's model.
#pragma once

#include "core/g_local.h"

inline bool IsCrouched(const gclient_t* client) {
    return client->ps.pmove.pm_flags & PMFLAG_DUCKED;
}

// Pains and deaths take turns among all players; a new game starts the turns afresh.
void InitPlayerAnimations();

void StartPainAnimation(edict_t* ent);
void StartDeathAnimation(edict_t* ent);
void Cmd_Wave_f(edict_t* ent);

void G_SetClientFrame(edict_t* ent, bool running);
