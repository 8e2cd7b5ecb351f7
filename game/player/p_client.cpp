#include "player/p_client.h"

#include <algorithm>

#include "bots/bot_items.h"
#include "bots/bot_roster.h"
#include "core/g_cvars.h"
#include "core/g_ipfilter.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_info.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxskins.h"
#include "generations/g_dyxutil.h"
#include "player/g_chase.h"
#include "player/p_death.h"
#include "player/p_intermission.h"
#include "player/p_spawn.h"
#include "player/p_spectator.h"
#include "player/p_view.h"
#include "player/p_weapon.h"

namespace {

constexpr int WIDEST_FOV = 160;

// Null when the client may come in.
const char* ConnectionRefusal(const edict_t* ent, const char* userinfo) {
    if (SV_FilterPacket(Info_ValueForKey(userinfo, "ip"))) {
        return "Banned.";
    }
    if (!WantsToWatch(userinfo)) {
        return KnowsPlayerPassword(userinfo) ? nullptr : "Password required or incorrect.";
    }
    if (!KnowsSpectatorPassword(userinfo)) {
        return "Spectator password required or incorrect.";
    }
    return AreSidelinesFull(ent) ? "Server spectator limit is full." : nullptr;
}

void AttachClient(edict_t* ent) {
    ent->client = &game.clients[PlayerNumberOf(ent)];
}

// An autosave is made between two levels, so it holds a player's record but no body. He keeps his class too, because
// choosing one at the gate would cost him his kit.
bool IsAutosaved(const edict_t* ent) {
    return game.autosaved && !IsDeathmatch() && ent->client->pers.weapon && IsPlayableClass(ClassOf(ent));
}

// Nothing of the slot's last owner may stay.
void ResetNewClient(edict_t* ent) {
    gclient_t* client = ent->client;
    *client = {};
    client->resp.team = TEAM_UNSET;
    client->resp.player_class = client->resp.player_next_class = CLASS_UNSET;
    ent->flags = ENTFLAG_NONE;

    InitClientResp(client);
    InitClientPersistant(client);
    client->pers.levels = 0;
}

float FieldOfView(const char* userinfo) {
    const int wish = ParseInt(Info_ValueForKey(userinfo, "fov"));
    if (wish < 1 || (IsDeathmatch() && HasDmFlag(DMFLAG_FIXED_FOV))) {
        return DEFAULT_FOV;
    }
    return static_cast<float>(std::min(wish, WIDEST_FOV));
}

void PlayEntryEffect(edict_t* ent) {
    if (level.game == GENERATION_ULK2 || ClassOf(ent) == CLASS_HASK) {
        HaskTeleporterSplash(ent->s.origin, ent->s.angles);
    } else if (level.game == GENERATION_ULK3 || ClassOf(ent) == CLASS_ZW) {
        ent->s.event = EV_PLAYER_TELEPORT;
        PlaySound(ent, SNDCHAN_VOICE | SNDCHAN_NO_PHS_ADD,
                  IsDeathmatch() ? "ulk3world/teleport/r_tele1.wav" : "ulk3world/teleport.wav");
    } else {
        SendMuzzleFlash(ent, PLAYERFLASH_LOGIN);
    }
}

void AnnounceEntry(const edict_t* ent) {
    safe_bprintf(PRINTLVL_HIGH, "%s entered the game\n", ent->client->pers.netname);
}

void ClientBeginDeathmatch(edict_t* ent) {
    G_InitEdict(ent);

    // A new level must not be a way past the password of the other role.
    const qboolean admitted_to_watch = ent->client->resp.spectator;
    InitClientResp(ent->client);
    ent->client->resp.spectator = admitted_to_watch;

    BotItem_PlayerAdded(ent);
    PutClientInServer(ent);
    if (level.intermissiontime != 0) {
        MoveClientToIntermission(ent);
    } else {
        PlayEntryEffect(ent);
    }
    AnnounceEntry(ent);
    BotSpawn_PlayerEntered();
    ClientEndServerFrame(ent);
}

// The client starts afresh: his own angles are zero and he has the level's status bar.
void ResumeSavedClient(gclient_t* client) {
    for (int axis = 0; axis < 3; axis++) {
        client->ps.pmove.delta_angles[axis] = AngleToShort(client->ps.viewangles[axis]);
    }
    client->menu[0] = '\0';
}

}  // namespace

