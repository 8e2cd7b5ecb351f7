/*
 * Checks how the launcher reads bots.cfg, moves a line between the two bot lists and finds the
 * title of a map. The file tests write into the fixture's folder first and load afterwards,
 * comparing whole lists with their selection. The rest touch no files and run through short tables
 * of cases.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "launcher/bot_lists.h"
#include "launcher/command_line.h"
#include "launcher/map_titles.h"
#include "tests/launcher/game_folder.h"

namespace launcher {
namespace {

constexpr int NONE = LineList::NO_SELECTION;

using BotFile = InGameFolder;

TEST_F(BotFile, ReadsTheSameWithEitherLineEnding) {
    for (const char* end : {"\n", "\r\n"}) {
        // Binary mode keeps Windows from turning "\n" into "\r\n", which would make both rounds
        // alike. The comment, the blank line and the line starting with a space are left out, and
        // the last line counts though no line ending follows it.
        std::ofstream("bots.cfg", std::ios::binary) << "// ours" << end << "Bo ulk1/base red" << end << end
                                                    << " Off ulk2/red red" << end << "Al male/major blue";
        EXPECT_EQ(LoadBotLines(), (LineList{{"Bo ulk1/base red", "Al male/major blue"}, 0}));
    }
}

TEST_F(BotFile, OnlyItsAbsenceBringsTheBuiltInBots) {
    const LineList built_in = LoadBotLines();
    EXPECT_EQ(built_in.lines.size(), 12U);
    EXPECT_EQ(built_in.selected, 0);
    EXPECT_THAT(built_in.lines, testing::Each(testing::Truly(IsSafeArgument)));

    std::ofstream("bots.cfg") << "// nobody\n";
    EXPECT_EQ(LoadBotLines(), LineList{});
}

TEST(BotLists, MoveTheSelectedLine) {
    constexpr auto ADD = &BotLists::AddSelected;
    constexpr auto REMOVE = &BotLists::RemoveSelected;
    // Taking index 1 out of a, b, c leaves index 0 selected, and b goes to the end of the other
    // list. A line the other list already holds is not moved, so both lists stay as they were.
    const struct {
        const char* what;
        void (BotLists::*change)();
        BotLists before;
        BotLists after;
    } cases[] = {
        {"add", ADD, {{{"a", "b", "c"}, 1}, {{"d"}, NONE}}, {{{"a", "c"}, 0}, {{"d", "b"}, NONE}}},
        {"add the last", ADD, {{{"a"}, 0}, {}}, {{}, {{"a"}, NONE}}},
        {"add a twin", ADD, {{{"b", "a"}, 1}, {{"a"}, 0}}, {{{"b", "a"}, 1}, {{"a"}, 0}}},
        {"add nothing", ADD, {{{"a"}, NONE}, {}}, {{{"a"}, NONE}, {}}},
        {"remove", REMOVE, {{{"a", "b"}, 1}, {{"c", "d"}, 1}}, {{{"a", "b", "d"}, 1}, {{"c"}, 0}}},
        {"remove the last", REMOVE, {{}, {{"a"}, 0}}, {{{"a"}, 0}, {}}},
        {"remove nothing", REMOVE, {{}, {{"a"}, NONE}}, {{}, {{"a"}, NONE}}},
    };
    for (const auto& row : cases) {
        // The rows are const, so the change is made to a copy.
        BotLists lists = row.before;
        (lists.*row.change)();
        EXPECT_EQ(lists.available, row.after.available) << row.what;
        EXPECT_EQ(lists.chosen, row.after.chosen) << row.what;
    }
}

TEST(MapTitles, NeedTheExactName) {
    EXPECT_EQ(MapTitle("dyxctf2"), "Hillsides");
    EXPECT_EQ(MapTitle("dyxdm1"), "Storage Room 37");
    EXPECT_EQ(MapTitle("dyxdm10"), "Secrets of the Lost Temple");
    for (const char* name : {"DYXCTF2", "dyxdm", "dyxdm1 ", ""}) {
        EXPECT_EQ(MapTitle(name), "User Map") << name;
    }
}

}  // namespace
}  // namespace launcher
