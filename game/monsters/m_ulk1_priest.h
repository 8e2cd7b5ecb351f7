/*
 * Gives the priest's spawn function to code that places him.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_priest(edict_t* self);
