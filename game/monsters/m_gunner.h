/*
 * Declares the spawn function of the gunner; a forward declaration of edict_t is enough for the
 * pointer.
 */
#pragma once

struct edict_t;

void SP_monster_gunner(edict_t* self);
