/*
 * Exposes the chick's spawn function, needing no more than a declared edict_t.
 */
#pragma once

struct edict_t;

void SP_monster_chick(edict_t* self);
