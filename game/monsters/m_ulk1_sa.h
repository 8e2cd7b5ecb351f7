/*
 * Declares the entry point for guards, living or placed dead.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_sa(edict_t* self);
