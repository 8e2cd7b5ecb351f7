// The commands that clients send.
#pragma once

#include "core/g_local.h"

void ClientCommand(edict_t* ent);
