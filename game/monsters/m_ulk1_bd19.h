/*
 * Announces the guard boss's spawn function, and nothing else.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_bd19(edict_t* self);
