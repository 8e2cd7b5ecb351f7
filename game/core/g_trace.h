// The engine's collision test in the three shapes that the game uses.
#pragma once

#include "core/g_local.h"

inline trace_t TraceLine(const vec3_t& start, const vec3_t& end, const edict_t* ignore, contents_t mask) {
    return gi.trace(start, nullptr, nullptr, end, ignore, mask);
}

inline trace_t TraceBox(const vec3_t& start, const vec3_t& mins, const vec3_t& maxs, const vec3_t& end,
                        const edict_t* ignore, contents_t mask) {
    return gi.trace(start, &mins, &maxs, end, ignore, mask);
}

// Sweeps the entity's own box, which it ignores.
inline trace_t TraceEntity(const edict_t* ent, const vec3_t& start, const vec3_t& end, contents_t mask) {
    return TraceBox(start, ent->mins, ent->maxs, end, ent, mask);
}

inline const csurface_t& SurfaceOf(const trace_t& trace) {
    return trace.surface ? *trace.surface : NO_SURFACE;
}

inline bool IsSky(const csurface_t& surface) {
    return surface.flags & SURFFLAG_SKY;
}

inline bool IsInLiquid(const vec3_t& point) {
    return gi.pointcontents(point) & TRACEMASK_LIQUID;
}
