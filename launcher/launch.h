// What the two big buttons do. Both expect the game folder to be the current folder.
#pragma once

#include <filesystem>
#include <string>

#include "launcher/choices.h"

namespace launcher {

// The dialogs and the shell.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void ShowWarning(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
    virtual bool Confirm(const std::string& question) = 0;
    // False when the file could not be started.
    virtual bool Run(const std::string& file, const std::string& parameters, const std::filesystem::path& folder) = 0;
};

// Writes launch.bat and runs it, or tells the player why not.
void LaunchGame(const Choices& choices, Desktop& desktop);

// Starts the engine on the first story map.
void LaunchStory(const Choices& choices, Desktop& desktop);

}  // namespace launcher
