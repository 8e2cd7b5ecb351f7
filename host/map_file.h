// Reads the geometry that rides in a map's entity text, in the keys "_box" and "_cut".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/geometry.h"

namespace host {

// What a brush is made of when the map names no material.
inline constexpr csurface_t PLAIN_SURFACE = {.name = "plain"};

struct MapGeometry {
    Model world;
    std::map<std::string, Model, std::less<>> models;  // by name: "*1", "*2", ...
    std::string error;                                 // empty when every brush is sound
};

// Reading stops quietly where the entity text itself is broken: that is for the module to report.
MapGeometry ReadGeometry(std::string_view text);

}  // namespace host
