// The life of a monster from frame to frame: its animation, the ground and the liquids around it.
#pragma once

#include "core/g_local.h"

// A `pausetime` that never comes.
constexpr float PAUSE_FOREVER = 100000000;

struct box_t {
    vec3_t mins, maxs;
};

inline void SetBox(edict_t* self, const box_t& box) {
    self->mins = box.mins;
    self->maxs = box.maxs;
}

// A monster may leave any of its operations empty.
inline void Perform(edict_t* self, think_fn* operation) {
    if (operation) {
        operation(self);
    }
}

void monster_think(edict_t* self);
void monster_use(edict_t* self, edict_t* other, edict_t* activator);

// Drops the monster's item and fires its targets.
void monster_death_use(edict_t* self);
void M_DropItem(edict_t* self);

void M_CheckGround(edict_t* ent);
void M_droptofloor(edict_t* ent);