qboolean ClientConnect(edict_t* ent, char* userinfo) {
    if (const char* refusal = ConnectionRefusal(ent, userinfo)) {
        Info_SetValueForKey(userinfo, "rejmsg", refusal);
        return false;
    }
    BotSpawn_VacateSlot(ent);
    AdmitClient(ent, userinfo);
    return true;
}

void AdmitClient(edict_t* ent, char* userinfo) {
    AttachClient(ent);
    gclient_t* client = ent->client;
    if (!ent->inuse && !IsAutosaved(ent)) {
        ResetNewClient(ent);
    }
    client->resp.spectator = WantsToWatch(userinfo);  // the role whose password he has given
    ClientUserinfoChanged(ent, userinfo);

    if (game.maxclients > 1) {
        safe_bprintf(PRINTLVL_HIGH, "%s connected\n", client->pers.netname);
    }
    ent->svflags = SVFLAG_NONE;
    client->pers.connected = true;
}

void ClientUserinfoChanged(edict_t* ent, char* userinfo) {
    gclient_t* client = ent->client;
    if (!Info_Validate(userinfo)) {
        Com_sprintf(userinfo, MAX_INFO_STRING, "\\name\\badinfo\\skin\\%s", GenDefaultLooks(ClassOf(ent)));
    }

    CopyText(client->pers.netname, Info_ValueForKey(userinfo, "name"));
    client->pers.spectator = WantsToWatch(userinfo);
    GenAssignLooks(ent, userinfo);
    client->ps.fov = FieldOfView(userinfo);
    if (const info_text_t hand = Info_ValueForKey(userinfo, "hand"); !hand.empty()) {
        client->pers.hand = static_cast<handedness_t>(ParseInt(hand));
    }
    CopyText(client->pers.userinfo, userinfo);
    ShowGun(ent);
}

void ClientBegin(edict_t* ent) {
    AttachClient(ent);
    if (IsDeathmatch()) {
        ClientBeginDeathmatch(ent);
        return;
    }

    if (ent->inuse) {
        ResumeSavedClient(ent->client);
        GenStartClient(ent);  // menus are not saved, so one who was at the gate needs his again
        // Connecting has uncovered him, but his camera is still on.
        if (ent->client->chasetoggle && !ent->deadflag) {
            ent->svflags |= SVFLAG_NOT_SENT;
        }
    } else {
        G_InitEdict(ent);
        InitClientResp(ent->client);
        PutClientInServer(ent);
    }

    if (level.intermissiontime != 0) {
        MoveClientToIntermission(ent);
    } else if (game.maxclients > 1) {
        PlayEntryEffect(ent);
        AnnounceEntry(ent);
    }
    ClientEndServerFrame(ent);
}

void ClientDisconnect(edict_t* ent) {
    if (!ent->client) {
        return;
    }
    safe_bprintf(PRINTLVL_HIGH, "%s disconnected\n", ent->client->pers.netname);
    SendMuzzleFlash(ent, PLAYERFLASH_LOGOUT);
    ReleaseClientSlot(ent);
}

void ReleaseClientSlot(edict_t* ent) {
    BotItem_PlayerRemoved(ent);
    // Between two levels the inventory is still that of the last one.
    if (ent->inuse) {
        DropFlagAndTech(ent);
    }
    ReleaseCameraAndHook(ent);

    gi.unlinkentity(ent);
    ent->s.modelindex = 0;
    ent->solid = SOLID_NOT;
    ent->inuse = false;
    ent->is_bot = false;
    ent->classname = "disconnected";
    ent->client->pers.connected = false;
    ent->client->pers.weapon = nullptr;  // or the slot's next owner could pass for an autosaved player
    gi.configstring(CONFIGSTR_PLAYER_SKINS + PlayerNumberOf(ent), "");
    UpdateChasersOf(ent);
}
