// The narrow phase: one box on its way through convex solids.
#pragma once

#include "host/geometry.h"

namespace host {

// Touching a solid is not being in it, and a move that is stopped ends a little short of the surface.
class Sweep {
public:
    static constexpr float GAP = 1.0f / 32;

    Sweep(const vec3_t& start, const Bounds& box, const vec3_t& end);

    // The path of the box's centre, as far as it is still free, and the room that the box needs around it.
    const vec3_t& From() const { return from_; }
    vec3_t Reached() const { return contact_ < 1 ? from_ + (to_ - from_) * contact_ : to_; }
    vec3_t Reach() const { return extent_ + vec3_t{1, 1, 1}; }

    // `slot` is the entity that the solid belongs to, 0 for the world.
    void Clip(const Bounds& box, contents_t contents, int slot);
    void Clip(const Brush& brush, const Placement& placement, int slot);
    // Everything beyond `inside`, which belongs to the world. A move that begins out there never comes back in.
    void ClipOutside(const Bounds& inside, contents_t contents, const csurface_t* surface);

    // Everything but `ent`, which Slot gives: the entity that the move began in, or else the one that stopped it.
    trace_t Result() const;
    int Slot() const { return inside_slot_ > 0 ? inside_slot_ : hit_slot_; }

private:
    struct Passage;

    bool Cross(Passage& passage, const Plane& plane) const;
    void Record(const Passage& passage, contents_t contents, const csurface_t* surface, int slot);

    vec3_t start_, end_;
    vec3_t from_, to_, extent_;
    bool is_point_;
    trace_t trace_{.fraction = 1};
    float contact_ = 1;  // the fraction at which the nearest solid is really touched
    int hit_slot_ = 0;
    int inside_slot_ = 0;
};

}  // namespace host
