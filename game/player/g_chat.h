// Chat, and who counts as a team mate.
#pragma once

#include "core/g_local.h"

bool OnSameTeam(const edict_t* a, const edict_t* b);

void Cmd_Say_f(edict_t* ent);
void Cmd_SayTeam_f(edict_t* ent);

// For a line that is no command: all of it is said.
void SayCommandLine(edict_t* ent);
