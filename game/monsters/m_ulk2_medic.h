/*
 * Declares the medic's spawn function, the file's sole entry point.
 */
#pragma once

struct edict_t;

void SP_monster_ulk2_medic(edict_t* self);
