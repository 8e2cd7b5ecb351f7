// Where each muzzle flash sits on its monster.
#pragma once

#include <array>

#include "core/q_shared.h"

// Forward, right and up from the origin, by flash number, with the model's scale included.
extern const std::array<vec3_t, 212> monster_flash_offset;
