/*
 * Declares the spawn function SP_monster_ulk2_spider; edict_t is forward-declared, as a pointer
 * needs no more.
 */
#pragma once

struct edict_t;

void SP_monster_ulk2_spider(edict_t* self);
