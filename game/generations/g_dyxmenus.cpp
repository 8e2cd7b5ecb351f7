/*
 * Builds the menus for class, team, skill and camera, and carries out what is picked in them. The
 * functions that open a menu create it, add its lines and hand it to FinishMenu. Lines that can be
 * picked carry a callback, which gets the key, changes the client or a cvar, and returns whether
 * the menu closes. The player counts are taken while the menu is built, so they do not follow
 * later changes.
 */
#include "generations/g_dyxmenus.h"

#include <algorithm>
#include <initializer_list>

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxctf.h"
#include "generations/p_dyxcam.h"
#include "player/g_chase.h"
#include "player/menu.h"

namespace {

constexpr int COLOR_HELP = 1;
constexpr int COLOR_LINE = 4;

constexpr const char* SKILL_LABELS[] = {"Unknown Marine", "Joe Ruvokr", "Hask Machine", "King Llama"};
// The last valid index, here 3. It bounds both the display and the step to the next skill, so a
// new label extends the range by itself.
constexpr int HARDEST_SKILL = std::size(SKILL_LABELS) - 1;

// In capture the flag, a player who has a class but no team yet is not counted.
int PlayersOfClass(player_class_t player_class) {
    int count = 0;
    for (const edict_t* player : ClientsInUse()) {
        count += ClassOf(player) == player_class && (!IsCtf() || player->client->resp.team != CTF_NOTEAM);
    }
    return count;
}

int PlayersOfTeam(team_t team) {
    int count = 0;
    for (const edict_t* player : ClientsInUse()) {
        count += player->client->resp.team == team;
    }
    return count;
}

// The class is a template argument, so that each row of CLASS_LINES can hold a plain function
// pointer.
template <player_class_t Class>
menuresult_t ClassPicked(edict_t* ent, arena_link_t*, arena_link_t*, menukey_t key) {
    client_respawn_t& resp = ent->client->resp;
    // Any key on a class line ends the random choice, not just the one that joins.
    ent->client->random_class = false;
    if (key == MENUKEY_CHOOSE) {
        GenJoinClass(ent, Class);
    } else if (resp.player_next_class == Class) {
        // Another key takes back a change that is still waiting. If the player is Axe and is to
        // become Divar next, such a key on Divar's line makes Axe his next class again.
        resp.player_next_class = resp.player_class;
    }
    return MENU_CLOSE;
}

menuresult_t GenRandClass(edict_t* ent, arena_link_t*, arena_link_t*, menukey_t key) {
    if (key == MENUKEY_CHOOSE) {
        GenJoinClass(ent, GetRandomClass());
    }
    // Set for any key, though only the choosing key also joins at once.
    ent->client->random_class = true;
    return MENU_CLOSE;
}

// Works with any key. An onlooker toggles the chase of another player; one who plays needs health,
// a class and, in capture the flag, a team. For the rest the menu just closes.
menuresult_t GenCC(edict_t* ent, arena_link_t*, arena_link_t*, menukey_t) {
    const client_respawn_t& resp = ent->client->resp;
    if (IsOnlooker(ent)) {
        ToggleChase(ent);
    } else if (ent->health != 0 && resp.player_class > NO_CLASS && (!IsCtf() || resp.team > CTF_NOTEAM)) {
        Cmd_Chasecam_Toggle(ent);
    }
    return MENU_CLOSE;
}

// The cvar is latched: until the next map, every press asks for the same skill.
menuresult_t GenSetSkill(edict_t*, arena_link_t*, arena_link_t* line, menukey_t key) {
    // A level outside the labels is left as it is, so next is always a valid index. From 1 the
    // step goes to 2, and from 3 back to 0. The label shows the skill asked for, which may not be
    // in force yet.
    if (key == MENUKEY_CHOOSE && SkillLevel() >= 0 && SkillLevel() <= HARDEST_SKILL) {
        const int next = SkillLevel() == HARDEST_SKILL ? 0 : SkillLevel() + 1;
        gi.cvar_set("skill", va("%d", next).c_str());
        MenuItemOf(line).valuetext = SKILL_LABELS[next];
    }
    return MENU_KEEP;
}

// The team is stored before the player is put in the game, so that he enters as a member of it.
void CTFJoinTeam(edict_t* ent, team_t team) {
    ent->client->resp.team = team;
    ent->client->resp.state = START_GEN;
    safe_bprintf(PRINTLVL_HIGH, "%s joined the %s team.\n", ent->client->pers.netname, CTFTeamName(team));
    GenPutClientInGame(ent);
}

team_t OutnumberedTeam() {
    const int red = PlayersOfTeam(CTF_TEAM1);
    const int blue = PlayersOfTeam(CTF_TEAM2);
    // With 3 red and 2 blue players it gives CTF_TEAM2, the blue team. Equal teams are decided by
    // a random draw.
    return (red == blue ? frandom() > 0.5f : red < blue) ? CTF_TEAM1 : CTF_TEAM2;
}

menuresult_t TeamOutPicked(edict_t* ent, arena_link_t*, arena_link_t*, menukey_t key) {
    if (key == MENUKEY_CHOOSE) {
        CTFJoinTeam(ent, OutnumberedTeam());
    }
    return MENU_CLOSE;
}

template <team_t Team>
menuresult_t TeamPicked(edict_t* ent, arena_link_t*, arena_link_t*, menukey_t key) {
    if (key == MENUKEY_CHOOSE) {
        CTFJoinTeam(ent, Team);
    }
    return MENU_CLOSE;
}

// forced_by is the server flag that narrows the menu to this one line. DYXFLAG_NONE marks the
// class that has no such flag.
struct class_line_t {
    const char* text;
    player_class_t player_class;
    menu_select_fn* select;
    dyxflags_t forced_by;
};

constexpr class_line_t CLASS_LINES[] = {
    {"Divar      ", CLASS_BRIK, ClassPicked<CLASS_BRIK>, DYXFLAG_FORCE_DIVAR},
    {"Zodiz      ", CLASS_HASK, ClassPicked<CLASS_HASK>, DYXFLAG_FORCE_ZODIZ},
    {"Axe        ", CLASS_ZW, ClassPicked<CLASS_ZW>, DYXFLAG_FORCE_AXE},
    {"Sgt. Dovev ", CLASS_ZV, ClassPicked<CLASS_ZV>, DYXFLAG_NONE},
};

// Without a callback the line is plain text. value is the number that goes with the text, such as
// a count of players.
void AddLine(arena_link_t* menu, const char* text, menu_select_fn* select = nullptr, int value = MENU_NO_VALUE) {
    AddMenuItem(menu, text, nullptr, value, select, COLOR_LINE);
}

void AddBlankLine(arena_link_t* menu) {
    AddLine(menu, "");
}

void AddClassLine(arena_link_t* menu, const class_line_t& line) {
    AddLine(menu, line.text, line.select, PlayersOfClass(line.player_class));
}

// All classes, or only the one that the server forces.
void AddClassLines(arena_link_t* menu) {
    // Looks for a forced class before anything is added. If several flags are set, the first line
    // in the table wins, and neither the other classes nor the random choice are offered.
    for (const class_line_t& line : CLASS_LINES) {
        if (HasDyxFlag(line.forced_by)) {
            AddClassLine(menu, line);
            return;
        }
    }
    for (const class_line_t& line : CLASS_LINES) {
        AddClassLine(menu, line);
    }
    AddLine(menu, "Random     ", GenRandClass);
}

void AddCameraLine(arena_link_t* menu, const gclient_t* client) {
    // One callback serves both labels, because it toggles. The label shows the state at the time
    // the menu is built.
    AddLine(menu, client->chasetoggle || client->chase_target ? "Leave ChaseCam" : "ChaseCam", GenCC);
}

void AddKeyHelp(arena_link_t* menu, std::initializer_list<const char*> other_keys) {
    AddBlankLine(menu);
    AddMenuItem(menu, "Use [ and ] to move cursor", nullptr, MENU_NO_VALUE, nullptr, COLOR_HELP);
    for (const char* text : other_keys) {
        AddMenuItem(menu, text, nullptr, MENU_NO_VALUE, nullptr, COLOR_HELP);
    }
}

void AddVersion(arena_link_t* menu) {
    AddBlankLine(menu);
    AddLine(menu, "       Version 1.2");
}

const char* JoinMenuTitle() {
    if (IsSinglePlayer()) {
        return "DYX\nSingle Player";
    }
    // Single player has been ruled out above, so a game that is not deathmatch must be co-op.
    if (!IsDeathmatch()) {
        return "DYX\nCo-op play";
    }
    return IsTeamPlay() ? "DYX\nTeamplay" : "DYX\nDM";
}

}  // namespace

