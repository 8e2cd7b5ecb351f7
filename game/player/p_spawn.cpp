/*
 * Gives a player a new life: picks a spot, rebuilds his client record and his entity, and makes
 * him a player or a spectator. Of the client record, pers, resp and the random class choice
 * outlive the wipe in ResetClientRecord; whatever else must last has to be read before it or set
 * after it. PutClientInServer runs the whole sequence for humans, and PlaceClient is the part in
 * the middle. Health, flags and the cooperative score travel between entity and record through
 * SaveClientData and FetchClientEntData.
 */
#include "player/p_spawn.h"

#include <algorithm>

#include "bots/bot_spawn.h"
#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_statusbar.h"
#include "core/g_utils.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxctf.h"
#include "generations/g_dyxcvar.h"
#include "generations/g_dyxgrapple.h"
#include "generations/g_dyxkits.h"
#include "generations/g_dyxutil.h"
#include "generations/p_dyxcam.h"
#include "player/menu.h"
#include "player/p_client.h"
#include "player/p_corpse.h"
#include "player/p_death.h"
#include "player/p_environment.h"
#include "player/p_looks.h"
#include "player/p_spectator.h"
#include "player/p_spots.h"
#include "player/p_think.h"
#include "player/p_timers.h"
#include "player/p_weapon.h"

