// Angles, boxes and chance.
#pragma once

#include <cstddef>
#include <cstdlib>

#include "core/q_shared.h"

// Wraps into 0 to 360, in 65536 steps.
inline float anglemod(float a) {
    return ShortToAngle(static_cast<uint16_t>(AngleToShort(a)));
}

// Both give whole degrees.
float vectoyaw(const vec3_t& v);
vec3_t vectoangles(const vec3_t& v);

inline float Distance(const vec3_t& a, const vec3_t& b) {
    return VectorLength(a - b);
}

void AddPointToBounds(const vec3_t& point, vec3_t& mins, vec3_t& maxs);

// The offset's height is along the world's vertical, not along the view's.
constexpr vec3_t G_ProjectSource(const vec3_t& point, const vec3_t& offset, const vec3_t& forward,
                                 const vec3_t& right) {
    return point + forward * offset.x + right * offset.y + vec3_t{0, 0, offset.z};
}

// Rounds to the nearest eighth of a unit, which is what clients can be told.
inline float SnapToEights(float x) {
    return std::round(x * 8) * 0.125f;
}

// For counts that a map or a setting can make as large as it likes.
constexpr void AddSaturating(int& count, int amount) {
    count = Truncate(double(count) + amount);
}

// From 0 to 1, both included.
inline float frandom() {
    return static_cast<float>(std::rand() & 0x7fff) / 32767;
}

// From -1 to 1.
inline float crandom() {
    return 2 * (frandom() - 0.5f);
}

// From 0 to count - 1.
inline int RandomBelow(int count) {
    return std::rand() % count;
}

template <class T, size_t N>
const T& RandomOf(const T (&choices)[N]) {
    return choices[RandomBelow(N)];
}
