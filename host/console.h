// The commands of the server console.
#pragma once

#include "host/engine.h"
#include "host/text.h"

namespace host {

// A bad line is answered on the console and changes nothing.
void RunConsoleCommand(Engine& engine, const CommandLine& line);

}  // namespace host
