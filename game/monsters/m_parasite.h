/*
 * Declares the one call that turns an entity into a parasite.
 */
#pragma once

struct edict_t;

void SP_monster_parasite(edict_t* self);
