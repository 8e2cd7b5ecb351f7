/*
 * Names the general's spawn function for other sources.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_general(edict_t* self);
