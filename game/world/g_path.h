// Markers: path corners, combat points and positions.
#pragma once

#include "core/g_local.h"

void SP_info_null(edict_t* self);
void SP_info_notnull(edict_t* self);
void SP_path_corner(edict_t* self);
void SP_point_combat(edict_t* self);
