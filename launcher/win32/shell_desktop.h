#pragma once

#include <windows.h>

#include "launcher/launch.h"

namespace launcher {

// Message boxes over the given window, and the Windows shell.
class ShellDesktop final : public Desktop {
public:
    explicit ShellDesktop(HWND owner) : owner_(owner) {}

    void ShowWarning(const std::string& text) override;
    void ShowError(const std::string& text) override;
    bool Confirm(const std::string& question) override;
    bool Run(const std::string& file, const std::string& parameters, const std::filesystem::path& folder) override;

private:
    HWND owner_;
};

}  // namespace launcher
