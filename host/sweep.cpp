#include "host/sweep.h"

namespace host {
namespace {

// Rounding may leave a box this deep in a surface; it still counts as outside, but may go no deeper.
constexpr float SKIN = 1.0f / 256;

cplane_t ToTracePlane(const Plane& plane) {
    constexpr uint8_t NOT_AXIAL = 3;
    cplane_t result = {.normal = plane.normal, .dist = plane.dist, .type = NOT_AXIAL};
    for (uint8_t axis = 0; axis < 3; ++axis) {
        if (std::abs(plane.normal[axis]) == 1) {
            result.type = axis;
        }
        if (plane.normal[axis] < 0) {
            result.signbits |= 1 << axis;
        }
    }
    return result;
}

}  // namespace

// The part of the move that lies behind all the planes of one solid seen so far.
struct Sweep::Passage {
    float enter = -1;
    float leave = 1;
    float stop = 0;  // where the move ends if it is stopped at `enter`
    Plane face{};
    bool starts_outside = false;
    bool ends_outside = false;
};

Sweep::Sweep(const vec3_t& start, const Bounds& box, const vec3_t& end)
    : start_(start),
      end_(end),
      from_(start + (box.mins + box.maxs) * 0.5f),
      to_(end + (box.mins + box.maxs) * 0.5f),
      extent_((box.maxs - box.mins) * 0.5f),
      is_point_(extent_ == vec3_origin) {}

// False when the whole move lies in front of the plane.
inline bool Sweep::Cross(Passage& passage, const Plane& plane) const {
    const vec3_t& n = plane.normal;
    const float dist = plane.dist + DotProduct({std::abs(n.x), std::abs(n.y), std::abs(n.z)}, extent_);
    const float before = DotProduct(from_, n) - dist;
    const float after = DotProduct(to_, n) - dist;

    if (before < -SKIN) {
        if (after >= -SKIN) {
            passage.ends_outside = true;
            passage.leave = std::min(passage.leave, before / (before - after));
        }
        return true;
    }
    passage.starts_outside = true;
    if (after < 0 && after < before) {
        const float enter = std::max(before, 0.0f) / (before - after);
        if (enter > passage.enter) {
            passage.enter = enter;
            passage.stop = std::max(before - GAP, 0.0f) / (before - after);
            passage.face = plane;
        }
        return true;
    }
    // A ray that runs exactly in a face must not slip through the seam between two solids.
    return is_point_ && before == 0 && after == 0;
}

void Sweep::Record(const Passage& passage, contents_t contents, const csurface_t* surface, int slot) {
    if (!passage.starts_outside) {
        trace_.startsolid = true;
        if (!passage.ends_outside) {
            trace_ = {.allsolid = true, .startsolid = true};
            contact_ = 0;
            hit_slot_ = 0;
        }
        if (trace_.allsolid || contact_ == 1) {
            trace_.contents = contents;
        }
        if (slot > 0 && (inside_slot_ == 0 || slot < inside_slot_)) {
            inside_slot_ = slot;
        }
        return;
    }
    const bool enters =
        passage.enter >= 0 && (is_point_ ? passage.enter <= passage.leave : passage.enter < passage.leave);
    // The lower slot wins a tie, so that the answer does not depend on the order of the search.
    const bool nearest = passage.enter < contact_ || (passage.enter == contact_ && slot < hit_slot_);
    if (!enters || !nearest) {
        return;
    }
    contact_ = passage.enter;
    hit_slot_ = slot;
    trace_.fraction = passage.stop;
    trace_.plane = ToTracePlane(passage.face);
    trace_.surface = surface;
    trace_.contents = contents;
}

void Sweep::Clip(const Bounds& box, contents_t contents, int slot) {
    Passage passage;
    for (const Plane& plane : box.Planes()) {
        if (!Cross(passage, plane)) {
            return;
        }
    }
    Record(passage, contents, nullptr, slot);
}

void Sweep::Clip(const Brush& brush, const Placement& placement, int slot) {
    Passage passage;
    const auto cross_all = [&](std::span<const Plane> planes) {
        return std::all_of(planes.begin(), planes.end(),
                           [&](const Plane& plane) { return Cross(passage, placement.ToWorld(plane)); });
    };
    if (!cross_all(brush.cuts) || !cross_all(brush.bounds.Planes())) {
        return;
    }
    // The box's own faces meet the corners of a turned brush.
    if (placement.Turned() && !is_point_) {
        for (const Plane& plane : placement.Enclose(brush.corners).Planes()) {
            if (!Cross(passage, plane)) {
                return;
            }
        }
    }
    Record(passage, brush.contents, brush.surface, slot);
}

void Sweep::ClipOutside(const Bounds& inside, contents_t contents, const csurface_t* surface) {
    // Each side of the bounds has a half space beyond it, whose face looks back in.
    for (const Plane& side : inside.Planes()) {
        Passage passage;
        if (!Cross(passage, {-side.normal, -side.dist})) {
            continue;
        }
        if (!passage.starts_outside) {
            Record(Passage{}, contents, surface, 0);  // neither leaves nor is left
            return;
        }
        Record(passage, contents, surface, 0);
    }
}

trace_t Sweep::Result() const {
    trace_t trace = trace_;
    trace.endpos = trace.fraction == 1 ? end_ : start_ + (end_ - start_) * trace.fraction;
    return trace;
}

}  // namespace host
