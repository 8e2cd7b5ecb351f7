/*
 * Makes the brain's spawn function known, with edict_t merely declared.
 */
#pragma once

struct edict_t;

void SP_monster_brain(edict_t* self);
