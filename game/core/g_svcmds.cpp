/*
 * Runs the word after "sv" as a command. ServerCommand looks up argument 1 in a table and calls
 * the handler of the first row that matches, or reports the name as unknown. Handlers get no
 * parameters, so those that need words read them from argument 2 on.
 */
#include "core/g_svcmds.h"

#include <string_view>

#include "bots/bot_debug.h"
#include "bots/bot_nodefile.h"
#include "bots/bot_roster.h"
#include "core/g_ipfilter.h"
#include "core/g_print.h"
#include "core/q_text.h"
#include "generations/g_dyx.h"
#include "generations/g_dyxmaps.h"

namespace {

void SVCmd_Test_f() {
    safe_cprintf(nullptr, PRINTLVL_HIGH, "Svcmd_Test_f()\n");
}

void SVCmd_BotDebug_f() {
    // Any word but exactly "on" turns debugging off, "ON" included, though command names ignore
    // case.
    debug_mode = std::string_view(gi.argv(2)) == "on";
    safe_bprintf(PRINTLVL_MEDIUM, debug_mode ? "BOT: Debug Mode On\n" : "BOT: Debug Mode Off\n");
}

void SVCmd_AddBot_f() {
    // The last word goes first: "sv addbot a b c" calls BotSpawn_SpawnBot(c, a, b).
    BotSpawn_SpawnBot(gi.argv(4), gi.argv(2), gi.argv(3));
}

void SVCmd_RemoveBot_f() {
    BotSpawn_RemoveBot(gi.argv(2));
}

void SVCmd_ListTest_f() {
    GenMapListAlive();
}

void SVCmd_CurMap_f() {
    gi.dprintf("Current MAP name: %s\n", FindCurrentMap());
}

void SVCmd_NextMap_f() {
    gi.dprintf("Next MAP name : %s\n", GenNextMap());
}

void SVCmd_TeamScore_f() {
    gi.dprintf("Team1 :%d\nTeam2 :%d\nTeam3 :%d\nTeam4 :%d\n", gengame.team1, gengame.team2, gengame.team3,
               gengame.team4);
}

struct server_command_t {
    const char* name;
    void (*run)();
};

// A new command needs only a row here. Names must differ by more than case, since a later
// duplicate would never be reached.
constexpr server_command_t SERVER_COMMANDS[] = {
    {"test", SVCmd_Test_f},       {"addip", SVCmd_AddIP_f},         {"removeip", SVCmd_RemoveIP_f},
    {"listip", SVCmd_ListIP_f},   {"writeip", SVCmd_WriteIP_f},     {"botdebug", SVCmd_BotDebug_f},
    {"addbot", SVCmd_AddBot_f},   {"removebot", SVCmd_RemoveBot_f}, {"savenodes", BotNode_SaveNodes},
    {"maplist", PrintMapList},    {"listest", SVCmd_ListTest_f},    {"curmap", SVCmd_CurMap_f},
    {"nextmap", SVCmd_NextMap_f}, {"teamscore", SVCmd_TeamScore_f},
};

}  // namespace

void ServerCommand() {
    for (const server_command_t& command : SERVER_COMMANDS) {
        if (EqualsNoCase(gi.argv(1), command.name)) {
            command.run();
            return;
        }
    }
    safe_cprintf(nullptr, PRINTLVL_HIGH, "Unknown server command \"%s\"\n", gi.argv(1));
}
