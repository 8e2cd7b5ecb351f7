/*
 * Fills an entity from a decoration_t, links it and, for animated models, starts the think that
 * steps its frames.
 */
#include "world/g_decoration.h"

#include "core/g_utils.h"
#include "core/q_math.h"

void SpawnDecoration(edict_t* self, const decoration_t& decoration) {
    self->solid = decoration.solid;
    self->mins = decoration.mins;
    self->maxs = decoration.maxs;
    self->s.modelindex = gi.modelindex(decoration.model);
    // Added to the effects already set, while bounds, model and frame are replaced.
    self->s.renderfx |= decoration.renderfx;
    self->s.frame = decoration.frame;
    if (decoration.sound) {
        self->s.sound = gi.soundindex(decoration.sound);
    }
    if (decoration.think) {
        SetThink(self, decoration.think, decoration.think_delay);
    }
    gi.linkentity(self);
}

void LoopFrames(edict_t* self, int first, int last) {
    // With the range 0 to 7, frame 6 becomes 7, and 7 becomes 0.
    self->s.frame = self->s.frame < last ? self->s.frame + 1 : first;
    self->nextthink = level.time + FRAMETIME;
}

void SpawnBanner(edict_t* self, const char* model, saved_ptr<think_fn> wave) {
    SpawnDecoration(self, {.model = model, .solid = SOLID_NOT, .frame = RandomBelow(BANNER_FRAMES), .think = wave});
}
