/*
 * Declares the fat demon's spawn function for code that creates monsters.
 */
#pragma once

struct edict_t;

void SP_monster_ulk2_fatdude(edict_t* self);
