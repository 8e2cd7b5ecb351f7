/*
 * Throws debris models from points in and around a breaking entity, with speeds that grow with its
 * damage.
 */
#include "world/g_rubble.h"

#include <utility>

#include "core/g_utils.h"
#include "core/q_math.h"
#include "world/g_gibs.h"

void ScatterDebris(edict_t* self, const char* model, int count, float speed, const vec3_t& spread) {
    for (int i = 0; i < count; i++) {
        vec3_t point = self->s.origin;
        for (int axis = 0; axis < 3; axis++) {
            point[axis] += crandom() * spread[axis];
        }
        ThrowDebris(self, model, speed, point);
    }
}

void ThrowBarrelDebris(edict_t* self) {
    const vec3_t size = self->size;
    // ScatterDebris works around the origin, so the origin is moved to the middle of the box and
    // put back at the end.
    const vec3_t origin = std::exchange(self->s.origin, AbsCenter(self));
    const float force = static_cast<float>(self->dmg) / 200;
    // Whole-number division: a damage of 150 gives 1 here, but a `force` of 0.75.
    const int small_speed = self->dmg / 100;

    ScatterDebris(self, DEBRIS_BIG, 2, 1.5f * force, size);
    for (const vec3_t& corner : {vec3_origin, {size.x, 0, 0}, {0, size.y, 0}, {size.x, size.y, 0}}) {
        ThrowDebris(self, DEBRIS_CORNER, 1.75f * force, self->absmin + corner);
    }
    ScatterDebris(self, DEBRIS_SMALL, 8, static_cast<float>(small_speed), size);
    self->s.origin = origin;
}
