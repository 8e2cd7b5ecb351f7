/*
 * Declares one monster's spawn function, with edict_t left incomplete since a pointer needs no
 * more.
 */
#pragma once

struct edict_t;

void SP_monster_tank(edict_t* self);
