/*
 * Declares the machine-gunner's spawn function, with edict_t left incomplete.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_ss(edict_t* self);
