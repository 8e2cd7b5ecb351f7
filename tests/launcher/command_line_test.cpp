/*
 * Checks how the launcher turns a set of choices into the game's command line, and which texts may
 * be put into such a line. The first test compares whole lines with their parameter counts, and
 * the second tries single words and characters.
 */
#include "launcher/command_line.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

using enum GameMode;

TEST(CommandLine, SpellsOutTheChoices) {
    const struct {
        Choices choices;
        const char* text;
        // Each "+set", "+map" and "+sv addbot" counts as one parameter, whatever its number of
        // words. The launcher compares this count with a limit, so it must agree with the text.
        int parameters;
    } cases[] = {
        {{}, "+set game dyx +set deathmatch 1 +set skill 1  +map dyxdm1", 4},
        {{.mode = SINGLE_PLAYER, .skill = Skill::EASY, .map = ""}, "+set game dyx +set skill 0 ", 2},
        {{.mode = COOPERATIVE, .forced_class = ForcedClass::DIVAR, .skill = Skill::HARD, .map = "dyx1"},
         "+set game dyx +set coop 1 +set dyxflags 512 +set skill 2  +map dyx1",
         5},
        {{.mode = CLASS_TEAMS, .forced_class = ForcedClass::ZODIZ, .use_key = true},
         "+set game dyx +set deathmatch 1 +set dyx_team 1 +set dyxflags 18 +set skill 1  +map dyxdm1",
         6},
        {{.mode = RED_VS_BLUE, .forced_class = ForcedClass::AXE},
         "+set game dyx +set deathmatch 1 +set dyx_team 1 +set dyxflags 9 +set skill 1  +map dyxdm1",
         6},
        {{.mode = CAPTURE_THE_FLAG, .skill = Skill::VERY_HARD, .ctf_base_respawn = true},
         "+set game dyx +set deathmatch 1 +set dyx_ctf 1 +set dyxflags 32 +set skill 3  +map dyxdm1",
         6},
        {{.dedicated = true, .fully_loaded = true},
         " +set dedicated 1 +set game dyx +set deathmatch 1 +set dyxflags 4 +set skill 1  +map dyxdm1",
         6},
        {{.no_map_voting = true, .bots = {"Bo ulk1/base red", "Al male/major blue"}},
         "+set game dyx +set deathmatch 1 +set dyxflags 64 +set skill 1  +map dyxdm1"
         " +sv addbot Bo ulk1/base red +sv addbot Al male/major blue",
         7},
        {{.frag_limit = "20", .capture_limit = "3", .time_limit = "015", .client_limit = "8", .dm_flags = "65535"},
         "+set game dyx +set deathmatch 1 +set fraglimit 20 +set limit 3 +set timelimit 15 +set maxclients 8"
         " +set dmflags 65535 +set skill 1  +map dyxdm1",
         9},
        {{.frag_limit = "10a", .capture_limit = "-5", .time_limit = "", .client_limit = "99999999999"},
         "+set game dyx +set deathmatch 1 +set skill 1  +map dyxdm1",
         4},
    };
    // Several options share the one number dyxflags and add up in it: 18 is 16 + 2 and 9 is 8 + 1.
    // It is left out when it would be 0. A limit must be a plain number that fits: "015" becomes
    // 15, while "10a", "-5", an empty text and 99999999999 are dropped without a trace in the line
    // or the count.
    for (const auto& expected : cases) {
        const CommandLine line = GameCommandLine(expected.choices);
        EXPECT_EQ(line.text, expected.text);
        EXPECT_EQ(line.parameters, expected.parameters) << expected.text;
    }
}

TEST(CommandLine, TellsSafeTextFromCommands) {
    // A plus sign inside a word is harmless, as in "intro.cin+dyx1", and letters beyond ASCII are
    // accepted.
    for (const char* text : {"", "dyxdm1", "*fact3$secret1", "intro.cin+dyx1", "J\xF6rg ulk3/blue-white red"}) {
        EXPECT_TRUE(IsSafeArgument(text)) << text;
    }
    // At the start of a word, whether first or after a space, the plus sign would begin a new
    // command.
    for (const char* text : {"+quit", "dyxdm1 +quit"}) {
        EXPECT_FALSE(IsSafeArgument(text)) << text;
    }
    // The zero character is appended separately because the string made from the literal would end
    // at it.
    for (const char special : std::string("&|<>^%!\"();\t\r\n\x1A\x7F") + '\0') {
        // The character is printed as a number, as many of them cannot be seen.
        EXPECT_FALSE(IsSafeArgument(std::string("one") + special + "two")) << int{special};
    }
}

}  // namespace
}  // namespace launcher
