/*
 * Declares the mutant's spawn function; the pointer needs just edict_t's name.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_mutant(edict_t* self);
