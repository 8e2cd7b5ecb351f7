// The screens and lists that a player can ask for: scores, help and who is in the game.
#pragma once

#include "core/g_local.h"

// The one of the mode being played. The killer, who may be null, is marked.
void SendScoreboard(edict_t* ent, const edict_t* killer, bool reliable);

void Cmd_Score_f(edict_t* ent);
void Cmd_Help_f(edict_t* ent);
void Cmd_Players_f(edict_t* ent);
void Cmd_PlayerList_f(edict_t* ent);
