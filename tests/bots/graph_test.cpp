// The graph: its links, learning it from a human, and the commands that edit it.
#include "bots/bot_items.h"
#include "tests/bots/bot_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Graph : public BotTest {
protected:
    // Starts at 1 because node 0 is not part of the graph; the debug commands refuse it as well.
    static std::vector<nodetype_t> Types() {
        std::vector<nodetype_t> types;
        for (int node = 1; node < numnodes; node++) {
            types.push_back(nodes[node].type);
        }
        return types;
    }

    // The count includes the unused node 0, so FillGraph(5) on an empty graph makes nodes 1 to 4.
    // The new nodes have no links and lie far from where the tests walk.
    static void FillGraph(int count) {
        while (numnodes < count) {
            AddNode({900, 900, 400});
        }
    }
};

TEST_F(Graph, RoutesFollowTheLinksInTheOrderWalked) {
    Start(Deathmatch());
    const edict_t* player = Connect();
    FillGraph(5);
    BotNode_UpdateNodeEdge(1, 2);
    BotNode_UpdateNodeEdge(2, 3);
    // Added after 1 -> 2 -> 3 was complete, so node 4 knows the way to 1 but not beyond it.
    // Resolving the paths fills in the rest, and 4 -> 1 -> 2 -> 3 then costs 3.
    BotNode_UpdateNodeEdge(4, 1);
    EXPECT_EQ(BotNode_FindCost(1, 3), 2);
    EXPECT_EQ(BotNode_FindCost(3, 1), -1);
    EXPECT_EQ(BotNode_FindCost(4, 3), -1);

    BotNode_ResolveAllPaths();
    BotNode_ResolveAllPaths();
    EXPECT_EQ(BotNode_FindCost(4, 3), 3);
    EXPECT_THAT(TextTo(player), HasSubstr("Resolving all paths...done (3 updated)\n"));

    BotNode_RemoveNodeEdge(player, 1, 2);
    // The route from 1 to 3 went over the removed link and goes with it, while 2 -> 3 stays.
    EXPECT_EQ(BotNode_FindCost(1, 3), -1);
    EXPECT_EQ(BotNode_FindCost(2, 3), 1);
}

TEST_F(Graph, ARouteThatRunsInACircleEnds) {
    Start(Deathmatch());
    edict_t* player = JoinAt({0, 0, 24});
    AddNode({0, 0, 24});
    FillGraph(4);
    // An entry holds the next node on the way: from 1 to 3 go to 2, and from 2 to 3 go back to 1.
    // Following these without a limit would never end.
    path_table[1][3] = 2;
    path_table[2][3] = 1;
    EXPECT_EQ(BotNode_FindCost(1, 3), -1);

    Console("sv botdebug on");
    Command(player, "showpath 3");
    Frames();
    EXPECT_EQ(TempEntities(TE_BFG_LASER).size(), 4u);
}

TEST_F(Graph, TheClosestNodeIsOneThatCanBeWalkedTo) {
    // The first box is a wall in front of the node at x = 60, which would otherwise be the
    // closest. The second is 16 high, low enough to step over.
    Start(Deathmatch(), Room().Box({30, -64, 0}, {40, 64, 128}).Box({-60, -64, 0}, {-40, 64, 16}));
    const edict_t* player = JoinAt({0, 0, 24});
    AddNode({60, 0, 24});
    const int water = AddNode({0, 120, 24}, NODETYPE_WATER);
    const int over_a_step = AddNode({-100, 0, 24});

    EXPECT_EQ(BotNode_FindClosestReachableNode(player, 128, NODETYPE_ANY), over_a_step);
    EXPECT_EQ(BotNode_FindClosestReachableNode(player, 128, NODETYPE_WATER), water);
    // The node over the step is exactly 100 away, so the distance given is itself out of range.
    EXPECT_EQ(BotNode_FindClosestReachableNode(player, 100, NODETYPE_ANY), -1);
}

TEST_F(Graph, ItemsPlatsAndTeleportersGetTheirNodesWhenThePlayerEnters) {
    Start(Deathmatch(), Room()
                            .Add(Entity("func_plat").Box({100, 0, 0}, {200, 80, 136}))
                            .Add(Entity("misc_teleporter").At({0, 300, 24}).Key("target", "nowhere"))
                            .Add(Entity("weapon_railgun").At({0, -300, 24}))
                            .Add(Entity("weapon_bfg").At({0, -400, 24})));
    Connect();

    // The plat has two nodes, the upper one first, with a link from the lower to the upper. The
    // teleporter has a node of its own type and an item node, number 4. The BFG gets neither a
    // node nor an entry in the list.
    ASSERT_THAT(Types(),
                ElementsAre(NODETYPE_PLATFORM, NODETYPE_PLATFORM, NODETYPE_TELEPORTER, NODETYPE_ITEM, NODETYPE_ITEM));
    EXPECT_TRUE(Near(nodes[1].origin, {150, 40, 136}));
    EXPECT_TRUE(Near(nodes[2].origin, {150, 40, 64}));
    EXPECT_TRUE(Near(nodes[3].origin, {0, 300, 56}));
    EXPECT_TRUE(Near(nodes[5].origin, {0, -300, 31}));
    EXPECT_EQ(BotNode_FindCost(2, 1), 1);
    EXPECT_THAT(
        std::vector(BotItems().begin(), BotItems().end()),
        ElementsAre(testing::FieldsAre(139, The("func_plat"), 2), testing::FieldsAre(139, The("misc_teleporter"), 4),
                    testing::FieldsAre(14, The("weapon_railgun"), 5)));
}

