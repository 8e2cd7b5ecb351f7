// The menus in which a player picks his class, his team and his camera.
#pragma once

#include "core/g_local.h"

void GenOpenJoinMenu(edict_t* ent);

// For the modes with a red and a blue team: first the class, then the team.
void GenOpenJoinClassMenu(edict_t* ent);
void CTFOpenJoinMenu(edict_t* ent);
