/*
 * Declares the flyer's spawn function, which needs only a pointer to edict_t.
 */
#pragma once

struct edict_t;

void SP_monster_flyer(edict_t* self);
