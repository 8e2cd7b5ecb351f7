// Adding and removing bots, and the list that takes them from level to level.
#include <climits>
#include <filesystem>

#include "bots/bot_items.h"
#include "core/g_cvars.h"
#include "generations/g_dyxclass.h"
#include "tests/bots/bot_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char LIST[] = "dyx/bots.tmp";

// A four-byte count, then records of 512 bytes filled up with zeros. The count is passed apart
// from the records, so that a test can make the two disagree.
std::string ListFile(int32_t count, const std::vector<std::string>& userinfos) {
    std::string file(reinterpret_cast<const char*>(&count), sizeof count);
    for (std::string record : userinfos) {
        record.resize(512);
        file += record;
    }
    return file;
}

const std::string ANN = R"(\name\Ann\skin\ulk1/base\hand\2)";
const std::string BOB = R"(\name\Bob\skin\ulk3/red\hand\2)";

class Roster : public BotTest {
protected:
    void AddAnnAndBob() { Console("sv addbot Ann ulk1/base red; sv addbot Bob ulk3/red"); }

    // The ASSERT leaves this helper before the indexing below if a bot is missing. It doesn't end
    // the test that called it.
    void ExpectAnnAndBob() {
        ASSERT_THAT(BotNames(), ElementsAre("Ann", "Bob"));
        EXPECT_EQ(ClassOf(Bots()[0]), CLASS_BRIK);
        EXPECT_EQ(ClassOf(Bots()[1]), CLASS_ZW);
    }
};

// Two slots make the third bot one too many. The password and the filterban setting must not keep
// the bots out.
TEST_F(Roster, BotsFillTheSlotsFromTheTopAndAppearAfterAWhile) {
    Start(Dedicated().Set("maxclients", 2).Set("password", "secret").Set("filterban", 0));
    Console("sv addbot; sv addbot");
    EXPECT_THAT(BotNames(), ElementsAre("Bot_1", "Bot_2"));
    EXPECT_EQ(Console("sv addbot"), "Server is full, increase Maxclients.\n");

    Frames(19);
    EXPECT_THAT(MuzzleFlashes(Bots()[0]), IsEmpty());
    // The 19 quiet frames and at most 52 more make 71, which is why other tests run 71 frames
    // before they expect a bot to have entered.
    FramesUntil([&] { return ConsoleText().find("Bot_1 entered the game\n") != std::string::npos; }, 52);
    EXPECT_THAT(MuzzleFlashes(Bots()[0]), ElementsAre(PLAYERFLASH_LOGIN));
}

// The model before the slash decides the class, unless DYXFLAG_FORCE_ZODIZ turns the ulk3 bot into
// a CLASS_HASK. The word counts in the team modes alone, and its case matters: RED is not taken
// for red, so that bot lands in CTF_TEAM2. Plain deathmatch gives no team even with the red and
// blue flag set.
TEST_F(Roster, TheSkinGivesTheClassAndTheWordTheTeam) {
    const struct {
        Mode mode;
        const char* words;
        player_class_t player_class;
        team_t team;
    } cases[] = {
        {Deathmatch(), "ulk1/brik red", CLASS_BRIK, CTF_NOTEAM},
        {Deathmatch().With("dyxflags", DYXFLAG_RED_BLUE_TEAMS), "female/athena red", CLASS_ZV, CTF_NOTEAM},
        {Deathmatch().With("dyxflags", DYXFLAG_FORCE_ZODIZ), "ulk3/base", CLASS_HASK, CTF_NOTEAM},
        {RedVersusBlue(), "ulk3/base red", CLASS_ZW, CTF_TEAM1},
        {CaptureTheFlag(), "ulk2/blue RED", CLASS_HASK, CTF_TEAM2},
        {Coop(), "ulk2/blue", CLASS_HASK, CTF_NOTEAM},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.words);
        Start(row.mode);
        edict_t* bot = BotAt({0, 0, 24}, std::string("Ann ") + row.words);
        // The bot dies and comes back first, so class and team are checked after a respawn.
        BotAI_Suicide(bot);
        FramesUntil([&] { return !bot->deadflag; }, 20);
        EXPECT_EQ(bot->solid, SOLID_BBOX);
        EXPECT_EQ(ClassOf(bot), row.player_class);
        EXPECT_EQ(bot->client->resp.team, row.team);
    }
}

