#include <gmock/gmock.h>

#include "core/g_cvars.h"
#include "tests/support/game_test.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

std::string Status(int yes, int no) {
    return "\nPlayer1 has requested a level change to 'next'.\nVotes YES:" + std::to_string(yes) +
           "\nVotes  NO:" + std::to_string(no) + "\nEnter 'yes' or 'no' at the console.\n";
}

class Votes : public GameTest {
public:
    void StartWith(size_t count, const Mode& mode = Deathmatch()) {
        AddMap("next", Room());
        Start(mode);
        players.clear();
        while (players.size() < count) {
            players.push_back(JoinAt({100 * static_cast<float>(players.size()), 0, 24}));
        }
        Forget();
    }

    std::vector<edict_t*> players;
};

TEST_F(Votes, AreDecidedByMoreThanHalfOfThePlayers) {
    const std::string passed = "The vote has passed.\n";
    const std::string defeated = "The vote has been defeated.\n";
    const std::string tied = "The vote is a TIE, so it is cancelled.\n";
    const struct {
        size_t players;
        std::string answers;  // of those after the requester
        std::string outcome;
    } cases[] = {
        {1, "", passed},        {2, "", Status(1, 0)},   {2, "y", passed},        {2, "n", tied},
        {3, "n", Status(1, 1)}, {4, "yn", Status(2, 1)}, {4, "nn", Status(1, 2)}, {4, "yy", passed},
        {4, "nnn", defeated},   {4, "nyn", tied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + c.answers);
        StartWith(c.players);
        std::string last = Command(players[0], "warp next");
        for (size_t i = 0; i < c.answers.size(); i++) {
            last = Command(players[i + 1], c.answers[i] == 'y' ? "yes" : "no");
        }
        EXPECT_EQ(last, c.outcome);
        Frames(210);
        EXPECT_EQ(MapName(), c.outcome == passed ? "next" : "room");
    }
}

TEST_F(Votes, DoNotCountBots) {
    StartWith(1);
    Console("sv addbot");
    ASSERT_EQ(Count("bot"), 1);
    EXPECT_EQ(Command(players[0], "warp next"), "The vote has passed.\n");
}

TEST_F(Votes, AreRepeatedUntilTheyTimeOut) {
    StartWith(2);
    Command(players[0], "warp next");
    Forget();
    EXPECT_EQ(FramesUntil([&] { return Count("vote") == 0; }, 1200), 1051);
    std::string expected;
    for (int reminder = 0; reminder < 6; reminder++) {
        expected += Status(1, 0);
    }
    EXPECT_EQ(TextTo(players[1]), expected + "The vote timed out.\n");
}

TEST_F(Votes, WaitPastTheirTimeWhileNobodyIsThereToAnswer) {
    StartWith(2, Deathmatch().Set("dedicated", 1));
    Command(players[0], "warp next");
    Disconnect(players[0]);
    Disconnect(players[1]);
    Forget();
    Frames(1200);
    EXPECT_EQ(Count("vote"), 1);
    EXPECT_THAT(ConsoleText(), HasSubstr("No active players in the game.\n"));
    EXPECT_THAT(ConsoleText(), testing::Not(HasSubstr("timed out")));
}

TEST_F(Votes, TakeOneAnswerFromEachPlayerAndNoneOnceTheyHaveEnded) {
    StartWith(2);
    EXPECT_EQ(Command(players[1], "yes"), "No Vote in progress.\n");
    for (int round = 0; round < 2; round++) {
        EXPECT_EQ(Command(players[0], "warp next"), Status(1, 0));
        EXPECT_EQ(Command(players[0], "yes"), "You have already voted.\n");
        EXPECT_EQ(Command(players[1], "warp other"), "Vote already in progress.\n");
        EXPECT_THAT(Command(players[1], "no"), HasSubstr("TIE"));
        EXPECT_EQ(Command(players[0], "yes"), "No Vote in progress.\n");
        Frames();
    }
}

TEST_F(Votes, OneThatWentWithItsLevelLeavesNoMark) {
    StartWith(2, Coop());
    Command(players[0], "warp next");
    Console("gamemap room");
    EXPECT_EQ(Command(players[0], "warp next"), Status(1, 0));
}

TEST_F(Votes, AreRefusedForABadRequest) {
    const std::string invalid = "That is not a valid map name.\n";
    const std::pair<std::string, std::string> cases[] = {
        {"warp", "'warp <map>'\n<map>   = the file name of the map to change to\n"},
        {"warp ROOM", "You are already playing in ROOM.\n"},
        {"warp \"next;quit\"", invalid},
        {"warp next\"quit", invalid},
        {"warp ../next", invalid},
        {"warp " + std::string(64, 'a'), invalid},
    };
    StartWith(1);
    for (const auto& [command, reply] : cases) {
        EXPECT_THAT(Command(players[0], command), EndsWith(reply)) << command;
    }
    SetCvar("dyxflags", DYXFLAG_NO_MAP_VOTING);
    EXPECT_EQ(Command(players[0], "warp next"), "Warp has been disabled by the server administrator.\n");

    EXPECT_EQ(Count("vote"), 0);
    Frames(210);
    EXPECT_EQ(QueuedCommands(), "");
}

}  // namespace
