#pragma once

#include <string_view>

namespace launcher {

// The title of a known map (case matters), else "User Map".
std::string_view MapTitle(std::string_view name);

}  // namespace launcher
