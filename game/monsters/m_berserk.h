/*
 * Offers the berserk's spawn function without pulling in the entity's definition.
 */
#pragma once

struct edict_t;

void SP_monster_berserk(edict_t* self);
