/*
 * Declares the spawn function of the insane marine, with edict_t left incomplete.
 */
#pragma once

struct edict_t;

void SP_misc_insane(edict_t* self);
