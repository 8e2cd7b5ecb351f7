/*
 * Types server commands at the console and checks their replies, whom the address filter lets in,
 * and how the ban list survives on disk. Filters build up in the running server, so the order of
 * commands within a test matters, and starting the server again clears them until the list file is
 * executed.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "bots/bot_debug.h"
#include "tests/support/game_test.h"

namespace {

using testing::HasSubstr;

class ServerCommands : public GameTest {
protected:
    // Disconnects an admitted player at once, so that repeated calls do not fill the server.
    bool Admits(const std::string& address) {
        edict_t* player = Connect("\\ip\\" + address);
        if (player) {
            Disconnect(player);
        }
        return player != nullptr;
    }
};

TEST_F(ServerCommands, AnswerOnTheConsole) {
    const struct {
        const char *command, *reply;
    } steps[] = {
        {"sv TEST", "Svcmd_Test_f()\n"},
        {"sv what", "Unknown server command \"what\"\n"},
        {"sv listest", ""},
        {"sv teamscore", "Team1 :0\nTeam2 :0\nTeam3 :0\nTeam4 :0\n"},
        {"sv addip", "Usage:  addip <ip-mask>\n"},
        {"sv addip 1x258", ""},
        {"sv addip 1.x1", "Bad filter address: x1\n"},
        {"sv listip", "Filter list:\n  1.  2.  0.  0\n255.255.255.255\n"},
        {"sv addip 9.9.9.9", ""},
        {"sv removeip", "Usage:  sv removeip <ip-mask>\n"},
        {"sv removeip 1.x", "Bad filter address: x\n"},
        {"sv removeip 1.3", "Didn't find 1.3.\n"},
        {"sv removeip 1.2.", "Removed.\n"},
        {"sv listip", "Filter list:\n  9.  9.  9.  9\n"},
    };
    Start(Deathmatch());
    for (const auto& step : steps) {
        EXPECT_EQ(Console(step.command), step.reply) << step.command;
    }
}

// The command word is taken in any case, but only the exact word switches debugging on.
TEST_F(ServerCommands, SwitchBotDebuggingByTheExactWord) {
    Start(Deathmatch());
    const edict_t* player = Join();
    Forget();
    Console("sv BotDebug on");
    EXPECT_EQ(TextTo(player), "BOT: Debug Mode On\n");
    EXPECT_TRUE(debug_mode);

    Forget();
    // The command is recognized, but ON is not the exact word, so debugging goes off rather than
    // staying as it was.
    Console("sv botdebug ON");
    EXPECT_EQ(TextTo(player), "BOT: Debug Mode Off\n");
    EXPECT_FALSE(debug_mode);
}

TEST_F(ServerCommands, TheFilterBansOrAloneAdmits) {
    Start(Deathmatch());
    Console("sv addip 10.0.0.1");
    EXPECT_FALSE(Admits("10.7.8.1:27901"));
    EXPECT_EQ(Refusal(), "Banned.");
    // The 1 after the colon is a port and must not be taken for the fourth part of the address.
    EXPECT_TRUE(Admits("10.7.8:1"));
    EXPECT_TRUE(Admits("loopback"));

    // Turns the list round: now only addresses that match a filter are admitted.
    Console("set filterban 0");
    EXPECT_TRUE(Admits("10.7.8.1"));
    EXPECT_FALSE(Admits("10.7.8.2"));
}

TEST_F(ServerCommands, TheFilterListHasAnEnd) {
    Start(Deathmatch());
    for (int i = 0; i < 1024; i++) {
        // Repeats are not merged, so the same address uses up one entry each time.
        ASSERT_EQ(Console("sv addip 1.2.3.4"), "");
    }
    EXPECT_EQ(Console("sv addip 5"), "IP filter list is full\n");
}

TEST_F(ServerCommands, ABanSurvivesARestartAndAFailedWrite) {
    Start(Deathmatch());
    Console("sv addip 192.168");
    EXPECT_EQ(Console("sv writeip"), "Writing dyx/listip.cfg.\n");

    Console("sv removeip 192.168");
    // Opening /dev/full succeeds but writing to it fails for lack of space, so the failure comes
    // only after the new file was begun.
    std::filesystem::create_symlink("/dev/full", "dyx/listip.cfg.new");
    EXPECT_THAT(Console("sv writeip"), HasSubstr("Couldn't write dyx/listip.cfg\n"));
    EXPECT_EQ(FileContents("dyx/listip.cfg"), "set filterban 1\nsv addip 192.168.0.0\n");

    Start(Deathmatch());
    EXPECT_TRUE(Admits("192.168.4.5"));
    Console("exec listip.cfg");
    EXPECT_FALSE(Admits("192.168.4.5"));

    // A file that cannot even be begun leaves the last one as it was.
    std::filesystem::remove("dyx/listip.cfg.new");
    std::filesystem::create_directory("dyx/listip.cfg.new");
    // The list in memory is now empty, so if the failed write did touch the file, the missing
    // addip line would show it.
    Console("sv removeip 192.168");
    EXPECT_THAT(Console("sv writeip"), HasSubstr("Couldn't open dyx/listip.cfg\n"));
    EXPECT_EQ(FileContents("dyx/listip.cfg"), "set filterban 1\nsv addip 192.168.0.0\n");
}

}  // namespace
