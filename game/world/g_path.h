// Places in a map: the corners of paths, the points that monsters fight from, and plain markers.
#pragma once

#include "core/g_local.h"

void SP_info_null(edict_t* self);
void SP_info_notnull(edict_t* self);
void SP_path_corner(edict_t* self);
void SP_point_combat(edict_t* self);

// Trains and monsters jump to such a corner in place of travelling there.
bool IsTeleportCorner(const edict_t* corner);
