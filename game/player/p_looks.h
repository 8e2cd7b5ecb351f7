// The glows, disguises and hums by which others know a player's state.
#pragma once

#include "core/g_local.h"

void G_SetClientEffects(edict_t* ent);
void G_SetClientSound(edict_t* ent);

// Puts the held weapon, if there is one, into the player's own view.
void ShowViewWeapon(gclient_t* client);
