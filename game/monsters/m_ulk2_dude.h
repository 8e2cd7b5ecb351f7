/*
 * Declares the trooper's spawn function, which is all that callers need.
 */
#pragma once

struct edict_t;

void SP_monster_ulk2_dude(edict_t* self);