TEST_F(Roster, AFlagBotStartsInItsOwnBase) {
    Start(Dedicated(CaptureTheFlag()),
          Room().Add(Entity("info_player_team1").At({-500, 0, 24})).Add(Entity("info_player_team2").At({500, 0, 24})));
    Console("sv addbot Ann male/grunt red; sv addbot Bob male/grunt red");
    // No frame has run yet: both bots are already placed at the one red start, well before they
    // enter the game.
    EXPECT_EQ(Bots()[0]->s.origin.x, -500);
    EXPECT_EQ(Bots()[1]->s.origin.x, -500);
    Frames(71);
    EXPECT_THAT(ConsoleText(), HasSubstr("Ann joined the RED team.\n"));
}

TEST_F(Roster, ARemovedBotLeavesItsSlotAndTheList) {
    Start(Dedicated());
    AddAnnAndBob();
    Frames(71);
    EXPECT_EQ(FileContents(LIST), ListFile(2, {ANN, BOB}));
    const edict_t* ann = Bots()[0];

    // Names are matched with their case, so this removes nobody.
    EXPECT_EQ(Console("sv removebot ann"), "ann not found\n");
    EXPECT_THAT(Console("sv removebot Ann"), testing::EndsWith("Ann removed\n"));
    // The slot's memory outlives the bot, so the old pointer can still be read. A null area.prev
    // means that it is no longer linked into the world.
    EXPECT_FALSE(ann->inuse || ann->is_bot || ann->area.prev || ann->client->pers.connected);
    EXPECT_EQ(FileContents(LIST), ListFile(1, {BOB}));

    Console("sv removebot all");
    // An emptied list is still a file, with a count of 0 and no records.
    EXPECT_EQ(FileContents(LIST), ListFile(0, {}));
    EXPECT_TRUE(BotPlayers().empty());
}

TEST_F(Roster, AHumanWhoIsGivenABotsSlotReplacesIt) {
    Start(Deathmatch().Set("maxclients", 2));
    AddAnnAndBob();
    Frames(71);
    // Bots take slots from the top, so Ann has 2 and Bob has 1, the one the human is given.
    edict_t* human = Connect(1);
    Command(human, "class zodiz");
    Frames(2);

    EXPECT_THAT(BotNames(), ElementsAre("Ann"));
    EXPECT_EQ(FileContents(LIST), ListFile(1, {ANN}));
    EXPECT_THAT(TextTo(human), HasSubstr("Player1 entered the game\n"));
    EXPECT_EQ(human->client->resp.score, 0);
    EXPECT_EQ(ClassOf(human), CLASS_HASK);
    // BotPlayers counts humans too: here Ann and Player1.
    EXPECT_EQ(BotPlayers().size(), 2u);
}

TEST_F(Roster, TheListIsReplayedOnceOnEveryLevelAndInANewGame) {
    Start(RedVersusBlue());
    AddMap("other", Room());
    AddAnnAndBob();
    Connect();
    ExpectAnnAndBob();

    // Covers the same map again, a different one, and that one again. A list replayed twice would
    // show as extra names and as more than the three players.
    for (const char* change : {"gamemap room", "gamemap other", "gamemap other"}) {
        Console(change);
        Frames(5);
        ExpectAnnAndBob();
        // Ann was added with the word red, but the list's records hold a name, a skin and a hand
        // and no team. After a replay she is in CTF_TEAM2.
        EXPECT_EQ(Bots()[0]->client->resp.team, CTF_TEAM2);
        EXPECT_EQ(BotPlayers().size(), 3u);
    }

    Start(Deathmatch());
    // Frames alone don't bring the bots back in this new game. The human who connects does.
    Frames(5);
    EXPECT_THAT(BotNames(), IsEmpty());
    Connect();
    ExpectAnnAndBob();
}

TEST_F(Roster, BotsChangeLevelWithoutAHuman) {
    Start(Dedicated());
    AddAnnAndBob();
    Console("gamemap room");
    Frames();
    ExpectAnnAndBob();

    // Cy is added before a frame has run on the new level, while the list still has to be
    // replayed. He must come after Ann and Bob, and none of them twice.
    Console("gamemap room; sv addbot Cy");
    Frames();
    EXPECT_THAT(BotNames(), ElementsAre("Ann", "Bob", "Cy"));
}

