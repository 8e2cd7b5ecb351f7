/*
 * Declares the supertank's spawn function, which also keys its twins.
 */
#pragma once

struct edict_t;

void SP_monster_supertank(edict_t* self);
