/*
 * Declares the jorg's spawn function, needing edict_t only by name.
 */
#pragma once

struct edict_t;

void SP_monster_jorg(edict_t* self);
