// The types that the module and the engine share. Their layouts are part of the engine boundary.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/protocol.h"

#ifdef __MINGW_PRINTF_FORMAT
#define DYX_PRINTF(string, first) __attribute__((format(__MINGW_PRINTF_FORMAT, string, first)))
#else
#define DYX_PRINTF(string, first) __attribute__((format(printf, string, first)))
#endif

struct edict_t;
struct gclient_t;

using qboolean = int32_t;

// Angles are in degrees.
enum angle_index_t { PITCH, YAW, ROLL };

struct vec3_t {
    float x, y, z;

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const vec3_t&) const = default;

    constexpr vec3_t operator-() const { return {-x, -y, -z}; }
    constexpr vec3_t operator+(const vec3_t& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr vec3_t operator-(const vec3_t& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr vec3_t operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    constexpr vec3_t operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr vec3_t& operator+=(const vec3_t& v) { return *this = *this + v; }
    constexpr vec3_t& operator-=(const vec3_t& v) { return *this = *this - v; }
    constexpr vec3_t& operator*=(float scale) { return *this = *this * scale; }
};

inline constexpr vec3_t vec3_origin{};

constexpr float PI = 3.14159265358979323846f;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}

constexpr float DotProduct(const vec3_t& a, const vec3_t& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr vec3_t CrossProduct(const vec3_t& a, const vec3_t& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float VectorLength(const vec3_t& v) {
    return std::sqrt(DotProduct(v, v));
}

// Scales to unit length and returns the old length. A zero vector stays zero.
inline float VectorNormalize(vec3_t& v) {
    const float length = VectorLength(v);
    if (length != 0) {
        v = v / length;
    }
    return length;
}

inline vec3_t Normalized(vec3_t v) {
    VectorNormalize(v);
    return v;
}

inline bool IsFinite(const vec3_t& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct axes_t {
    vec3_t forward, right, up;
};

inline axes_t AngleVectors(const vec3_t& angles) {
    const float sp = std::sin(Radians(angles[PITCH])), cp = std::cos(Radians(angles[PITCH]));
    const float sy = std::sin(Radians(angles[YAW])), cy = std::cos(Radians(angles[YAW]));
    const float sr = std::sin(Radians(angles[ROLL])), cr = std::cos(Radians(angles[ROLL]));
    return {
        .forward = {cp * cy, cp * sy, -sp},
        .right = {-sr * sp * cy + cr * sy, -sr * sp * sy - cr * cy, -sr * cp},
        .up = {cr * sp * cy + sr * sy, cr * sp * sy - sr * cy, cr * cp},
    };
}

// The integer part. Unlike a cast this is defined for every value: it saturates, and NaN gives 0.
constexpr int Truncate(double value) {
    if (value >= INT32_MAX) {
        return INT32_MAX;
    }
    if (value <= INT32_MIN) {
        return INT32_MIN;
    }
    return value > INT32_MIN ? static_cast<int>(value) : 0;
}

// Commands and movement states hold angles in 65536 steps to the circle.
constexpr int16_t AngleToShort(float degrees) {
    return static_cast<int16_t>(Truncate(degrees * 65536.0 / 360));
}
constexpr float ShortToAngle(int steps) {
    return static_cast<float>(steps) * (360.0f / 65536);
}

// A position or velocity in eighths of a unit, as the movement state holds it.
struct fixed3_t {
    int16_t x, y, z;

    constexpr bool operator==(const fixed3_t&) const = default;
};

constexpr fixed3_t ToFixed(const vec3_t& v) {
    const auto eighths = [](float value) {
        const int steps = Truncate(value * 8);
        return static_cast<int16_t>(steps > INT16_MAX ? INT16_MAX : steps < INT16_MIN ? INT16_MIN : steps);
    };
    return {eighths(v.x), eighths(v.y), eighths(v.z)};
}

constexpr vec3_t FromFixed(const fixed3_t& v) {
    return vec3_t{float(v.x), float(v.y), float(v.z)} * 0.125f;
}

struct cvar_t {
    const char* name;
    const char* string;
    const char* latched_string;
    cvarflags_t flags;
    qboolean modified;
    float value;
    cvar_t* next;
};

struct cplane_t {
    vec3_t normal;
    float dist;
    uint8_t type;
    uint8_t signbits;
};

struct csurface_t {
    char name[16];
    surfflags_t flags;
    int32_t value;
};

struct trace_t {
    qboolean allsolid;    // the whole move lay in a solid; the plane is not valid
    qboolean startsolid;  // the move began in a solid
    float fraction;       // 1 when nothing was hit
    vec3_t endpos;
    cplane_t plane;
    const csurface_t* surface;  // may be null
    contents_t contents;
    edict_t* ent;  // the world when no other entity was hit
};

struct pmove_state_t {
    pmtype_t pm_type;
    fixed3_t origin;
    fixed3_t velocity;
    pmflags_t pm_flags;
    uint8_t pm_time;  // in units of 8 ms
    int16_t gravity;
    int16_t delta_angles[3];  // added to a command's angles to give the view

    constexpr bool operator==(const pmove_state_t&) const = default;
};

struct usercmd_t {
    uint8_t msec;
    userbuttons_t buttons;
    int16_t angles[3];
    int16_t forwardmove, sidemove, upmove;
    uint8_t impulse;
    uint8_t lightlevel;
};

struct pmove_t {
    pmove_state_t s;  // in and out

    usercmd_t cmd;
    qboolean snapinitial;  // the state was changed from outside since the last move

    int32_t numtouch;
    edict_t* touchents[MAX_TOUCH];
    vec3_t viewangles;
    float viewheight;
    vec3_t mins, maxs;
    edict_t* groundentity;
    contents_t watertype;
    int32_t waterlevel;

    trace_t (*trace)(const vec3_t& start, const vec3_t& mins, const vec3_t& maxs, const vec3_t& end);
    contents_t (*pointcontents)(const vec3_t& point);
};

// What clients are told of an entity.
struct entity_state_t {
    int32_t number;
    vec3_t origin;
    vec3_t angles;
    vec3_t old_origin;
    int32_t modelindex, modelindex2, modelindex3, modelindex4;
    int32_t frame;
    int32_t skinnum;
    effects_t effects;
    renderfx_t renderfx;
    int32_t solid;  // the engine's packing of the box
    int32_t sound;  // looping
    entity_event_t event;
};

// What a client is told of his own view.
struct player_state_t {
    pmove_state_t pmove;
    vec3_t viewangles;
    vec3_t viewoffset;
    vec3_t kick_angles;
    vec3_t gunangles;
    vec3_t gunoffset;
    int32_t gunindex;
    int32_t gunframe;
    float blend[4];
    float fov;
    rdflags_t rdflags;
    int16_t stats[MAX_STATS];
};