namespace {

constexpr entflags_t FLAGS_CARRIED_OVER = ENTFLAG_GODMODE | ENTFLAG_NOTARGET | ENTFLAG_POWER_ARMOR_ON;
constexpr uint8_t SPAWN_HOLD = 14;

// The end of the frame shows the pain, once for all of the frame's hits.
void player_pain(edict_t*, edict_t*, float, int) {}

// True when it is another class than before.
bool TakeNextClass(edict_t* ent) {
    client_respawn_t& resp = ent->client->resp;
    if (ent->client->random_class) {
        resp.player_next_class = GetRandomClass();
    }
    // A random draw can hit the current class again, and that counts as no change.
    if (resp.player_next_class == resp.player_class) {
        return false;
    }

    resp.player_class = resp.player_next_class;
    if (IsDeathmatch() && !IsCtf()) {
        SendStatusBar(ent, dm_statusbar);
    }
    if (IsPlayableClass(resp.player_class)) {
        stuffcmd(ent, va("exec ulk%d.cfg\n", resp.player_class).c_str());
    }
    return true;
}

// A player comes back with what he had when the level began, and with the keys that he has found since.
void RestockCoopPlayer(edict_t* ent, bool class_changed) {
    client_persistant_t& pers = ent->client->pers;
    client_respawn_t& resp = ent->client->resp;

    // The saved kit is used from the second level on, or after a death. A new class makes that kit
    // useless, so it gets a fresh one, which then becomes the saved kit.
    if (!class_changed && (pers.levels >= 2 || ent->deadflag)) {
        const int levels = pers.levels;
        // These two counts and the level count belong to the present, so they are carried across
        // the overwrite with the older record.
        resp.coop_respawn.game_helpchanged = pers.game_helpchanged;
        resp.coop_respawn.helpchanged = pers.helpchanged;
        pers = resp.coop_respawn;
        pers.levels = levels;
    } else {
        InitClientPersistant(ent->client);
        resp.coop_respawn = pers;
    }
    // FetchClientEntData soon copies pers.score over resp.score, so without this the player would
    // fall back to the score in the saved kit.
    pers.score = std::max(pers.score, resp.score);
}

void ResetClientRecord(edict_t* ent, bool class_changed) {
    gclient_t* client = ent->client;
    char userinfo[MAX_INFO_STRING];
    // InitClientPersistant clears the userinfo along with the rest of pers, so a copy is kept to
    // apply again at the end.
    CopyText(userinfo, client->pers.userinfo);

    if (IsDeathmatch() || (!IsCoop() && class_changed)) {
        InitClientPersistant(client);
    } else if (IsCoop()) {
        RestockCoopPlayer(ent, class_changed);
    }
    // A record saved from a dead player would otherwise bring him back with no health.
    if (client->pers.health <= 0) {
        InitClientPersistant(client);
    }

    // Must come before the wipe below, which would lose the pointer to the hook while its entity
    // was still in the world.
    ReleaseCameraAndHook(ent);
    *client = {.pers = client->pers, .resp = client->resp, .random_class = client->random_class};
    ClientUserinfoChanged(ent, userinfo);
}

void ResetBody(edict_t* ent) {
    // Comes first, because it adds the saved flags to those that are filtered further down.
    FetchClientEntData(ent);
    ent->inuse = true;
    ent->classname = ent->is_bot ? "bot" : "player";
    ent->model = "players/male/tris.md2";
    ent->pain = saved<player_pain>;
    ent->die = saved<player_die>;
    ent->takedamage = DAMAGE_AIM;
    ent->deadflag = DEADSTATE_ALIVE;

    ent->movetype = MOVETYPE_WALK;
    ent->solid = SOLID_BBOX;
    ent->clipmask = TRACEMASK_PLAYER;
    ent->svflags &= ~SVFLAG_CORPSE_CLIP;
    ent->mins = {-16, -16, -24};
    ent->maxs = {16, 16, 32};
    ent->viewheight = 22;
    ent->mass = 200;
    ent->velocity = vec3_origin;
    ent->groundentity = nullptr;

    ent->air_finished = level.time + FULL_BREATH;
    ent->waterlevel = 0;
    ent->watertype = CONTBIT_NONE;
    ent->touch_debounce_time = 0;
    ent->is_jumping = false;
    ent->last_node = -1;

    ent->flags &= ~(ENTFLAG_NOTARGET | ENTFLAG_NO_KNOCKBACK | POWERUP_FLAGS);
    if (IsCtf()) {
        ent->flags &= ~ENTFLAG_TECH_ANY;
    }

    ent->s.effects = EFFECT_NONE;
    // With this index the engine takes the model and skin from the client whose number is in
    // skinnum.
    ent->s.modelindex = ent->s.modelindex2 = MODELINDEX_PLAYER;
    ent->s.skinnum = PlayerNumberOf(ent);
    ent->s.frame = 0;
}

void StandOnSpot(edict_t* ent, const vec3_t& origin, const vec3_t& angles) {
    gclient_t* client = ent->client;
    client->ps.pmove.origin = ToFixed(origin);
    // One unit up keeps the box clear of the floor.
    ent->s.origin = ent->s.old_origin = origin + vec3_t{0, 0, 1};

    TurnCommandAnglesTo(client, angles);
    // The spot's yaw is all that counts; pitch and roll start level.
    ent->s.angles = client->ps.viewangles = client->v_angle = {0, angles[YAW], 0};
}

void BecomeSpectator(edict_t* ent) {
    ent->movetype = MOVETYPE_NOCLIP;
    ent->solid = SOLID_NOT;
    ent->svflags |= SVFLAG_NOT_SENT;
    ent->client->ps.gunindex = 0;
    gi.linkentity(ent);
}

void BecomePlayer(edict_t* ent) {
    // Clears out whoever stands on the spot before this player becomes solid there.
    KillBox(ent);
    gi.linkentity(ent);
    ent->client->newweapon = ent->client->pers.weapon;
    ChangeWeapon(ent);
}

}  // namespace

void InitClientPersistant(gclient_t* client) {
    client_persistant_t& pers = client->pers;
    // The old level count is read before the assignment replaces it. Everything not named here is
    // reset, names and userinfo included.
    pers = {
        .connected = true, .health = 100, .max_health = IntOf(ulk4_max_health), .levels = IsCoop() ? pers.levels : 0};
    // The kit depends on the class, so resp.player_class must be settled before this call.
    GiveStartKit(pers, client->resp.player_class);
}

