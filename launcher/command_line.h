// Turns the player's choices into the engine's command line.
#pragma once

#include <string>
#include <string_view>

#include "launcher/choices.h"

namespace launcher {

struct CommandLine {
    std::string text;
    int parameters = 0;  // a parameter is one "+command" with its arguments

    void Add(std::string_view parameter) {
        text += parameter;
        ++parameters;
    }
};

CommandLine GameCommandLine(const Choices& choices);
CommandLine StoryCommandLine(const Choices& choices);

// False for a text that, in a batch file, could run another program or start another engine command.
bool IsSafeArgument(std::string_view text);

}  // namespace launcher
