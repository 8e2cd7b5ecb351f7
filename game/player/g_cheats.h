// The cheat commands.
#pragma once

#include "core/g_local.h"

// Tells the player when they are not.
bool AreCheatsAllowed(edict_t* ent);

void Cmd_Give_f(edict_t* ent);
void Cmd_God_f(edict_t* ent);
void Cmd_Notarget_f(edict_t* ent);
void Cmd_Noclip_f(edict_t* ent);