void InitClientResp(gclient_t* client) {
    client_respawn_t& resp = client->resp;
    resp = {
        .coop_respawn = client->pers,
        .enterframe = level.framenum,
        .team = IsCtf() ? resp.team : CTF_NOTEAM,
        .player_class = resp.player_class,
        .player_next_class = resp.player_next_class,
    };
    // Raised after the copy into coop_respawn, which therefore holds the lower count.
    // RestockCoopPlayer puts the current one back.
    client->pers.levels++;

    if (resp.team <= CTF_NOTEAM && HasRedAndBlueTeams()) {
        CTFAssignTeam(client);
    }
    if (resp.player_class <= NO_CLASS) {
        GenAssignClass(client);
    }
}

void SaveClientData() {
    for (const edict_t* player : ClientsInUse()) {
        client_persistant_t& pers = player->client->pers;
        pers.health = player->health;
        pers.max_health = player->max_health;
        pers.savedFlags = player->flags & FLAGS_CARRIED_OVER;
        if (IsCoop()) {
            pers.score = player->client->resp.score;
        }
    }
}

void FetchClientEntData(edict_t* ent) {
    const client_persistant_t& pers = ent->client->pers;
    ent->health = pers.health;
    ent->max_health = pers.max_health;
    ent->flags |= pers.savedFlags;
    if (IsCoop()) {
        ent->client->resp.score = pers.score;
    }
}

void PlaceClient(edict_t* ent, bool class_changed) {
    vec3_t origin, angles;
    // The spot is chosen while the entity still has its old health. A dead player is then not
    // counted among the living whom the choice keeps away from.
    SelectSpawnPoint(ent, origin, angles);

    gi.unlinkentity(ent);
    ResetClientRecord(ent, class_changed);
    ResetBody(ent);
    StandOnSpot(ent, origin, angles);
    ShowViewWeapon(ent->client);
}

void PutClientInServer(edict_t* ent) {
    gclient_t* client = ent->client;
    const bool class_changed = TakeNextClass(ent);
    // Read now, because the wipe in PlaceClient clears the menu state.
    const bool had_menu = IsMenuOnScreen(client);
    PlaceClient(ent, class_changed);

    if (WantsOtherRole(client)) {
        GrantOtherRole(ent);
    }
    // When GenStartClient returns true it has dealt with the client itself, and he is not made a
    // player here.
    if (client->resp.spectator) {
        BecomeSpectator(ent);
    } else if (!GenStartClient(ent)) {
        BecomePlayer(ent);
    }

    // The spawn has dropped the client's menus, which he cannot know.
    if (had_menu && !client->showmenu) {
        SendStatusBar(ent, ModeStatusBar());
    }
}

void respawn(edict_t* self) {
    // Remembered before the release, so that the camera can be started again once he is back in
    // the game.
    const bool had_camera = self->client->chasetoggle;
    ChasecamRelease(self);

    if (self->is_bot) {
        BotSpawn_Respawn(self);
        return;
    }
    if (IsSinglePlayer()) {
        gi.AddCommandString("menu_loadgame\n");
        return;
    }

    // A spectator flies without clipping and has no body to leave behind.
    if (self->movetype != MOVETYPE_NOCLIP) {
        CopyToBodyQue(self);
    }
    self->svflags &= ~SVFLAG_NOT_SENT;
    PutClientInServer(self);
    FinishRespawn(self);
    if (had_camera && IsInGame(self)) {
        ChasecamStart(self);
    }
}

void HoldAfterSpawn(gclient_t* client) {
    client->ps.pmove.pm_flags = PMFLAG_TIME_TELEPORT;
    // The engine counts pm_time in steps of 8 milliseconds, so 14 holds the player for about a
    // ninth of a second.
    client->ps.pmove.pm_time = SPAWN_HOLD;
}

void FinishRespawn(edict_t* ent) {
    GenClientRespawnFX(ent);
    // Works only after the spawn, whose wipe clears the movement state and respawn_time.
    HoldAfterSpawn(ent->client);
    ent->client->respawn_time = level.time;
}

void ReleaseCameraAndHook(edict_t* ent) {
    ChasecamRelease(ent);
    if (ent->client->ctf_grapple) {
        CTFPlayerResetGrapple(ent);
    }
}
