/*
 * Declares the spawn function of the hover, with edict_t left incomplete.
 */
#pragma once

struct edict_t;

void SP_monster_hover(edict_t* self);
