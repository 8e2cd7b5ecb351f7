/*
 * Decides who may play or watch and carries out the change. The wish is in pers.spectator and the
 * role in force in resp.spectator; GrantOtherRole makes the two agree again, either by granting
 * the wish or by taking it back. After a grant, spectator_respawn spawns the client anew in his
 * role.
 */
#include "player/p_spectator.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_info.h"
#include "generations/g_dyxclass.h"
#include "generations/p_dyxcam.h"
#include "player/p_death.h"
#include "player/p_spawn.h"

namespace {

bool Unlocks(const cvar_t* lock, std::string_view attempt) {
    // Without a password set, anyone gets in. Otherwise the match is exact, case included.
    return !IsPasswordSet(lock) || attempt == lock->string;
}

// Null when the wish can be granted.
const char* RoleRefusal(const edict_t* ent) {
    const client_persistant_t& pers = ent->client->pers;
    if (!pers.spectator) {
        return KnowsPlayerPassword(pers.userinfo) ? nullptr : "Password incorrect.\n";
    }
    if (!KnowsSpectatorPassword(pers.userinfo)) {
        return "Spectator password incorrect.\n";
    }
    return AreSidelinesFull(ent) ? "Server spectator limit is full." : nullptr;
}

}  // namespace

bool WantsToWatch(std::string_view userinfo) {
    // One key carries both the wish and the password: "0" or nothing means playing, and any other
    // text means watching and is tried as the password.
    const info_text_t wish = Info_ValueForKey(userinfo, "spectator");
    return IsDeathmatch() && !wish.empty() && wish.view() != "0";
}

bool KnowsPlayerPassword(std::string_view userinfo) {
    return Unlocks(password, Info_ValueForKey(userinfo, "password"));
}

bool KnowsSpectatorPassword(std::string_view userinfo) {
    return Unlocks(spectator_password, Info_ValueForKey(userinfo, "spectator"));
}

bool AreSidelinesFull(const edict_t* newcomer) {
    int spectators = 0;
    for (const edict_t* player : ClientsInUse()) {
        spectators += player != newcomer && player->client->pers.spectator;
    }
    // With a limit of 4, three others leave a seat and four do not. A limit of 0 turns everyone
    // away.
    return static_cast<float>(spectators) >= maxspectators->value;
}

bool GrantOtherRole(edict_t* ent) {
    gclient_t* client = ent->client;
    const char* refusal = RoleRefusal(ent);
    if (!refusal) {
        client->resp.spectator = client->pers.spectator;
        return true;
    }

    safe_cprintf(ent, PRINTLVL_HIGH, "%s", refusal);
    client->pers.spectator = client->resp.spectator;
    // Both the stored userinfo and the client's own setting are put back, or the refused wish
    // would be read from them again.
    Info_SetValueForKey(client->pers.userinfo, "spectator", client->pers.spectator ? "1" : "0");
    stuffcmd(ent, client->pers.spectator ? "spectator 1\n" : "spectator 0\n");
    return false;
}

void spectator_respawn(edict_t* ent) {
    gclient_t* client = ent->client;
    if (client->pers.spectator && client->oldplayer) {
        ChasecamRemove(ent);
    }
    if (!GrantOtherRole(ent)) {
        return;
    }

    // The spawn keeps resp, so the old score would otherwise follow him into the new role.
    client->pers.score = client->resp.score = 0;
    if (!client->chasetoggle && ClassOf(ent) > NO_CLASS) {
        ent->svflags &= ~SVFLAG_NOT_SENT;
    }
    // Done before the spawn, while he still has his old place and belongings.
    DropFlagAndTech(ent);
    PutClientInServer(ent);
    client->respawn_time = level.time;

    if (client->resp.spectator) {
        safe_bprintf(PRINTLVL_HIGH, "%s has moved to the sidelines\n", client->pers.netname);
        return;
    }
    SendMuzzleFlash(ent, PLAYERFLASH_LOGIN);
    // Has to follow the spawn, which wipes the movement state.
    HoldAfterSpawn(client);
    safe_bprintf(PRINTLVL_HIGH, "%s joined the game\n", client->pers.netname);
}
