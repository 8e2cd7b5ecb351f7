/*
 * Builds the engine's arguments by appending one "+command" at a time to a CommandLine, which
 * counts them as it goes. Settings at zero or below are left out, so they cost no parameter.
 * GameCommandLine uses all the choices, while StoryCommandLine takes just the mode and skill and
 * fixes the map. IsSafeArgument stands apart: the builders insert the map and bot texts unchanged,
 * so a caller that writes them to a batch file has to test them first.
 */
#include "launcher/command_line.h"

#include <algorithm>
#include <charconv>

namespace launcher {
namespace {

// The bits of the module's "dyxflags" cvar.
enum : int {
    DYXFLAG_RED_BLUE_TEAMS = 0x1,
    DYXFLAG_USE_KEY = 0x2,
    DYXFLAG_FULLY_LOADED = 0x4,
    DYXFLAG_FORCE_AXE = 0x8,
    DYXFLAG_FORCE_ZODIZ = 0x10,
    DYXFLAG_CTF_BASE_RESPAWN = 0x20,
    DYXFLAG_NO_MAP_VOTING = 0x40,
    DYXFLAG_FORCE_DIVAR = 0x200,
};

// Has no leading space, unlike the parameters that follow it; the dedicated one, which can precede
// it, ends with a space instead.
constexpr std::string_view SET_GAME = "+set game dyx";
constexpr std::string_view SET_COOP = " +set coop 1";

// Each choice adds its own bit. Red VS Blue with a forced Axe and no map voting gives 0x1 | 0x8 |
// 0x40 = 0x49, which is passed as "dyxflags 73".
int DyxFlags(const Choices& choices) {
    const auto when = [](bool chosen, int flag) { return chosen ? flag : 0; };
    return when(choices.mode == GameMode::RED_VS_BLUE, DYXFLAG_RED_BLUE_TEAMS) |
           when(choices.forced_class == ForcedClass::DIVAR, DYXFLAG_FORCE_DIVAR) |
           when(choices.forced_class == ForcedClass::ZODIZ, DYXFLAG_FORCE_ZODIZ) |
           when(choices.forced_class == ForcedClass::AXE, DYXFLAG_FORCE_AXE) | when(choices.use_key, DYXFLAG_USE_KEY) |
           when(choices.fully_loaded, DYXFLAG_FULLY_LOADED) | when(choices.ctf_base_respawn, DYXFLAG_CTF_BASE_RESPAWN) |
           when(choices.no_map_voting, DYXFLAG_NO_MAP_VOTING);
}

// 0 unless the whole text is one decimal integer.
int WholeNumber(std::string_view text) {
    const char* end = text.data() + text.size();
    int value = 0;
    // "12a" stops before the end and gives 0. A number too large for an int is consumed to the end
    // but leaves `value` at 0, and so does an empty text.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

void SetIfPositive(CommandLine& line, const std::string& cvar, int value) {
    if (value > 0) {
        line.Add(" +set " + cvar + " " + std::to_string(value));
    }
}

void SetMode(CommandLine& line, GameMode mode) {
    // Relies on the order of GameMode: all modes from DEATHMATCH on are kinds of deathmatch. The
    // team and flag modes therefore cost two parameters, and single player costs none.
    if (mode >= GameMode::DEATHMATCH) {
        line.Add(" +set deathmatch 1");
    }
    if (mode == GameMode::COOPERATIVE) {
        line.Add(SET_COOP);
    } else if (mode == GameMode::CLASS_TEAMS || mode == GameMode::RED_VS_BLUE) {
        line.Add(" +set dyx_team 1");
    } else if (mode == GameMode::CAPTURE_THE_FLAG) {
        line.Add(" +set dyx_ctf 1");
    }
}

void SetSkill(CommandLine& line, Skill skill) {
    // The enum's position is the engine's number, from 0 for EASY to 3 for VERY_HARD.
    line.Add(" +set skill " + std::to_string(static_cast<int>(skill)) + " ");
}

// Takes an unsigned char so that bytes from 0x80 up do not turn negative and count as below ' '.
bool IsControlCharacter(unsigned char c) {
    return c < ' ' || c == '\x7f';
}

}  // namespace

CommandLine GameCommandLine(const Choices& choices) {
    CommandLine line;
    if (choices.dedicated) {
        line.Add(" +set dedicated 1 ");
    }
    line.Add(SET_GAME);
    SetMode(line, choices.mode);
    SetIfPositive(line, "dyxflags", DyxFlags(choices));
    SetIfPositive(line, "fraglimit", WholeNumber(choices.frag_limit));
    SetIfPositive(line, "limit", WholeNumber(choices.capture_limit));
    SetIfPositive(line, "timelimit", WholeNumber(choices.time_limit));
    SetIfPositive(line, "maxclients", WholeNumber(choices.client_limit));
    SetIfPositive(line, "dmflags", WholeNumber(choices.dm_flags));
    SetSkill(line, choices.skill);
    if (!choices.map.empty()) {
        line.Add(" +map " + choices.map);
    }
    for (const std::string& bot : choices.bots) {
        line.Add(" +sv addbot " + bot);
    }
    return line;
}

CommandLine StoryCommandLine(const Choices& choices) {
    CommandLine line;
    line.Add(SET_GAME);
    if (choices.mode == GameMode::COOPERATIVE) {
        line.Add(SET_COOP);
    }
    SetSkill(line, choices.skill);
    line.Add(" +map dyx0");
    return line;
}

bool IsSafeArgument(std::string_view text) {
    const bool reaches_interpreter = text.find_first_of("&|<>^%!\"()") != std::string_view::npos ||
                                     std::any_of(text.begin(), text.end(), IsControlCharacter);
    // A plus inside a word, as in "a+b", is let through; "dyxdm1 +quit" is not, because of the "
    // +".
    const bool starts_engine_command =
        text.find(';') != std::string_view::npos || text.starts_with('+') || text.find(" +") != std::string_view::npos;
    return !reaches_interpreter && !starts_engine_command;
}

}  // namespace launcher
