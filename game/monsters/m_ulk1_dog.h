/*
 * Offers the dog's spawn function to other sources.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_dog(edict_t* self);
