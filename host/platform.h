// The little that differs between operating systems.
#pragma once

#include <chrono>
#include <string>

#include "host/engine.h"

namespace host {

// Loads the module from the folder for the rest of the process. On failure returns null and says why.
ModuleEntry LoadModule(const std::string& folder, std::string& error);

bool InputIsTerminal();

// Whether a line has been typed at the terminal within the time.
bool WaitForInput(std::chrono::milliseconds time);

}  // namespace host
