#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "tests/support/museum.h"
#include "tests/system/staged_test.h"

namespace {

using testing::HasSubstr;

// Beginning a client ends a frame for him, which puts his own animation one step ahead.
const std::regex PLAYER_FRAME("^(entity 1 player 2) [0-9]+");

class FreshLoad : public StagedTest {
protected:
    // The listings of entities, in the order printed.
    std::vector<std::string> EntityLines() const {
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("entity ")) {
                lines.push_back(std::regex_replace(line, PLAYER_FRAME, "$1"));
            }
        }
        return lines;
    }
};

TEST_F(FreshLoad, ALevelOfEveryClassNamePlaysOnAsIfNeverInterrupted) {
    WriteFile("dyx/maps/museum.map", Museum().Text());
    const std::string fire = "input 1 0 0 0 0 20 attack\n";
    std::string play_on = fire + "seed 5; entities\n";
    for (int i = 0; i < 10; i++) {
        play_on += "frames 10; entities\n";
    }

    // By then doors are moving, the second delayed use is pending, and the monsters and the player are firing.
    for (const int frames : {14, 31}) {
        ASSERT_EQ(
            Run("+set maxclients 1 +set maxentities 2048 +seed 1 +map museum",
                "connect 1 \\name\\Ann; cmd 1 class dovev; cmd 1 god; cmd 1 give all; cmd 1 use Rocket Launcher\n" +
                    fire + "frames " + std::to_string(frames) + "; save fight\n" + play_on),
            0)
            << output;
        const auto uninterrupted = EntityLines();
        EXPECT_THAT(uninterrupted, testing::Contains(HasSubstr("models/objects/rocket/tris.md2")));

        ASSERT_EQ(Run("+load fight", "connect 1 \\name\\Ann\n" + play_on), 0) << output;
        const auto loaded = EntityLines();
        for (size_t line = 0; line < std::min(loaded.size(), uninterrupted.size()); line++) {
            ASSERT_EQ(loaded[line], uninterrupted[line]) << "line " << line << ", saved after " << frames << " frames";
        }
        EXPECT_EQ(loaded.size(), uninterrupted.size());
    }
}

}  // namespace
