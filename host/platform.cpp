/*
 * Implements the platform calls twice, once for Windows and once for systems with dlopen and poll,
 * and the build picks one set.
 */
#include "host/platform.h"

#ifdef _WIN32
#include <windows.h>

#include <conio.h>
#else
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>
#endif

#include <filesystem>

namespace host {

#ifdef _WIN32

ModuleEntry LoadModule(const std::string& folder, std::string& error) {
    // Given a full path with backslashes, LoadLibrary opens that file instead of searching its
    // usual folders for the name.
    const std::filesystem::path path = std::filesystem::absolute(folder + "/gamemodule.dll").make_preferred();
    const HMODULE library = LoadLibraryW(path.c_str());
    const FARPROC entry = library ? GetProcAddress(library, "GetGameAPI") : nullptr;
    if (!entry) {
        error = Format("cannot load %s/gamemodule.dll: system error %lu", folder.c_str(), GetLastError());
    }
    return reinterpret_cast<ModuleEntry>(reinterpret_cast<void (*)()>(entry));
}

bool InputIsTerminal() {
    DWORD mode = 0;
    // The call succeeds only on a console, so a pipe or a file gives false.
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
}

// The console tells only that typing has begun, so the game stands still until the line is complete.
bool WaitForInput(std::chrono::milliseconds time) {
    if (!_kbhit()) {
        // Sleeps the whole time, so a key pressed meanwhile is noticed only at the end.
        Sleep(static_cast<DWORD>(time.count()));
    }
    return _kbhit();
}

#else

ModuleEntry LoadModule(const std::string& folder, std::string& error) {
    // The path holds a slash, so dlopen does not search the library folders. An absolute folder
    // replaces the leading dot.
    const std::filesystem::path path = std::filesystem::path(".") / folder / "gamemodule.so";
    // With RTLD_NOW a missing symbol fails here and not at its first call.
    void* library = dlopen(path.c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, "GetGameAPI") : nullptr;
    if (!entry) {
        const char* reason = dlerror();
        error = Format("cannot load the module: %s", reason ? reason : path.c_str());
    }
    return reinterpret_cast<ModuleEntry>(entry);
}

bool InputIsTerminal() {
    return isatty(STDIN_FILENO);
}

bool WaitForInput(std::chrono::milliseconds time) {
    pollfd input = {.fd = STDIN_FILENO, .events = POLLIN};
    // A closed input counts as ready too, so the read that follows can see its end.
    return poll(&input, 1, static_cast<int>(time.count())) > 0;
}

#endif

}  // namespace host
