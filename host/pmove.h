// Player movement.
#pragma once

#include "core/q_shared.h"

namespace host {

// Runs one command. It knows the world only through the block's two callbacks, either of which may not return.
void Pmove(pmove_t* move);

}  // namespace host
