/*
 * Declares the skull spawner's spawn function, the file's sole entry point.
 */
#pragma once

struct edict_t;

void SP_monster_ulk2_skullspawner(edict_t* self);
