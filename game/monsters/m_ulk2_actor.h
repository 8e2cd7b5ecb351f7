/*
 * Declares the spawn function for the marine in all his poses.
 */
#pragma once

struct edict_t;

void SP_misc_ulk2_actor(edict_t* self);
