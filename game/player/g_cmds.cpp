/*
 * Receives what clients type and runs the function that belongs to the first word. ClientCommand
 * finds the entry in COMMANDS, then applies the rules of its kind: whether it may run during an
 * intermission and whether it needs cheats. A word that is not in the table is spoken as chat. The
 * remaining functions are small commands that act on menus, panels or the player's own life.
 */
#include "player/g_cmds.h"

#include "bots/bot_cmds.h"
#include "core/g_cvars.h"
#include "core/name_index.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxctf.h"
#include "generations/g_dyxctfhud.h"
#include "generations/g_dyxcvar.h"
#include "generations/g_dyxgrapple.h"
#include "generations/g_dyxmenus.h"
#include "generations/p_dyxcam.h"
#include "generations/p_dyxclient.h"
#include "player/g_chat.h"
#include "player/g_cheats.h"
#include "player/g_combat.h"
#include "player/g_inventory.h"
#include "player/g_vote.h"
#include "player/menu.h"
#include "player/p_anim.h"
#include "player/p_death.h"
#include "player/p_scoreboard.h"

namespace {

// Seconds a player must have lived since respawn_time before "kill" works.
constexpr float SHORTEST_LIFE = 5;

void Cmd_DYXmenu_f(edict_t* ent) {
    // Score and help give way to the menu. A second call finds the menu open and closes it.
    ent->client->showscores = ent->client->showhelp = false;
    if (ent->client->showmenu) {
        CloseCurMoMenu(ent);
    } else if (HasRedAndBlueTeams()) {
        GenOpenJoinClassMenu(ent);
    } else {
        GenOpenJoinMenu(ent);
    }
}

void Cmd_InvenOrMenu_f(edict_t* ent) {
    if (IsOn(allow_inven)) {
        Cmd_Inven_f(ent);
    } else {
        Cmd_DYXmenu_f(ent);
    }
}

void Cmd_PutAway_f(edict_t* ent) {
    gclient_t* client = ent->client;
    client->showscores = client->showhelp = client->showinventory = false;
    if (client->showmenu) {
        // An open menu is sent the back key instead of being closed from here.
        UseMenu(ent, MENUKEY_BACK);
    }
}

// Calls player_die directly instead of T_Damage, so neither armour nor invulnerability can prevent
// it. That is also why health and meansOfDeath, which T_Damage would have set, are set by hand.
void Cmd_Kill_f(edict_t* ent) {
    if (!IsInGame(ent) || level.time - ent->client->respawn_time < SHORTEST_LIFE) {
        return;
    }
    ent->flags &= ~ENTFLAG_GODMODE;
    ent->health = 0;
    meansOfDeath = DEATH_SUICIDE;
    player_die(ent, ent, ent, 100000, vec3_origin);
}

void Cmd_ShowOrigin_f(edict_t* ent) {
    gi.dprintf("X :%f\nY :%f\nZ :%f\n", ent->s.origin.x, ent->s.origin.y, ent->s.origin.z);
}

// COMMAND_ORDINARY must stay the first, with the value 0, because table entries that leave out the
// kind get that value.
enum commandkind_t { COMMAND_ORDINARY, COMMAND_ANY_TIME, COMMAND_CHEAT };

struct command_t {
    const char* name;
    void (*run)(edict_t* ent);
    commandkind_t kind;
};

// Two names may share a function, as "say_team" and "steam" do. The lambdas capture nothing, so
// they convert to plain function pointers while supplying the extra argument.
constexpr command_t COMMANDS[] = {
    {"players", Cmd_Players_f, COMMAND_ANY_TIME},
    {"say", Cmd_Say_f, COMMAND_ANY_TIME},
    {"say_team", Cmd_SayTeam_f, COMMAND_ANY_TIME},
    {"steam", Cmd_SayTeam_f, COMMAND_ANY_TIME},
    {"score", Cmd_Score_f, COMMAND_ANY_TIME},
    {"help", Cmd_Help_f, COMMAND_ANY_TIME},
    {"give", Cmd_Give_f, COMMAND_CHEAT},
    {"god", Cmd_God_f, COMMAND_CHEAT},
    {"notarget", Cmd_Notarget_f, COMMAND_CHEAT},
    {"noclip", Cmd_Noclip_f, COMMAND_CHEAT},
    {"use", Cmd_Use_f},
    {"drop", Cmd_Drop_f},
    {"inven", Cmd_InvenOrMenu_f},
    {"dyxmenu", Cmd_DYXmenu_f},
    {"invnext", [](edict_t* ent) { SelectNextItem(ent, ITEMFLAG_ANY_KIND); }},
    {"invprev", [](edict_t* ent) { SelectPrevItem(ent, ITEMFLAG_ANY_KIND); }},
    {"invnextw", [](edict_t* ent) { SelectNextItem(ent, ITEMFLAG_WEAPON); }},
    {"invprevw", [](edict_t* ent) { SelectPrevItem(ent, ITEMFLAG_WEAPON); }},
    {"invnextp", [](edict_t* ent) { SelectNextItem(ent, ITEMFLAG_POWERUP); }},
    {"invprevp", [](edict_t* ent) { SelectPrevItem(ent, ITEMFLAG_POWERUP); }},
    {"invuse", Cmd_InvUse_f},
    {"invdrop", Cmd_InvDrop_f},
    {"weapprev", Cmd_WeapPrev_f},
    {"weapnext", Cmd_WeapNext_f},
    {"weaplast", Cmd_WeapLast_f},
    {"kill", Cmd_Kill_f},
    {"putaway", Cmd_PutAway_f},
    {"wave", Cmd_Wave_f},
    {"playerlist", Cmd_PlayerList_f},
    {"team", CTFTeam_f},
    {"class", Gen_Class_f},
    {"buse", OldDudesUseState},
    {"hook", Offhand_Grapple_Fire},
    {"unhook", Offhand_Grapple_Drop},
    {"id", CTFID_f},
    {"warp", Cmd_Warp_f},
    {"yes", [](edict_t* ent) { Cmd_Vote_f(ent, true); }},
    {"no", [](edict_t* ent) { Cmd_Vote_f(ent, false); }},
    {"chasecam", Cmd_Chasecam_Toggle},
    {"showorg", Cmd_ShowOrigin_f},
};

const command_t& FindCommand(std::string_view word) {
    // Built on the first call and kept, so later lookups reuse it.
    static const name_index_t index(COMMANDS, &command_t::name);
    // The fallback has the ordinary kind. During an intermission an unknown word is therefore
    // dropped, although "say" still works.
    static constexpr command_t CHAT = {.run = SayCommandLine};
    const command_t* command = index.Find(word);
    return command ? *command : CHAT;
}

}  // namespace

void ClientCommand(edict_t* ent) {
    // A client who is still loading the map has no body for a command to act on.
    if (!ent->client || !ent->inuse || BotCmd_Commands(ent)) {
        return;
    }
    const command_t& command = FindCommand(gi.argv(0));
    // Comes before the cheat test, so a cheat typed during an intermission is dropped without a
    // message.
    if (level.intermissiontime != 0 && command.kind != COMMAND_ANY_TIME) {
        return;
    }
    // AreCheatsAllowed prints a refusal, so it must be asked for cheats alone; the order of the
    // two tests sees to that.
    if (command.kind != COMMAND_CHEAT || AreCheatsAllowed(ent)) {
        command.run(ent);
    }
}
