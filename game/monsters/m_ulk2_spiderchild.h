/*
 * Declares the spawn function SP_monster_ulk2_spiderchild, which the small spider's own table also
 * names.
 */
#pragma once

struct edict_t;

void SP_monster_ulk2_spiderchild(edict_t* self);