TEST_F(Graph, AWalkLeavesTypedNodesAndNoneInLava) {
    Start(Deathmatch(), Room().Box({100, -64, 0}, {250, 64, 10}, "water").Box({620, -64, 0}, {1000, 64, 10}, "lava"));
    edict_t* player = JoinAt({0, 0, 24});
    // Keeps the player alive in the lava, which he has to cross for the test to show that it
    // leaves no node.
    player->flags |= ENTFLAG_GODMODE;
    RunTo(player, 260, 0);
    Input(player, {.up = 400});
    Frames(10);
    RunTo(player, 950, 0);

    ASSERT_THAT(Types(), ElementsAre(NODETYPE_MOVE, NODETYPE_WATER, NODETYPE_JUMP, NODETYPE_MOVE));
    // The links run the way he walked and not back.
    EXPECT_EQ(BotNode_FindCost(1, 4), 3);
    EXPECT_EQ(BotNode_FindCost(4, 1), -1);
}

TEST_F(Graph, AClimbLeavesLadderNodes) {
    // The node needs a ladder that the player's middle is in, which a solid one never is.
    Start(Deathmatch(),
          Room().Box({16, -64, 0}, {32, 64, 400}, "ladder").Box({-8, -8, 40}, {8, 8, 400}, "water ladder"));
    edict_t* player = JoinAt({-0.5f, 0, 24});
    Frames(2);
    Input(player, {.forward = 400, .up = 400});
    FramesUntil([&] { return player->s.origin.z > 280; });

    ASSERT_THAT(Types(), ElementsAre(NODETYPE_MOVE, NODETYPE_LADDER, NODETYPE_LADDER));
    EXPECT_EQ(BotNode_FindCost(1, 3), 2);
}

TEST_F(Graph, AGrapplePullLeavesANodeAtTheHook) {
    Start(CaptureTheFlag());
    edict_t* player = JoinAt({400, 0, 24});
    Frames(5);
    // The node he stands on when he fires, from which the link to the hook must start.
    const int start = player->last_node;
    Command(player, "hook");
    FramesUntil([&] { return player->s.origin.x > 800; });

    ASSERT_EQ(numnodes, start + 2);
    EXPECT_EQ(nodes[start + 1].type, NODETYPE_GRAPPLE);
    // The hook holds at the wall, at x = 1024, while the player may still be on his way there; the
    // node marks the hook and not him.
    EXPECT_NEAR(nodes[start + 1].origin.x, 1024, 1);
    EXPECT_EQ(BotNode_FindCost(start, start + 1), 1);
}

TEST_F(Graph, OnlyOnePlayerRecordsAtATime) {
    Start(Deathmatch());
    JoinAt({0, 0, 24});
    JoinAt({0, 500, 24});
    Frames(10);
    // Node 0 and one recorded node. The players are 500 apart, so a second recorder would have
    // left a node of its own.
    EXPECT_EQ(numnodes, 2);
}

TEST_F(Graph, AFullGraphGainsNoNodesAndNoLinksAcrossTheGap) {
    Start(Deathmatch(), Room().Add(Entity("func_plat").Box({0, 800, 0}, {64, 864, 64})));
    edict_t* player = JoinAt({0, 0, 24});
    const int start = AddNode({0, 0, 24});
    const int end = AddNode({700, 0, 24});
    FillGraph(299);
    // A plat needs two nodes and there is room for one, so it gets none.
    EXPECT_EQ(BotNode_AddNode(The("func_plat"), NODETYPE_PLATFORM), 0);
    FillGraph(300);

    RunTo(player, 700, 0);
    EXPECT_EQ(numnodes, 300);
    EXPECT_EQ(player->last_node, end);
    // He passes from one known node to the other, but they are 700 apart and no node could be made
    // between them, so they must not be linked.
    EXPECT_THAT(path_table[start], testing::Each(-1));
}

TEST_F(Graph, DebugCommandsEditItAndRefuseWhatIsOutside) {
    Start(Deathmatch());
    edict_t* player = JoinAt({0, 0, 24});
    EXPECT_EQ(Command(player, "findnode").find("reach"), std::string::npos) << "chat, outside debug mode";
    Console("sv botdebug on");

    // The order matters, as the steps build on one another. ADDNODE 7 gives no reply but makes
    // node 2, which the next step moves away, so that findnode then reports node 1. The nan step
    // names a node that exists, so it is the position that is refused.
    const std::pair<const char*, const char*> steps[] = {
        {"findnode", "no node within reach\n"},
        {"addnode 5", "Node added 1 type: Water\n"},
        {"ADDNODE 7", ""},
        {"movenode 2 1.5 200 24", "node: 2 moved to x: 1.500000 y: 200.000000 z 24.000000\n"},
        {"findnode", "node: 1 type: 5 x: 0.000000 y: 0.000000 z 24.000000\n"},
        {"addlink 1 2", "Link 1 -> 2\n"},
        {"removelink 1 2", "Player1: Removing Edge 1 -> 2\n"},
        {"movenode 2 nan 0 0", "node: 2 cannot be moved there\n"},
        {"movenode 3 0 0 0", "node: 3 is not in the graph\n"},
        {"addlink 1 -1", "node: -1 is not in the graph\n"},
        {"removelink 70000 1", "node: 70000 is not in the graph\n"},
        {"showpath", "node: 0 is not in the graph\n"},
    };
    for (const auto& [command, reply] : steps) {
        EXPECT_EQ(Command(player, command), reply) << command;
    }
}

}  // namespace
