/*
 * Declares the one call that turns an entity into a mutant.
 */
#pragma once

struct edict_t;

void SP_monster_mutant(edict_t* self);
