/*
 * Builds convex brushes and carries shapes between a model's own space and the world. A brush
 * starts as a box with eight corners, and each cut drops the corners beyond the new plane, adds
 * the ones that arise on it and shrinks the bounds to fit. Bounds and cuts together decide what is
 * inside, while the corners serve to measure what is left. Placement turns and shifts points and
 * planes, and skips the turning for a model without angles.
 */
#include "host/geometry.h"

namespace host {
namespace {

constexpr float ON_PLANE = 0.01f;

// Solves for the common point by Cramer's rule. The volume is the determinant of the three
// normals, and near zero the planes have no single point in common. The planes x = 1, y = 2 and z
// = 3 have volume 1 and give (1, 2, 3).
std::optional<vec3_t> Intersection(const Plane& a, const Plane& b, const Plane& c) {
    constexpr float PARALLEL = 1e-5f;
    const vec3_t bc = CrossProduct(b.normal, c.normal);
    const float volume = DotProduct(a.normal, bc);
    if (std::abs(volume) < PARALLEL) {
        return std::nullopt;
    }
    return (bc * a.dist + CrossProduct(c.normal, a.normal) * b.dist + CrossProduct(a.normal, b.normal) * c.dist) /
           volume;
}

bool Inside(std::span<const Plane> planes, const vec3_t& point, float margin) {
    return std::all_of(planes.begin(), planes.end(),
                       [&](const Plane& plane) { return DotProduct(plane.normal, point) - plane.dist <= margin; });
}

Bounds BoundsOf(std::span<const vec3_t> points) {
    Bounds bounds = Bounds::Of(points.front());
    for (const vec3_t& point : points) {
        bounds.Add(point);
    }
    return bounds;
}

}  // namespace

std::array<vec3_t, 8> Bounds::Corners() const {
    std::array<vec3_t, 8> corners{};
    size_t count = 0;
    for (const float x : {mins.x, maxs.x}) {
        for (const float y : {mins.y, maxs.y}) {
            for (const float z : {mins.z, maxs.z}) {
                corners[count++] = {x, y, z};
            }
        }
    }
    return corners;
}

Brush Brush::Box(const Bounds& box, contents_t contents, const csurface_t* surface) {
    const auto corners = box.Corners();
    return {.bounds = box, .corners = {corners.begin(), corners.end()}, .contents = contents, .surface = surface};
}

bool Brush::Cut(const Plane& plane) {
    const auto sides = bounds.Planes();
    std::vector<Plane> faces(sides.begin(), sides.end());
    faces.insert(faces.end(), cuts.begin(), cuts.end());

    // Corners up to ON_PLANE beyond the plane survive, so a cut that merely touches the brush does
    // not strip it through rounding.
    std::erase_if(corners, [&](const vec3_t& corner) { return !Inside({&plane, 1}, corner, ON_PLANE); });
    for (size_t i = 0; i < faces.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const auto corner = Intersection(plane, faces[i], faces[j]);
            // Two faces may meet the plane outside the solid, so the point must lie within all the
            // other faces too. A corner can be added twice, which does not affect the bounds.
            if (corner && Inside(faces, *corner, ON_PLANE)) {
                corners.push_back(*corner);
            }
        }
    }
    // By now the corners are gone but bounds and cuts are unchanged, so the brush is of no use
    // after a false.
    if (corners.empty()) {
        return false;
    }
    // Tight bounds keep a swept box from catching on air beside a sharp edge.
    bounds = BoundsOf(corners);
    cuts.push_back(plane);
    return true;
}

bool Brush::Holds(const vec3_t& point) const {
    return bounds.Holds(point) && Inside(cuts, point, 0);
}

Bounds BoundsOf(const Model& model) {
    // Starting from the first brush keeps the zero point out of the bounds of a model that lies
    // elsewhere. An empty model gets zero bounds.
    Bounds bounds = model.empty() ? Bounds{} : model.front().bounds;
    for (const Brush& brush : model) {
        bounds.Add(brush.bounds.mins);
        bounds.Add(brush.bounds.maxs);
    }
    return bounds;
}

Placement::Placement(const vec3_t& origin, const vec3_t& angles) : origin_(origin) {
    if (angles != vec3_origin) {
        axes_ = AngleVectors(angles);
    }
}

vec3_t Placement::ToLocal(const vec3_t& point) const {
    const vec3_t v = point - origin_;
    // The local y axis points left while the axes hold right, hence the minus here and in Turn.
    return axes_ ? vec3_t{DotProduct(v, axes_->forward), -DotProduct(v, axes_->right), DotProduct(v, axes_->up)} : v;
}

Plane Placement::ToWorld(const Plane& plane) const {
    const vec3_t normal = Turn(plane.normal);
    // The plane z <= 16 of an unturned model at height 100 becomes z <= 116.
    return {normal, plane.dist + DotProduct(normal, origin_)};
}

Bounds Placement::Enclose(std::span<const vec3_t> local_points) const {
    Bounds bounds = Bounds::Of(origin_ + Turn(local_points.front()));
    for (const vec3_t& point : local_points) {
        bounds.Add(origin_ + Turn(point));
    }
    return bounds;
}

vec3_t Placement::Turn(const vec3_t& v) const {
    return axes_ ? axes_->forward * v.x - axes_->right * v.y + axes_->up * v.z : v;
}

}  // namespace host
