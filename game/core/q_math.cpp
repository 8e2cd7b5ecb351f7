#include "core/q_math.h"

#include <algorithm>
#include <numbers>

namespace {

// From 0 to 359. The conversion is in doubles, so that an exact diagonal is not cut to the degree below it.
float WholeDegrees(float y, float x) {
    const int degrees = Truncate(std::atan2(y, x) * 180.0 / std::numbers::pi);
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

float vectoyaw(const vec3_t& v) {
    if (v.x == 0) {
        return v.y > 0 ? 90 : v.y < 0 ? -90 : 0;
    }
    return WholeDegrees(v.y, v.x);
}

vec3_t vectoangles(const vec3_t& v) {
    if (v.x == 0 && v.y == 0) {
        return {v.z > 0 ? -90.0f : -270.0f, 0, 0};
    }
    const float yaw = v.x != 0 ? WholeDegrees(v.y, v.x) : v.y > 0 ? 90 : 270;
    return {-WholeDegrees(v.z, std::sqrt(v.x * v.x + v.y * v.y)), yaw, 0};
}

void AddPointToBounds(const vec3_t& point, vec3_t& mins, vec3_t& maxs) {
    for (int axis = 0; axis < 3; axis++) {
        mins[axis] = std::min(mins[axis], point[axis]);
        maxs[axis] = std::max(maxs[axis], point[axis]);
    }
}
