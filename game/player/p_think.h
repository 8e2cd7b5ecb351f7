// A player's commands and the start of his frame.
#pragma once

#include "core/g_local.h"

void ClientThink(edict_t* ent, usercmd_t* ucmd);
void ClientBeginServerFrame(edict_t* ent);

// The angles in a client's commands are his own; this sets the offset that makes the last of them mean this view.
void TurnCommandAnglesTo(gclient_t* client, const vec3_t& view);
