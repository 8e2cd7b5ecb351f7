/*
 * Checks what the launcher does with a set of choices: what it asks or warns about, what it writes
 * to launch.bat and what it runs. A recording desktop stands in for message boxes and the shell,
 * so each launch yields an ordered list of events to compare. Every test has an empty folder of
 * its own as the current one, where the batch file appears under its relative name.
 */
#include "launcher/launch.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "tests/launcher/game_folder.h"

namespace launcher {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct RecordingDesktop : Desktop {
    std::vector<std::string> events;
    // The reply to every question; a test sets it before the launch.
    bool answer = true;
    // What Run reports back. The attempt is recorded in either case.
    bool shell_works = true;

    void ShowWarning(const std::string& text) override { events.push_back("warning: " + text); }
    void ShowError(const std::string& text) override { events.push_back("error: " + text); }
    bool Confirm(const std::string& question) override {
        events.push_back("question: " + question);
        return answer;
    }
    bool Run(const std::string& file, const std::string& parameters, const std::filesystem::path& folder) override {
        events.push_back("run " + file + " [" + parameters + "] in " + folder.string());
        return shell_works;
    }
};

constexpr const char* RUN_BATCH = "run launch.bat [] in .";
constexpr const char* BOT = "Bo ulk1/base red";

class Launch : public InGameFolder {
protected:
    std::vector<std::string> Game(const Choices& choices) {
        // Each launch starts with an empty list, so several can be checked in one test.
        desktop.events.clear();
        LaunchGame(choices, desktop);
        return desktop.events;
    }

    std::vector<std::string> Story(const Choices& choices) {
        desktop.events.clear();
        LaunchStory(choices, desktop);
        return desktop.events;
    }

    static bool BatchWritten() { return std::filesystem::exists("launch.bat"); }

    RecordingDesktop desktop;
};

TEST_F(Launch, ReplacesTheBatchFileAndRunsIt) {
    // The old file is longer than the new one, so leftovers would show if it were overwritten
    // without being emptied.
    std::ofstream("launch.bat") << std::string(500, 'x');
    EXPECT_THAT(Game({}), ElementsAre(RUN_BATCH));

    // Read as binary, so that the carriage returns are compared too.
    std::ifstream file("launch.bat", std::ios::binary);
    // The batch file goes up one folder before it starts the game, because it is itself run inside
    // the game's own folder.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              "del bots.tmp\r\ncd..\r\nruvok2.exe +set game dyx +set deathmatch 1 +set skill 1  +map dyxdm1\r\n");
}

TEST_F(Launch, AllowsElevenParametersAndNoMore) {
    // The dedicated server, game, deathmatch, two limits, client limit, skill and map make 8; four
    // bots bring it to 12.
    Choices choices = {
        .dedicated = true, .frag_limit = "1", .time_limit = "2", .client_limit = "8", .bots = {"a", "b", "c", "d"}};
    EXPECT_THAT(Game(choices), ElementsAre("warning: You exceeded the maximum number of commandline parameters !\r"
                                           "Ruvok II allows only 11 commandline parameters simultaniously.\r"
                                           "Remove some bots to decrease the number of parameters.\r"
                                           "You can always add more bots ingame, with the SV ADDBOT command."));
    // This must come before the next launch, which does write the file.
    EXPECT_FALSE(BatchWritten());

    // Three bots make exactly 11, which is still allowed.
    choices.bots.pop_back();
    EXPECT_THAT(Game(choices), ElementsAre(RUN_BATCH));
}

TEST_F(Launch, RefusesBotsInCooperativePlay) {
    EXPECT_THAT(Game({.mode = GameMode::COOPERATIVE, .bots = {BOT}}),
                ElementsAre("warning: Bots are not allowed in cooperative-mode !\r"
                            "Remove the bots from the bot-display."));
    EXPECT_FALSE(BatchWritten());
    // The mode alone is no obstacle; only its combination with bots is.
    EXPECT_THAT(Game({.mode = GameMode::COOPERATIVE}), ElementsAre(RUN_BATCH));
}

TEST_F(Launch, AsksAboutBotsInCaptureTheFlag) {
    const Choices choices = {.mode = GameMode::CAPTURE_THE_FLAG, .bots = {BOT}};
    const char* question =
        "question: It is highly unrecommended to use bots in a CTF match !\r"
        "The bot A.I. is insufficient and the game might become unstable.\rProceed anyway?";

    desktop.answer = false;
    // After a "no" the question is the only event: nothing is written and nothing is run.
    EXPECT_THAT(Game(choices), ElementsAre(question));
    EXPECT_FALSE(BatchWritten());
    // Without bots there is no question, so the reply that is still "no" does not matter.
    EXPECT_THAT(Game({.mode = GameMode::CAPTURE_THE_FLAG}), ElementsAre(RUN_BATCH));

    desktop.answer = true;
    EXPECT_THAT(Game(choices), ElementsAre(question, RUN_BATCH));
}

TEST_F(Launch, NamesTheFieldThatHoldsACommand) {
    EXPECT_THAT(Game({.map = "dyxdm1 & calc"}), ElementsAre(StartsWith("warning: The map name \"dyxdm1 & calc\"")));
    // The first bot line is fine, and the warning must quote the second.
    EXPECT_THAT(Game({.bots = {BOT, "Al +quit"}}), ElementsAre(StartsWith("warning: The bot line \"Al +quit\"")));
    EXPECT_FALSE(BatchWritten());
}

TEST_F(Launch, RunsNothingWhenTheBatchFileCannotBeWritten) {
    // A folder of that name makes opening the file fail.
    std::filesystem::create_directory("launch.bat");
    EXPECT_THAT(Game({}), ElementsAre("error: Could not write launch.bat !"));

    // A full disk shows only when the file is closed.
    std::filesystem::remove("launch.bat");
    // Opening this device works and writing to it fails for want of space, so a check of the
    // opening alone would miss it.
    std::filesystem::create_symlink("/dev/full", "launch.bat");
    EXPECT_THAT(Game({}), ElementsAre("error: Could not write launch.bat !"));
}

TEST_F(Launch, ReportsAShellThatFails) {
    desktop.shell_works = false;
    EXPECT_THAT(Game({}), ElementsAre(RUN_BATCH, "error: Could not run launch.bat !"));
    // The story starts the game directly, without a batch file, so the message names the program
    // instead.
    EXPECT_THAT(Story({}), ElementsAre(StartsWith("run ruvok2.exe"), "error: Could not run ruvok2.exe !"));
}

TEST_F(Launch, StoryTakesOnlyTheSkillAndCooperativePlay) {
    // The map here would be refused in a normal launch. The story ignores it and uses its own, so
    // there is not even a warning.
    EXPECT_THAT(Story({.forced_class = ForcedClass::AXE, .dedicated = true, .frag_limit = "5", .map = "a&b"}),
                ElementsAre("run ruvok2.exe [+set game dyx +set skill 1  +map dyx0] in ../"));
    // The bots are dropped as well, and the warning about them in cooperative play does not
    // appear.
    EXPECT_THAT(Story({.mode = GameMode::COOPERATIVE, .skill = Skill::VERY_HARD, .bots = {BOT}}),
                ElementsAre("run ruvok2.exe [+set game dyx +set coop 1 +set skill 3  +map dyx0] in ../"));
    EXPECT_FALSE(BatchWritten());
}

}  // namespace
}  // namespace launcher