void GenOpenJoinMenu(edict_t* ent) {
    arena_link_t* menu = CreateGenMenu(JoinMenuTitle());
    AddBlankLine(menu);
    // Here a forced class removes the class lines altogether. GenOpenJoinClassMenu adds them in
    // any case, so there the player sees the one line that AddClassLines leaves.
    if (!HasDyxFlag(DYXFLAG_FORCED_CLASS_ANY)) {
        AddClassLines(menu);
        AddBlankLine(menu);
    }
    AddCameraLine(menu, ent->client);
    if (IsSinglePlayer()) {
        // The cvar may hold a value without a label, so the index is clamped: a level of 5 is
        // shown with the label of 3.
        const char* label = SKILL_LABELS[std::clamp(SkillLevel(), 0, HARDEST_SKILL)];
        AddMenuItem(menu, "Skill Level   ", label, MENU_NO_VALUE, GenSetSkill, COLOR_LINE);
    }
    AddKeyHelp(menu, {"ENTER to select,TAB To close"});
    AddVersion(menu);
    FinishMenu(ent, menu);
}

void GenOpenJoinClassMenu(edict_t* ent) {
    arena_link_t* menu = CreateGenMenu(IsCtf() ? "DYX\nCapture the Flag" : "DYX\nTeam Menu");
    AddBlankLine(menu);
    AddClassLines(menu);
    AddBlankLine(menu);
    AddCameraLine(menu, ent->client);
    AddKeyHelp(menu, {"Press ENTER to select", "Press TAB to close"});
    AddVersion(menu);
    FinishMenu(ent, menu);
}

void CTFOpenJoinMenu(edict_t* ent) {
    arena_link_t* menu = CreateGenMenu("DYX\nTeam Menu");
    AddBlankLine(menu);
    // Has no count of its own. The teams are counted again when the line is picked, so the choice
    // may differ from what the numbers below suggest.
    AddLine(menu, "Join Outnumbered Team", TeamOutPicked);
    AddLine(menu, "Join Red Team    ", TeamPicked<CTF_TEAM1>, PlayersOfTeam(CTF_TEAM1));
    AddLine(menu, "Join Blue Team   ", TeamPicked<CTF_TEAM2>, PlayersOfTeam(CTF_TEAM2));
    AddBlankLine(menu);
    AddKeyHelp(menu, {"Press ENTER to select", "Press TAB to Exit"});
    FinishMenu(ent, menu);
}
