// dyxhost: the stand-in engine behind a console.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/platform.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a frame lasts at the terminal; piped input runs no frames on this clock.
constexpr std::chrono::milliseconds FRAME_TIME{100};

// Remembers whether the last text left its line open, so that a whole-line message can start on a
// line of its own.
class Terminal : public host::Listener {
public:
    // Text for slot 0 is written as it comes and may be part of a line. Other slots get a labelled
    // line: "hi" for slot 2 shows as "print 2: hi".
    void OnPrint(const host::Print& print) override {
        if (print.slot == 0) {
            Write(print.text);
        } else {
            WriteLine("print " + std::to_string(print.slot) + ": " + print.text);
        }
    }

    void WriteLine(const std::string& text) {
        if (mid_line_) {
            Write("\n");
        }
        Write(text.ends_with('\n') ? text : text + '\n');
    }

private:
    void Write(const std::string& text) {
        if (!text.empty()) {
            std::fputs(text.c_str(), stdout);
            mid_line_ = text.back() != '\n';
        }
    }

    bool mid_line_ = false;
};

// One command for each argument that begins with "+", the "set"s first. Empty-handed if anything precedes the first.
std::optional<std::vector<std::string>> StartupCommands(int argc, char** argv) {
    // The arguments +set game foo +say "a b" become two commands: set game foo, and say "a b".
    std::vector<std::string> commands;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.starts_with('+')) {
            commands.push_back(word.substr(1));
        } else if (commands.empty()) {
            return std::nullopt;
        } else {
            // Joining the arguments loses their borders, so an empty one, or one with a blank, a
            // tab or a semicolon, gets quotes to stay one word.
            const bool needs_quotes = word.empty() || word.find_first_of(" \t;") != word.npos;
            commands.back() += needs_quotes ? " \"" + word + '"' : ' ' + word;
        }
    }
    // The partition is stable, so of two "set"s for one name the later still runs last.
    std::stable_partition(commands.begin(), commands.end(),
                          [](const std::string& command) { return command.starts_with("set "); });
    return commands;
}

// The module is loaded before the engine exists, so its folder is read from the commands themselves.
std::string GameFolder(const std::vector<std::string>& commands) {
    std::string folder = "dyx";
    // The loop does not stop at a match: the last "set game" decides, as it does when the commands
    // are executed in order.
    for (const std::string& command : commands) {
        if (command.starts_with("set game ")) {
            folder = host::CommandLine(command).Word(2);
        }
    }
    return folder;
}

void RunFramesUntilInput(host::Engine& engine) {
    Clock::time_point next_frame = Clock::now() + FRAME_TIME;
    while (engine.Ok()) {
        std::fflush(stdout);
        // Rounded up, so that the frame does not run a fraction of a millisecond early. A late
        // frame makes this negative, and poll would take a negative time as no limit; hence the
        // floor of zero below.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_frame - Clock::now());
        if (host::WaitForInput(std::max(wait, std::chrono::milliseconds::zero()))) {
            return;
        }
        engine.RunFrames(1);
        // A frame that overran is not made up for in a burst. Due at 100 ms and done at 350, the
        // next is due at 350, not at 200.
        next_frame = std::max(next_frame + FRAME_TIME, Clock::now());
    }
}

void RunInput(host::Engine& engine) {
    const bool interactive = host::InputIsTerminal();
    // The line is executed in the loop's last clause, after the body has read it, so the
    // conditions are tested anew after each command.
    for (std::string line; engine.Ok() && !engine.quitting; engine.Execute(line)) {
        if (interactive) {
            RunFramesUntilInput(engine);
        }
        // Whoever feeds a pipe may be waiting for the answer to the last line.
        std::fflush(stdout);
        // The frames run while waiting may have ended the engine, so it is asked again before a
        // read that could block.
        if (!engine.Ok() || !std::getline(std::cin, line)) {
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Terminal terminal;
    const auto commands = StartupCommands(argc, argv);
    if (!commands) {
        terminal.WriteLine(
            "usage: dyxhost [+set NAME VALUE]... [+COMMAND [ARGUMENT]...]...  (+help lists the commands)");
        return static_cast<int>(host::Status::FATAL);
    }
    std::string error;
    const host::ModuleEntry entry = host::LoadModule(GameFolder(*commands), error);
    if (!entry) {
        terminal.WriteLine("error: " + error);
        return static_cast<int>(host::Status::FATAL);
    }

    // The terminal is declared before the engine that is given its address, and so outlives it.
    host::Engine engine(entry, &terminal);
    engine.cvars.Set("dedicated", "1");  // broadcasts then reach the console
    for (const std::string& command : *commands) {
        engine.Execute(command);
    }
    RunInput(engine);
    engine.Shutdown();

    // Asked after Shutdown, so that a failure during it also shows in the message and the exit
    // code.
    if (!engine.Ok()) {
        terminal.WriteLine((engine.GetStatus() == host::Status::FATAL ? "error: " : "violation: ") +
                           engine.FailureText());
    }
    return static_cast<int>(engine.GetStatus());
}
