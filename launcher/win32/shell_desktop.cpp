#include "launcher/win32/shell_desktop.h"

#include <shellapi.h>

#include <system_error>

namespace launcher {
namespace {

// ShellExecute returns one of these small numbers when it fails.
constexpr INT_PTR LAST_SHELL_ERROR = 32;

// For our own texts, which are ASCII.
std::wstring Widen(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

void ShellDesktop::ShowWarning(const std::string& text) {
    MessageBoxA(owner_, text.c_str(), "Warning", MB_OK | MB_ICONWARNING);
}

void ShellDesktop::ShowError(const std::string& text) {
    MessageBoxA(owner_, text.c_str(), "Error", MB_OK | MB_ICONERROR);
}

bool ShellDesktop::Confirm(const std::string& question) {
    return MessageBoxA(owner_, question.c_str(), "Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool ShellDesktop::Run(const std::string& file, const std::string& parameters, const std::filesystem::path& folder) {
    // The shell does not promise to find a relative file in a relative folder.
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::absolute(folder, error);
    if (error) {
        return false;
    }
    HINSTANCE result = ShellExecuteW(owner_, nullptr, Widen(file).c_str(), Widen(parameters).c_str(), directory.c_str(),
                                     SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > LAST_SHELL_ERROR;
}

}  // namespace launcher
