/*
 * Declares the spawn functions of three soldier monsters, each a key in the table of twins.
 */
#pragma once

struct edict_t;

void SP_monster_soldier_light(edict_t* self);
void SP_monster_soldier(edict_t* self);
void SP_monster_soldier_ss(edict_t* self);
