/*
 * Lets other code spawn the gunship boss through an incomplete edict_t.
 */
#pragma once

struct edict_t;

void SP_monster_boss2(edict_t* self);
