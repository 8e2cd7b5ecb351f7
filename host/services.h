// The service table that the module calls the engine through.
#pragma once

#include "core/game.h"

namespace host {

class Engine;

// Points the services at the engine, or at none. Throws std::logic_error while they serve another.
void BindServices(Engine* engine);

const game_import_t& ServiceTable();

}  // namespace host
