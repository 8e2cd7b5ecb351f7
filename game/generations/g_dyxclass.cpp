/*
 * Holds a player outside the game until he has a class and, in red against blue, a team.
 * GenStartClient hides him and opens a menu; a choice by menu or command reaches GenClassPicked,
 * which stores it in player_next_class. A newcomer is then spawned by GenPutClientInGame once
 * HasChosen agrees, while a player who already has a class gets the new one at his next respawn.
 * Until then player_class and player_next_class can differ.
 */
#include "generations/g_dyxclass.h"

#include <algorithm>
#include <span>

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxmenus.h"
#include "player/p_spawn.h"

namespace {

constexpr player_class_t PLAYABLE_CLASSES[] = {CLASS_BRIK, CLASS_HASK, CLASS_ZW, CLASS_ZV};

struct class_names_t {
    const char* name;
    const char* command_word;
};

// Rows stand in the order of the class numbers. The first has a null command word, so Gen_Class_f
// walks PLAYABLE_CLASSES, which leaves that row out.
constexpr class_names_t CLASS_NAMES[CLASS_ROWS] = {
    {"UNKNOWN"}, {"Divar", "divar"}, {"Zodiz", "zodiz"}, {"Axe", "axe"}, {"Sgt. Dovev", "dovev"},
};

// A tie is left to chance, among all four.
player_class_t RarestClass(const gclient_t* newcomer) {
    int players[CLASS_ROWS] = {};
    for (const edict_t* other : ClientsInUse()) {
        if (other->client != newcomer && IsPlayableClass(ClassOf(other))) {
            players[ClassOf(other)]++;
        }
    }
    // Dropping the row for no class makes index 0 CLASS_BRIK, in step with PLAYABLE_CLASSES.
    // Counts of 2, 1, 3, 3 give index 1, CLASS_HASK; counts of 2, 1, 1, 3 tie and go to chance.
    const std::span counts = std::span(players).subspan(CLASS_BRIK);
    const auto fewest = std::min_element(counts.begin(), counts.end());
    if (std::count(counts.begin(), counts.end(), *fewest) > 1) {
        return GetRandomClass();
    }
    return PLAYABLE_CLASSES[fewest - counts.begin()];
}

bool LacksTeam(const client_respawn_t& resp) {
    return HasRedAndBlueTeams() && resp.team <= CTF_NOTEAM;
}

bool HasChosen(const client_respawn_t& resp) {
    // Looks at the class to come, not the one now played, because the question is asked before the
    // spawn.
    return resp.player_next_class > NO_CLASS && !LacksTeam(resp);
}

void TakeFirstClass(edict_t* ent, player_class_t wish) {
    if (!IsDeathmatch()) {
        ent->flags &= ~ENTFLAG_NOTARGET;
    }
    ent->client->resp.player_next_class = wish;
    ent->client->resp.state = START_GEN;
    safe_bprintf(PRINTLVL_HIGH, "%s became %s.\n", ent->client->pers.netname, GenClassName(wish));
    GenPutClientInGame(ent);
}

void GenClassPicked(edict_t* ent, player_class_t wish) {
    client_respawn_t& resp = ent->client->resp;
    if (wish == resp.player_class) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Already on the %s class\n", GenClassName(wish));
        return;
    }

    resp.player_next_class = wish;
    if (LacksTeam(resp)) {
        // He is not in the game yet, so the class counts at once and only the team remains to be
        // picked.
        resp.player_class = wish;
        CTFOpenJoinMenu(ent);
    } else if (resp.player_class <= NO_CLASS) {
        TakeFirstClass(ent, wish);
    } else {
        safe_cprintf(ent, PRINTLVL_HIGH, "Class will be changed on Respawn\n");
    }
}

}  // namespace

const char* GenClassName(player_class_t player_class) {
    return ClassRow(CLASS_NAMES, player_class).name;
}

