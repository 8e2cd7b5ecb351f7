/*
 * Declares the medic's spawn function, needing edict_t only by name.
 */
#pragma once

struct edict_t;

void SP_monster_medic(edict_t* self);