TEST_F(Roster, AReplayedBotLeavesAloneTheSlotOfAHumanWhoIsStillLoading) {
    Start(Deathmatch().Set("maxclients", 3));
    Connect(1);
    Connect(3);
    // No frame follows the level change, so both humans are still loading. Slot 3 is the top one
    // but belongs to a human, which leaves 2 for Ann.
    Console("sv addbot Ann; gamemap room");
    ASSERT_THAT(BotNames(), ElementsAre("Ann"));
    EXPECT_EQ(SlotOf(Bots()[0]), 2);
}

TEST_F(Roster, AListIsReadAsFarAsItIsSound) {
    // Reading stops at the count or at the first bad record, whichever comes first. A count of
    // INT_MAX ends with the file after two bots, and a negative one gives none. The 1027 bytes are
    // 4 + 512 + 511, so Bob's record is a byte short. The record of x has no closing zero, and Bob
    // behind it is not reached. The last file is too short even for its count.
    const std::pair<std::string, size_t> cases[] = {
        {ListFile(INT_MAX, {ANN, BOB}), 2},
        {ListFile(1, {ANN, BOB}), 1},
        {ListFile(-1, {ANN}), 0},
        {ListFile(2, {ANN, BOB}).substr(0, 1027), 1},
        {ListFile(3, {ANN, std::string(512, 'x'), BOB}), 1},
        {"\1", 0},
    };
    for (const auto& [file, bots] : cases) {
        WriteFile(LIST, file);
        Start(Deathmatch());
        Connect();
        EXPECT_EQ(Bots().size(), bots) << file.size() << " bytes";
    }
}

TEST_F(Roster, AListThatCannotBeWrittenLeavesTheLastOne) {
    Start(Dedicated());
    Console("sv addbot Ann ulk1/base");
    const std::string list = FileContents(LIST);
    ASSERT_EQ(list, ListFile(1, {ANN}));

    // /dev/full can be opened but refuses every write, so the save fails after it has begun. The
    // list itself must not be touched until the new file is complete.
    std::filesystem::create_symlink("/dev/full", std::string(LIST) + ".new");
    EXPECT_THAT(Console("sv addbot Bob ulk3/red"), HasSubstr("Couldn't write dyx/bots.tmp\n"));
    EXPECT_EQ(FileContents(LIST), list);

    // One that cannot even be begun is passed over without a word.
    std::filesystem::remove(std::string(LIST) + ".new");
    std::filesystem::create_directory(std::string(LIST) + ".new");
    EXPECT_THAT(Console("sv addbot Cy"), testing::Not(HasSubstr("Couldn't")));
    EXPECT_EQ(FileContents(LIST), list);
    // A bot joins the game even when the list can't be written.
    EXPECT_THAT(BotNames(), ElementsAre("Ann", "Bob", "Cy"));
}

TEST_F(Roster, SavedBotsPlayOnWhateverNodesTheyName) {
    Start(Dedicated());
    AddMap("room", Room());
    edict_t* ann = BotAt({0, 0, 24}, "Ann ulk1/base");
    Console("sv addbot Bob ulk3/red");
    ann->state = BOTSTATE_MOVE;
    // 299 is the highest index that a full table of 300 nodes could have, far beyond this small
    // room's graph. With the extreme numbers below, a loaded bot would read out of bounds or
    // overflow if it used them unchecked.
    ann->current_node = ann->next_node = 299;
    ann->goal_node = INT_MIN;
    ann->tries = ann->node_timeout = ann->count = INT_MAX;
    // Removing all the bots empties the list before the load, so the two records expected below
    // must have been written again by it.
    Console("save one; sv removebot all; load one");

    ExpectAnnAndBob();
    EXPECT_EQ(FileContents(LIST), ListFile(2, {ANN, BOB}));
    // Bob was saved while still waiting to enter, and must finish that wait after the load.
    FramesUntil([&] { return Bots()[1]->think == BotAI_Think; });
    EXPECT_EQ(Bots()[1]->health, 100) << "the waiting bot has not landed on itself";
    FramesUntil([&] { return Bots()[0]->enemy == Bots()[1]; }, 5);
    // A human's arrival can replay the list, which must not add the loaded bots a second time.
    Connect();
    Console("sv addbot Cy");
    EXPECT_THAT(BotNames(), ElementsAre("Ann", "Bob", "Cy"));
}

}  // namespace
