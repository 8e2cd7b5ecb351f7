/*
 * Gives other sources the commander's spawn function.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_commander(edict_t* self);
