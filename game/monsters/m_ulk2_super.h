#pragma once

struct edict_t;

void SP_monster_ulk2_super(edict_t* self);

// Taunts the player that it has killed.
void cyberdemon_salute(edict_t* self);
