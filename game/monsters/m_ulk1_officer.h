/*
 * Lets other code spawn the officer without seeing his moves or figures.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_officer(edict_t* self);
