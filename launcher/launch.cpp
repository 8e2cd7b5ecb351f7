/*
 * Checks the choices, reports problems through the Desktop and starts the engine. LaunchGame goes
 * from the typed texts to the parameter count to the batch file, and stops at the first step that
 * fails, so nothing is written or run for refused choices. LaunchStory runs the engine directly,
 * without a batch file.
 */
#include "launcher/launch.h"

#include <fstream>

#include "launcher/command_line.h"

namespace launcher {
namespace {

constexpr const char* ENGINE = "ruvok2.exe";
constexpr const char* BATCH_FILE = "launch.bat";
// With the default choices the game, deathmatch, skill and map take 4 parameters, which leaves
// room for 7 bots; an eighth makes 12 and is refused.
constexpr int MAX_ENGINE_PARAMETERS = 11;

constexpr const char* NO_BOTS_IN_COOP =
    "Bots are not allowed in cooperative-mode !\r"
    "Remove the bots from the bot-display.";
constexpr const char* BOTS_IN_CTF =
    "It is highly unrecommended to use bots in a CTF match !\r"
    "The bot A.I. is insufficient and the game might become unstable.\r"
    "Proceed anyway?";
constexpr const char* TOO_MANY_PARAMETERS =
    "You exceeded the maximum number of commandline parameters !\r"
    "Ruvok II allows only 11 commandline parameters simultaniously.\r"
    "Remove some bots to decrease the number of parameters.\r"
    "You can always add more bots ingame, with the SV ADDBOT command.";
// Follows the quoted text in the message, hence the leading space. Keep its list in step with
// IsSafeArgument.
constexpr const char* UNSAFE_TEXT =
    " cannot be passed to the game !\r"
    "It must not hold & | < > ^ % ! \" ( ) ; or a control character, "
    "and no word in it may begin with +.";

bool CheckText(const std::string& field, const std::string& text, Desktop& desktop) {
    if (IsSafeArgument(text)) {
        return true;
    }
    desktop.ShowWarning("The " + field + " \"" + text + "\"" + UNSAFE_TEXT);
    return false;
}

bool CheckBots(const Choices& choices, Desktop& desktop) {
    if (choices.bots.empty()) {
        return true;
    }
    if (choices.mode == GameMode::COOPERATIVE) {
        desktop.ShowWarning(NO_BOTS_IN_COOP);
        return false;
    }
    for (const std::string& bot : choices.bots) {
        if (!CheckText("bot line", bot, desktop)) {
            return false;
        }
    }
    // The question comes last, so the player is asked only about bot lines that have passed the
    // check.
    return choices.mode != GameMode::CAPTURE_THE_FLAG || desktop.Confirm(BOTS_IN_CTF);
}

bool WriteBatchFile(const std::string& parameters) {
    // Binary mode keeps each "\r\n" as written instead of expanding its '\n' again.
    std::ofstream file(BATCH_FILE, std::ios::binary);
    // Without the "del", the module would bring back the bots of the last game.
    file << "del bots.tmp\r\n"
         << "cd..\r\n"
         << ENGINE << ' ' << parameters << "\r\n";
    // Closing flushes the buffer, so a write that fails only then still shows in fail(). It also
    // releases the file before the shell runs it.
    file.close();
    return !file.fail();
}

void Start(const std::string& file, const std::string& parameters, const char* folder, Desktop& desktop) {
    if (!desktop.Run(file, parameters, folder)) {
        desktop.ShowError("Could not run " + file + " !");
    }
}

}  // namespace

void LaunchGame(const Choices& choices, Desktop& desktop) {
    // The limits and flags need no such check, as GameCommandLine passes them on as integers, not
    // as typed.
    if (!CheckText("map name", choices.map, desktop) || !CheckBots(choices, desktop)) {
        return;
    }
    const CommandLine line = GameCommandLine(choices);
    if (line.parameters > MAX_ENGINE_PARAMETERS) {
        desktop.ShowWarning(TOO_MANY_PARAMETERS);
        return;
    }
    if (!WriteBatchFile(line.text)) {
        desktop.ShowError(std::string("Could not write ") + BATCH_FILE + " !");
        return;
    }
    Start(BATCH_FILE, "", ".", desktop);
}

void LaunchStory(const Choices& choices, Desktop& desktop) {
    // The engine lies one folder above the game folder, where the batch file gets by its "cd..".
    // No typed text is in this command line, so there is nothing to check.
    Start(ENGINE, StoryCommandLine(choices).text, "../", desktop);
}

}  // namespace launcher
