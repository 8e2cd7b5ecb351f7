/*
 * Declares one spawn function; a forward declaration suffices for its pointer.
 */
#pragma once

struct edict_t;

void SP_monster_ulk2_head(edict_t* self);
