/*
 * Composes the scoreboards of the team modes as layout strings. The three public functions differ
 * only in the board_t that they hand to DrawBoard. It ranks the players into panels and draws the
 * headers, then the rows, the watchers and the lines that count missing players. Room is limited,
 * so a player's row goes in only if it fits, and each panel remembers its last shown row to place
 * what comes below.
 */
#include "generations/g_dyxscore.h"

#include <algorithm>
#include <span>

#include "core/g_utils.h"
#include "generations/g_dyx.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxctf.h"
#include "player/p_ranking.h"

namespace {

constexpr int MOST_ROWS = 16;
constexpr int ROW_HEIGHT = 8;
constexpr int COLUMN_WIDTH = 160;
constexpr int PANEL_HEIGHT = 100;
constexpr int FIRST_ROW_Y = 42;
// With no more than this many characters left below the board's limit, the watchers are left out,
// heading included.
constexpr size_t ROOM_FOR_WATCHERS = 50;

// A team's part of the board. The panels stand two abreast.
struct panel_t {
    int x, y;
    int score;
    ranking_t players;
    // An index, not a count.
    int last_shown = 0;

    // Row 3 of a panel at y 100 stands at 100 + 42 + 3 * 8 = 166.
    int RowY(int row) const { return y + FIRST_ROW_Y + row * ROW_HEIGHT; }
};

// What the three boards differ in. Teams count from 1.
struct board_t {
    int team_count;
    size_t size_limit;  // for the rows; the lines that count the missing ones go beyond it
    // A result outside 1 to team_count keeps the player out of every panel.
    int (*team_of)(const edict_t* player);
    bool (*is_waiting)(const edict_t* player);  // asked of one who is not solid, to list him with the watchers
    void (*draw_header)(layout_t& layout, int team, const panel_t& panel);
    bool marks_carriers;
};

// The score is padded on the left and the number of players on the right, so that the slash keeps
// its column.
void DrawTally(layout_t& layout, const panel_t& panel) {
    layout.Appendf("xv %d yv %d string \"%4d/%-3d\" ", panel.x + 40, panel.y + 28, panel.score, panel.players.size());
}

// The team's number completes the picture's name: ctfsb and team 2 give ctfsb2.
void DrawPictureAndTally(layout_t& layout, const char* picture, int team, const panel_t& panel) {
    layout.Appendf("xv %d yv %d picn %s%d ", panel.x + 8, panel.y + 8, picture, team);
    DrawTally(layout, panel);
}

// The picture is a status value here, so that it can blink.
void DrawCtfHeader(layout_t& layout, int team, const panel_t& panel) {
    const bool is_red = team == CTF_TEAM1;
    const int picture = is_red ? HUDSTAT_CTF_TEAM1_HEADER : HUDSTAT_CTF_TEAM2_HEADER;
    // The client draws what stands between if and endif only while that status value is not zero.
    // pic takes the same index and draws the picture that the value names.
    layout.Appendf("if %d xv %d yv 8 pic %d endif ", picture, panel.x + 8, picture);
    DrawTally(layout, panel);
    // The captures are a status value as well, drawn two digits wide.
    layout.Appendf("xv %d yv 12 num 2 %d ", is_red ? 98 : 256,
                   is_red ? HUDSTAT_CTF_TEAM1_CAPS : HUDSTAT_CTF_TEAM2_CAPS);
}

int SideOf(const edict_t* player) {
    return player->client->resp.team;
}

bool IsAlive(const edict_t* player) {
    return player->client->pers.health > 0;
}

// During the intermission, players without a team are listed whether alive or dead; before it,
// only the living.
constexpr board_t CTF_BOARD = {
    .team_count = 2,
    .size_limit = 1000,
    .team_of = SideOf,
    .is_waiting =
        [](const edict_t* p) { return SideOf(p) == CTF_NOTEAM && (level.intermissiontime != 0 || IsAlive(p)); },
    .draw_header = DrawCtfHeader,
    .marks_carriers = true,
};

constexpr board_t RED_BLUE_BOARD = {
    .team_count = 2,
    .size_limit = 1000,
    .team_of = SideOf,
    .is_waiting = [](const edict_t* p) { return SideOf(p) == CTF_NOTEAM && IsAlive(p); },
    .draw_header = [](layout_t& out, int team,
                      const panel_t& panel) { DrawPictureAndTally(out, "ctfsb", team, panel); },
};

// Classes serve as teams here, so the numbers that ClassOf gives must match the panels 1 to 4.
// During the intermission nobody counts as waiting, which leaves the spectators as the only
// watchers.
constexpr board_t CLASS_BOARD = {
    .team_count = 4,
    .size_limit = 1024,
    .team_of = [](const edict_t* p) -> int { return ClassOf(p); },
    .is_waiting = [](const edict_t* p) { return level.intermissiontime == 0 && IsAlive(p); },
    .draw_header = [](layout_t& out, int team,
                      const panel_t& panel) { DrawPictureAndTally(out, "ctfulk", team, panel); },
};

// False when it does not fit.
bool DrawPlayer(layout_t& layout, const board_t& board, const edict_t* player, int x, int y, team_t carried_flag) {
    constexpr int WORST_PING = 999;
    // Built apart from the layout, so that the row and its flag picture are added together or not
    // at all.
    text_t<128> row;
    row.Appendf("ctf %d %d %d %d %d ", x, y, PlayerNumberOf(player), player->client->resp.score,
                std::min(player->client->ping, WORST_PING));
    if (carried_flag != CTF_NOTEAM) {
        row.Appendf("xv %d yv %d picn sbfctf%d ", x + 56, y, carried_flag);
    }
    return layout.TryAppend(row, board.size_limit - 1);
}

// Asks only about the other team's flag.
team_t EnemyFlagOn(const edict_t* player) {
    const team_t enemy = CTFOtherTeam(player->client->resp.team);
    return CTFCarriesFlag(player, enemy) ? enemy : CTF_NOTEAM;
}

// Row by row across the teams, so that they share the room fairly.
void DrawRows(layout_t& layout, const board_t& board, std::span<panel_t> panels) {
    for (int row = 0; row < MOST_ROWS; row++) {
        for (panel_t& panel : panels) {
            // A panel with fewer players has nothing more to draw, while the others go on.
            const edict_t* player = row < panel.players.size() ? panel.players[row] : nullptr;
            if (player && DrawPlayer(layout, board, player, panel.x, panel.RowY(row),
                                     board.marks_carriers ? EnemyFlagOn(player) : CTF_NOTEAM)) {
                panel.last_shown = row;
            }
        }
    }
}

void DrawWatchers(layout_t& layout, const board_t& board, int y) {
    int count = 0;
    for (const edict_t* player : ClientsInUse()) {
        // Two kinds are listed: spectators, and players who are not solid and whom the board
        // regards as waiting.
        if (!player->client->resp.spectator && !(player->solid == SOLID_NOT && board.is_waiting(player))) {
            continue;
        }
        // The heading comes with the first watcher, so an empty list has none.
        if (count == 0) {
            layout.Appendf("xv 0 yv %d string2 \"Spectators\" ", y);
        }
        // Watchers stand two abreast: the first two at x 0 and 160, one row below the heading, and
        // the third at x 0 one row further down.
        DrawPlayer(layout, board, player, count % 2 * COLUMN_WIDTH, y + (1 + count / 2) * ROW_HEIGHT, CTF_NOTEAM);
        count++;
    }
}

layout_t DrawBoard(const board_t& board) {
    panel_t all_panels[] = {
        {.x = 0, .y = 0, .score = gengame.team1},
        {.x = COLUMN_WIDTH, .y = 0, .score = gengame.team2},
        {.x = 0, .y = PANEL_HEIGHT, .score = gengame.team3},
        {.x = COLUMN_WIDTH, .y = PANEL_HEIGHT, .score = gengame.team4},
    };
    // A board with two teams uses the upper pair of panels only.
    const std::span<panel_t> panels(all_panels, board.team_count);

    layout_t layout;
    // The headers go in before any row, so that the rows can fill only the room that is left.
    for (int team = 1; team <= board.team_count; team++) {
        panel_t& panel = panels[team - 1];
        panel.players = RankPlayers(
            [&](const edict_t* player) { return !player->client->resp.spectator && board.team_of(player) == team; });
        board.draw_header(layout, team, panel);
    }
    DrawRows(layout, board, panels);

    if (layout.size() + ROOM_FOR_WATCHERS < board.size_limit) {
        // The last two panels are the lowest pair, whether there are two teams or four. A board
        // therefore needs at least two.
        const std::span lowest = panels.last<2>();
        // Goes by the longer of the two columns and skips a row for the line that counts missing
        // players. If the last shown row is 5, that line takes row 6 and the heading row 7.
        DrawWatchers(layout, board, lowest[0].RowY(std::max(lowest[0].last_shown, lowest[1].last_shown) + 2));
    }
    for (const panel_t& panel : panels) {
        // With 18 players and 15 as the last index shown, 18 - 15 - 1 = 2 are missing. An empty
        // panel gives -1 and so no line.
        if (const int missing = panel.players.size() - panel.last_shown - 1; missing > 0) {
            layout.Appendf("xv %d yv %d string \"..and %d more\" ", panel.x + 8, panel.RowY(panel.last_shown + 1),
                           missing);
        }
    }
    return layout;
}

}  // namespace

layout_t CTFScoreboardMessage() {
    return DrawBoard(CTF_BOARD);
}

layout_t GenRBScoreboardMessage() {
    return DrawBoard(RED_BLUE_BOARD);
}

layout_t GenTeamScoreboard() {
    return DrawBoard(CLASS_BOARD);
}
