/*
 * Declares the spawn function SP_monster_ulk2_cu, which sets up the uberdog.
 */
#pragma once

struct edict_t;

void SP_monster_ulk2_cu(edict_t* self);
