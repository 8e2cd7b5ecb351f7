/*
 * Runs the host program as a process of its own, with arguments and a script on its standard
 * input, and checks its exit status and what it printed. Each Run replaces output, which holds
 * standard output and standard error together.
 */
#include <gmock/gmock.h>

#include "tests/system/staged_test.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Dyxhost : public StagedTest {};

TEST_F(Dyxhost, RunsTheSetsThenTheOtherArgumentsThenItsInput) {
    // The stats argument stands before the set of maxclients, yet its message names 3 as the
    // limit, so the sets went first. Had the input been read past quit, a complaint about "sing"
    // would stand before the shutdown line.
    EXPECT_EQ(Run("+map room +stats 9 +set maxclients 3", "dance\nquit\nsing\n"), 0);
    EXPECT_THAT(output, EndsWith("stats: SLOT must be from 1 to 3\n"
                                 "unknown command \"dance\"; try \"help\"\n"
                                 "==== Shutdown DYX ====\n"));
}

TEST_F(Dyxhost, EndsWithStatusOneAfterAnError) {
    WriteFile("dyx/maps/broken.map", "{ \"classname\" \"worldspawn\" } oops");
    const std::pair<const char*, const char*> cases[] = {
        {"+map broken", "error: ED_LoadFromFile: found oops when expecting {\n"},
        {"+map none", "error: cannot read dyx/maps/none.map\n"},
        {"+load none", "error: cannot read dyx/save/none/server.cfg\n"},
        {"+set game other", "error: cannot load the module: "},
        {"room", "usage: dyxhost "},
    };
    for (const auto& [arguments, text] : cases) {
        EXPECT_EQ(Run(arguments), 1) << arguments;
        // Some of the texts are only the start of a line, so a part is matched.
        EXPECT_THAT(output, HasSubstr(text));
    }
}

TEST_F(Dyxhost, TheSameSeedAndScriptGiveTheSameOutput) {
    const auto play = [&](const std::string& seed) {
        EXPECT_EQ(Run("+set deathmatch 1 +seed " + seed + " +map room +events 1",
                      "connect 1 \\name\\Ann; cmd 1 class random; input 1 400 0 400 0 45 attack\n"
                      "connect 2 \\name\\Bob; cmd 2 class random; input 2 400 0 0 0 135 attack\n"
                      "frames 50; entities; stats 1\n"),
                  0);
        // Returns a copy, as the next Run overwrites output.
        return output;
    };
    const std::string first = play("7");
    EXPECT_THAT(first, HasSubstr("\nprint 1: Bob entered the game\n"));
    EXPECT_EQ(play("7"), first);
    // Without this, a host that ignored its seed would pass.
    EXPECT_NE(play("8"), first);
}

}  // namespace
