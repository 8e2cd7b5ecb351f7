#include <gmock/gmock.h>

#include <filesystem>

#include "core/g_print.h"
#include "core/g_utils.h"
#include "tests/support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class Prints : public GameTest {
protected:
    // The slots that were sent the text, 0 for the server console.
    std::vector<int> SlotsSent(const std::string& text) const {
        std::vector<int> slots;
        for (const host::Print& print : GameTest::Prints()) {
            if (print.text == text) {
                slots.push_back(print.slot);
            }
        }
        return slots;
    }
};

TEST_F(Prints, ReachEachHumanOnceAndTheConsoleOnlyOnADedicatedServer) {
    for (const int dedicated : {0, 1}) {
        std::filesystem::remove("dyx/bots.tmp");  // or the new game brings back the last one's bots
        Start(Deathmatch().Set("maxclients", 9).Set("dedicated", dedicated));
        std::vector<edict_t*> players;
        for (int i = 0; i < 5; i++) {
            players.push_back(Join());
        }
        Disconnect(players.back());
        Console("sv addbot; sv addbot; sv addbot; sv addbot");
        Frames(60);
        ASSERT_EQ(Count("bot"), 4);
        edict_t* bot = Find("bot");

        Forget();
        // The text is formatted once: what it holds is never taken for a format.
        safe_bprintf(PRINTLVL_HIGH, "%s", "100%s\n");
        std::vector<int> expected = {1, 2, 3, 4};
        if (dedicated) {
            expected.insert(expected.begin(), 0);
        }
        EXPECT_THAT(SlotsSent("100%s\n"), ElementsAreArray(expected));

        for (edict_t* unheard : {bot, players.back()}) {
            safe_cprintf(unheard, PRINTLVL_HIGH, "to no one\n");
            safe_centerprintf(unheard, "to no one\n");
        }
        safe_cprintf(nullptr, PRINTLVL_HIGH, "to the console\n");
        EXPECT_THAT(SlotsSent("to no one\n"), IsEmpty());
        EXPECT_THAT(SlotsSent("to the console\n"), ElementsAre(0));
    }
}

}  // namespace
