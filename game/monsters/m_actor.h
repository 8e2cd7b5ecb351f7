/*
 * Declares the spawn functions of the scripted actor and his markers.
 */
#pragma once

struct edict_t;

void SP_misc_actor(edict_t* self);
void SP_target_actor(edict_t* self);
