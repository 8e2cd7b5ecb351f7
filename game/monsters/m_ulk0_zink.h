/*
 * Makes the spawn function of the raygun's owner known to other sources.
 */
#pragma once

struct edict_t;

void SP_misc_ulk0_zink(edict_t* self);
