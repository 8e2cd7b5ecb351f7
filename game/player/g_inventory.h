// Choosing, using and dropping what a player carries.
#pragma once

#include "core/g_local.h"

// Moves the selection off an item that has been used up.
void ValidateSelectedItem(edict_t* ent);