player_class_t GetRandomClass() {
    // A draw of 0.6 gives 2.4 and so index 2. The cap keeps the index in range should frandom()
    // return exactly 1.
    return PLAYABLE_CLASSES[std::min(Truncate(frandom() * 4), 3)];
}

void GenAssignClass(gclient_t* who) {
    client_respawn_t& resp = who->resp;
    resp.state = START_GEN;
    // The first rule that holds wins, so auto join overrides a forced class.
    if (HasDmFlag(DMFLAG_AUTO_JOIN)) {
        resp.player_next_class = RarestClass(who);
    } else if (HasDyxFlag(DYXFLAG_FORCE_AXE)) {
        resp.player_next_class = CLASS_ZW;
    } else if (HasDyxFlag(DYXFLAG_FORCE_ZODIZ)) {
        resp.player_next_class = CLASS_HASK;
    } else if (HasDyxFlag(DYXFLAG_FORCE_DIVAR)) {
        resp.player_next_class = CLASS_BRIK;
    } else {
        resp.player_class = NO_CLASS;
    }
}

void Gen_Class_f(edict_t* ent) {
    const char* word = gi.args();
    if (!*word) {
        safe_cprintf(ent, PRINTLVL_HIGH, "You are on the %s class\n", GenClassName(ClassOf(ent)));
        return;
    }
    if (HasDyxFlag(DYXFLAG_FORCED_CLASS_ANY)) {
        safe_cprintf(ent, PRINTLVL_HIGH, "This Server doesnt allow class changing\n");
        return;
    }
    if (EqualsNoCase(word, "random")) {
        // Set only afterwards, so that a first spawn does not draw again over the class just announced.
        GenClassPicked(ent, GetRandomClass());
        ent->client->random_class = true;
        return;
    }
    for (const player_class_t player_class : PLAYABLE_CLASSES) {
        if (EqualsNoCase(word, CLASS_NAMES[player_class].command_word)) {
            // Cleared before the pick, which may spawn the player at once; a random draw at that
            // spawn would replace the class he named.
            ent->client->random_class = false;
            GenClassPicked(ent, player_class);
            return;
        }
    }
    safe_cprintf(ent, PRINTLVL_HIGH, "Unknown class %s\n", word);
}

void GenJoinClass(edict_t* ent, player_class_t wish) {
    if (wish == ClassOf(ent)) {
        safe_cprintf(ent, PRINTLVL_HIGH, "You are already on the %s class.\n", GenClassName(wish));
        return;
    }
    GenClassPicked(ent, wish);
}

bool GenStartClient(edict_t* ent) {
    gclient_t* client = ent->client;
    if (HasChosen(client->resp) || (IsDeathmatch() && HasDmFlag(DMFLAG_AUTO_JOIN))) {
        return false;
    }

    // While he chooses he can fly about, but he is neither sent to clients nor solid.
    ent->movetype = MOVETYPE_NOCLIP;
    ent->svflags |= SVFLAG_NOT_SENT;
    ent->solid = SOLID_NOT;
    client->resp.player_class = NO_CLASS;
    client->resp.team = CTF_NOTEAM;
    client->ps.gunindex = 0;
    if (!IsDeathmatch()) {
        ent->flags |= ENTFLAG_NOTARGET;
    }
    gi.linkentity(ent);

    if (IsDeathmatch() && HasRedAndBlueTeams()) {
        GenOpenJoinClassMenu(ent);
    } else {
        GenOpenJoinMenu(ent);
    }
    return true;
}

void GenPutClientInGame(edict_t* ent) {
    // Does nothing while a choice is missing, so it can be called after either one.
    if (!HasChosen(ent->client->resp)) {
        return;
    }
    ent->svflags &= ~SVFLAG_NOT_SENT;
    PutClientInServer(ent);
    FinishRespawn(ent);
}

bool IsInGame(const edict_t* ent) {
    const client_respawn_t& resp = ent->client->resp;
    return !resp.spectator && resp.player_class > NO_CLASS && !LacksTeam(resp);
}
