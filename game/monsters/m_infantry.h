#pragma once

struct edict_t;

void SP_monster_infantry(edict_t* self);
