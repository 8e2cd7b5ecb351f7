// The shapes that maps are made of.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/q_shared.h"

namespace host {

// The inside is where normal · point <= dist.
struct Plane {
    vec3_t normal;
    float dist;
};

struct Bounds {
    vec3_t mins, maxs;

    static Bounds Of(const vec3_t& point) { return {point, point}; }

    void Add(const vec3_t& point) {
        mins = {std::min(mins.x, point.x), std::min(mins.y, point.y), std::min(mins.z, point.z)};
        maxs = {std::max(maxs.x, point.x), std::max(maxs.y, point.y), std::max(maxs.z, point.z)};
    }

    Bounds Grown(const vec3_t& by) const { return {mins - by, maxs + by}; }

    bool Touches(const Bounds& other) const {
        return mins.x <= other.maxs.x && maxs.x >= other.mins.x && mins.y <= other.maxs.y && maxs.y >= other.mins.y &&
               mins.z <= other.maxs.z && maxs.z >= other.mins.z;
    }

    // The upper faces are left out, so that a point between two neighbours lies in exactly one.
    bool Holds(const vec3_t& point) const {
        return point.x >= mins.x && point.x < maxs.x && point.y >= mins.y && point.y < maxs.y && point.z >= mins.z &&
               point.z < maxs.z;
    }

    // The top comes first: a box that meets an edge exactly lands on it.
    std::array<Plane, 6> Planes() const {
        return {{{{0, 0, 1}, maxs.z},
                 {{0, 0, -1}, -mins.z},
                 {{1, 0, 0}, maxs.x},
                 {{-1, 0, 0}, -mins.x},
                 {{0, 1, 0}, maxs.y},
                 {{0, -1, 0}, -mins.y}}};
    }

    std::array<vec3_t, 8> Corners() const;
};

// A convex solid: a box trimmed by planes.
struct Brush {
    Bounds bounds{};
    std::vector<Plane> cuts;
    std::vector<vec3_t> corners;
    contents_t contents = CONTBIT_NONE;
    const csurface_t* surface = nullptr;

    static Brush Box(const Bounds& box, contents_t contents, const csurface_t* surface);

    // False when nothing of the brush would be left.
    bool Cut(const Plane& plane);
    bool Holds(const vec3_t& point) const;
};

// The brushes of the world or of one brush entity, relative to its origin.
using Model = std::vector<Brush>;

Bounds BoundsOf(const Model& model);

// Where a model stands, and how it is turned.
class Placement {
public:
    Placement(const vec3_t& origin, const vec3_t& angles);

    bool Turned() const { return axes_.has_value(); }
    vec3_t ToLocal(const vec3_t& point) const;
    Plane ToWorld(const Plane& plane) const;
    Bounds Enclose(std::span<const vec3_t> local_points) const;

private:
    vec3_t Turn(const vec3_t& v) const;

    vec3_t origin_;
    std::optional<axes_t> axes_;
};

}  // namespace host
