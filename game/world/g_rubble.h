// The chunks that breaking things throw.
#pragma once

#include "core/g_local.h"

constexpr char DEBRIS_BIG[] = "models/objects/debris1/tris.md2";
constexpr char DEBRIS_SMALL[] = "models/objects/debris2/tris.md2";
constexpr char DEBRIS_CORNER[] = "models/objects/debris3/tris.md2";

// Throws chunks from random points around the entity's origin, up to `spread` away on each axis.
void ScatterDebris(edict_t* self, const char* model, int count, float speed, const vec3_t& spread);

void ThrowBarrelDebris(edict_t* self);
