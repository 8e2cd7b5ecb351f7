// The class names that a map may use, other than those of the item table.
#pragma once

#include <span>
#include <string_view>

#include "core/g_local.h"

struct spawn_t {
    const char* name;
    think_fn* spawn;
};

std::span<const spawn_t> SpawnTable();

// Case counts. Null for an unknown name.
const spawn_t* FindSpawn(std::string_view classname);
