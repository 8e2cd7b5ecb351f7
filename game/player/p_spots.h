// The places where players start.
#pragma once

#include "core/g_local.h"

// Declares the spawn functions for the player start entities, and the chooser that gives its
// origin and angles through references.
void SP_info_player_start(edict_t* self);
void SP_info_player_deathmatch(edict_t* self);
void SP_info_player_coop(edict_t* self);
void SP_info_player_intermission(edict_t* self);
void SP_info_player_team1(edict_t* self);
void SP_info_player_team2(edict_t* self);

void SelectSpawnPoint(edict_t* ent, vec3_t& origin, vec3_t& angles);
