/*
 * Lets other sources spawn the doctor by name.
 */
#pragma once

struct edict_t;

void SP_monster_ulk1_doctor(edict_t* self);
