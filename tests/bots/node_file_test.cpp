// The node file, and the graph's life across levels.
#include <cstring>
#include <filesystem>
#include <limits>

#include "bots/bot_items.h"
#include "tests/bots/bot_test.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr char PATH[] = "dyx/nav/room.nod";

// Appends the raw memory of each argument in order with nothing between them, so the argument's
// type sets its width: 1 takes four bytes, int16_t{3} two, and an array its full length. Change a
// literal's type and every later offset moves.
template <class... Values>
std::string Bytes(const Values&... values) {
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return bytes;
}

// Overwrites as many bytes as it is given, so the file keeps its length and the later fields stay
// where they were.
std::string Patched(std::string file, size_t offset, const std::string& bytes) {
    return file.replace(offset, bytes.size(), bytes);
}

class NodeFile : public BotTest {
protected:
    const Room room_ = Room().Add(Entity("item_quad").At({300, 0, 24}));

    // The quad's node, and a second one linked to it.
    void LearnSmallGraph() {
        Start(Dedicated(), room_);
        Connect();
        // The link runs one way, from the new node 2 to the quad's node 1.
        BotNode_UpdateNodeEdge(AddNode({1, 2, 3}, NODETYPE_JUMP), 1);
    }

    std::string SavedFile() {
        LearnSmallGraph();
        Console("sv savenodes");
        return FileContents(PATH);
    }

    // A count of 3 stands for the learned graph. A fresh one has 2 nodes, so node 2 is missing and
    // the cost from it is -1. The item entry is compared by entity pointer, so it must refer to
    // the quad of the level now running.
    void ExpectGraph(int node_count) {
        EXPECT_EQ(numnodes, node_count);
        EXPECT_EQ(BotNode_FindCost(2, 1), node_count == 3 ? 1 : -1);
        ASSERT_EQ(num_items, 1);
        EXPECT_THAT(item_table[0], testing::FieldsAre(80, The("item_quad"), 1));
    }
};

TEST_F(NodeFile, HasItsFixedLayoutAndLoadsAgain) {
    const std::string file = SavedFile();
    EXPECT_THAT(ConsoleText(), EndsWith("Resolving all paths...done (1 updated)\nSaving node table...done.\n"));
    // Three rows of three, one row per starting node. The single 1 at index 7 is row 2, column 1:
    // the link from node 2 to node 1.
    const int16_t hops[] = {-1, -1, -1, -1, -1, -1, -1, 1, -1};
    const vec3_t quad = The("item_quad")->s.origin + vec3_t{0, 0, 16};
    EXPECT_EQ(file, Bytes(1, 3, 1, vec3_t{}, 0, quad, 4, vec3_t{1, 2, 3}, 7, hops, 80, 0.0f, 0, 1));

    Start(Dedicated(), room_);
    Connect();
    EXPECT_THAT(ConsoleText(), HasSubstr("BOT: Loading node table...done.\n"));
    ExpectGraph(3);
}

// The offsets follow from the layout above: version at 0, node count at 4, item count at 8, then
// 16 bytes a node from 12 and two bytes a hop from 60. So 44 is the origin of node 2, and 70 is
// hop 5, where 3 is one past the last node and -2 is below the -1 for no way. The zeros appended
// to the oversized counts make the file long enough, so the count itself has to be refused.
TEST_F(NodeFile, AnUnsoundOneGivesAFreshGraph) {
    const std::string good = SavedFile();
    const char* const corrupt = "BOT: Corrupt node file, creating new one...done.\n";
    const struct {
        const char* what;
        std::string file;
        const char* message;
    } cases[] = {
        {"version", Patched(good, 0, Bytes(2)), "BOT: No node file found, creating new one...done.\n"},
        {"empty", "", corrupt},
        {"301 nodes", Patched(good, 4, Bytes(301)) + std::string(200000, '\0'), corrupt},
        {"negative nodes", Patched(good, 4, Bytes(-1)), corrupt},
        {"1025 items", Patched(good, 8, Bytes(1025)) + std::string(20000, '\0'), corrupt},
        {"negative items", Patched(good, 8, Bytes(-1)), corrupt},
        {"origin", Patched(good, 44, Bytes(std::numeric_limits<float>::infinity())), corrupt},
        {"high hop", Patched(good, 70, Bytes(int16_t{3})), corrupt},
        {"low hop", Patched(good, 70, Bytes(int16_t{-2})), corrupt},
        {"short", good.substr(0, good.size() - 1), corrupt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        WriteFile(PATH, row.file);
        Start(Dedicated(), room_);
        Connect();
        EXPECT_THAT(ConsoleText(), HasSubstr(row.message));
        ExpectGraph(2);
    }
}

TEST_F(NodeFile, AFailedSaveSaysSoAndLeavesTheOldFile) {
    const std::string before = SavedFile();
    // Makes the graph differ from the file, so an overwrite would show.
    AddNode({5, 5, 5});
    // A directory of that name keeps the save from opening its new file.
    std::filesystem::create_directory(std::string(PATH) + ".new");
    EXPECT_THAT(Console("sv savenodes"), EndsWith("Saving node table...failed: couldn't write dyx/nav/room.nod\n"));
    EXPECT_EQ(FileContents(PATH), before);

    // Joined to dyx/nav/, this name would lead to dyx/escape.nod.
    CopyText(level.mapname, "../escape");
    EXPECT_THAT(Console("sv savenodes"), HasSubstr("failed"));
    EXPECT_FALSE(FileExists("dyx/escape.nod"));
}

TEST_F(NodeFile, IsNotEmptiedByAServerThatNobodyHasEntered) {
    const std::string before = SavedFile();
    // No Connect follows, unlike in the other tests, so the save comes before any player has
    // entered.
    Start(Dedicated(), room_);
    Console("sv savenodes");
    EXPECT_EQ(FileContents(PATH), before);
}

TEST_F(NodeFile, AnUnsavedGraphOutlivesARestartButNotAnotherMap) {
    LearnSmallGraph();
    // The added entity stands ahead of the quad in the map, so the item table can't rely on the
    // quad's old place in the entity list.
    AddMap("room", Room().Add(Entity("info_notnull")).Add(Entity("item_quad").At({300, 0, 24})));
    Console("gamemap room");
    ExpectGraph(3);

    AddMap("other", room_);
    Console("gamemap other");
    ExpectGraph(2);
}

}  // namespace
