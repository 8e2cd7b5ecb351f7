/*
 * Builds score screens, the help screen and player lists as text and sends them to one player. The
 * screens are layout strings that place their parts by coordinates and go out through SendLayout,
 * while the lists are printed to the console. The commands flip flags in the client record, and
 * opening the scores or the help closes the other one and the inventory.
 */
#include "player/p_scoreboard.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "generations/g_dyxscore.h"
#include "player/p_ranking.h"

namespace {

constexpr int ROWS_PER_COLUMN = 6;
constexpr int SCOREBOARD_ROWS = 2 * ROWS_PER_COLUMN;
constexpr size_t SCOREBOARD_LENGTH = 1024;
// Ten frames make a second, which the seconds in Cmd_PlayerList_f rely on too.
constexpr int FRAMES_PER_MINUTE = 600;

using player_list_t = text_t<1400>;

int FramesPlayed(const gclient_t* client) {
    return level.framenum - client->resp.enterframe;
}

layout_t DeathmatchScoreboard(const edict_t* viewer, const edict_t* killer) {
    const ranking_t ranking = RankPlayers([](const edict_t* player) { return !player->client->resp.spectator; });

    layout_t layout;
    for (int row = 0; row < std::min(ranking.size(), SCOREBOARD_ROWS); row++) {
        const edict_t* player = ranking[row];
        const gclient_t* client = player->client;
        // The first six rows fill the left column and the next six the right. Row 7 lands at x 160
        // and y 64.
        const int x = row / ROWS_PER_COLUMN * 160;
        const int y = 32 + row % ROWS_PER_COLUMN * 32;
        gi.imageindex("i_fixme");

        // The viewer's own mark wins when he killed himself. A null killer matches nobody, since
        // the ranking holds real entities.
        const char* tag = player == viewer ? "tag1" : player == killer ? "tag2" : nullptr;
        if (tag && !layout.TryAppend(va("xv %i yv %i picn %s ", x + 32, y, tag), SCOREBOARD_LENGTH)) {
            break;
        }
        const auto entry = va("client %i %i %i %i %i %i ", x, y, PlayerNumberOf(player), client->resp.score,
                              client->ping, FramesPlayed(client) / FRAMES_PER_MINUTE);
        if (!layout.TryAppend(entry, SCOREBOARD_LENGTH)) {
            break;
        }
    }
    return layout;
}

layout_t DeathmatchScoreboardMessage(const edict_t* viewer, const edict_t* killer) {
    if (IsCtf()) {
        return CTFScoreboardMessage();
    }
    if (!IsTeamPlay()) {
        return DeathmatchScoreboard(viewer, killer);
    }
    return HasRedAndBlueTeams() ? GenRBScoreboardMessage() : GenTeamScoreboard();
}

const char* SkillName() {
    constexpr const char* NAMES[] = {"easy", "medium", "hard"};
    // Level 1 gives "medium". Level 3, like a negative one, falls outside the array and gives
    // "hard+".
    return SkillLevel() >= 0 && SkillLevel() < std::ssize(NAMES) ? NAMES[SkillLevel()] : "hard+";
}

// A layout is just large enough for this with every text and number at its longest.
void HelpComputer(edict_t* ent) {
    layout_t layout;
    layout.Appendf(
        "xv 32 yv 8 picn help "
        "xv 202 yv 12 string2 \"%s\" "
        "xv 0 yv 24 cstring2 \"%s\" "
        "xv 0 yv 54 cstring2 \"%s\" "
        "xv 0 yv 110 cstring2 \"%s\" "
        "xv 50 yv 164 string2 \" kills     goals    secrets\" "
        "xv 50 yv 172 string2 \"%3i/%3i     %i/%i       %i/%i\" ",
        SkillName(), level.level_name, game.helpmessage1, game.helpmessage2, level.killed_monsters,
        level.total_monsters, level.found_goals, level.total_goals, level.found_secrets, level.total_secrets);
    SendLayout(ent, layout.c_str(), true);
}

// False when the list is full, and has been closed with a line that says so.
bool AppendListLine(player_list_t& list, std::string_view line, size_t max_length) {
    if (list.TryAppend(line, max_length)) {
        return true;
    }
    // This line may go past max_length, so callers must pass a limit that leaves room for it. With
    // 1350 the list grows to 1362 characters at most, which still fits the 1400 of player_list_t.
    list.Append("And more...\n");
    return false;
}

// Insert puts lower keys first, so this plain count lists the lowest frags at the top. RankPlayers
// negates its key to get the best first.
int PlayerSort(const edict_t* player) {
    return player->client->ps.stats[HUDSTAT_FRAGS];
}

}  // namespace

void SendScoreboard(edict_t* ent, const edict_t* killer, bool reliable) {
    if (HasConnection(ent)) {
        SendLayout(ent, DeathmatchScoreboardMessage(ent, killer).c_str(), reliable);
    }
}

void Cmd_Score_f(edict_t* ent) {
    gclient_t* client = ent->client;
    // Cleared before the early return, so during an intermission or in single player the command
    // still closes the inventory and the help.
    client->showinventory = client->showhelp = false;
    if (level.intermissiontime != 0 || IsSinglePlayer()) {
        return;
    }
    client->showscores = !client->showscores;
    if (client->showscores) {
        SendScoreboard(ent, ent->enemy, true);
    }
}

void Cmd_Help_f(edict_t* ent) {
    if (IsDeathmatch()) {
        Cmd_Score_f(ent);
        return;
    }
    gclient_t* client = ent->client;
    client->showinventory = client->showscores = false;
    // Help that is already open closes only if the client's count of help changes matches the
    // game's. Otherwise it is sent again, so that a new message is not missed.
    client->showhelp = !client->showhelp || client->pers.game_helpchanged != game.helpchanged;
    if (client->showhelp) {
        client->pers.helpchanged = 0;
        HelpComputer(ent);
    }
}

void Cmd_Players_f(edict_t* ent) {
    // Those who are still loading the map count too.
    ranking_t connected;
    for (int slot = 1; slot <= game.maxclients; slot++) {
        if (g_edicts[slot].client->pers.connected) {
            connected.Insert(&g_edicts[slot], PlayerSort);
        }
    }

    player_list_t list;
    for (const edict_t* player : connected) {
        if (!AppendListLine(list, va("%3i %s\n", PlayerSort(player), player->client->pers.netname), 1180)) {
            break;
        }
    }
    // The total counts everyone connected, even those whom a full list left out.
    safe_cprintf(ent, PRINTLVL_HIGH, "%s\n%i players\n", list.c_str(), connected.size());
}

void Cmd_PlayerList_f(edict_t* ent) {
    player_list_t list;
    for (const edict_t* player : ClientsInUse()) {
        const gclient_t* client = player->client;
        const int frames = FramesPlayed(client);
        // 754 frames print as 01:15, since 754 / 600 is 1 and the remaining 154 frames are 15
        // whole seconds.
        const auto line =
            va("%02d:%02d %4d %3d %s%s\n", frames / FRAMES_PER_MINUTE, frames % FRAMES_PER_MINUTE / 10, client->ping,
               client->resp.score, client->pers.netname, client->resp.spectator ? " (spectator)" : "");
        if (!AppendListLine(list, line, 1350)) {
            break;
        }
    }
    safe_cprintf(ent, PRINTLVL_HIGH, "%s", list.c_str());
}
