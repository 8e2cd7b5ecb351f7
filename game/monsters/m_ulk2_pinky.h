#pragma once

struct edict_t;

void SP_monster_ulk2_pinky(edict_t* self);
