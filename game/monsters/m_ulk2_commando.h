/*
 * Makes the commando's spawn function known without the monster headers.
 */
#pragma once

struct edict_t;

void SP_monster_ulk2_commando(edict_t* self);
