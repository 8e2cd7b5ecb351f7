/*
 * Ends a level and holds the players at a camera until the next. BeginIntermission brings the dead
 * back, records the time and the next map in level, and then either leaves at once or picks one
 * spot for all. MoveClientToIntermission reads that spot from level, so it must have been stored
 * there first.
 */
#include "player/p_intermission.h"

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "player/g_itemlist.h"
#include "player/p_scoreboard.h"
#include "player/p_spawn.h"
#include "player/p_timers.h"

namespace {

// Clears each key outright, however many are held, so none is carried into the next unit in coop.
void TakeAwayKeys() {
    for (const edict_t* player : ClientsInUse()) {
        for (const gitem_t& item : itemlist) {
            if (item.flags & ITEMFLAG_KEY) {
                Inventory(player, &item) = 0;
            }
        }
    }
}

const edict_t* SelectCameraSpot() {
    constexpr char CAMERA_SPOT[] = "info_player_intermission";
    if (edict_t* first = G_Find(nullptr, &edict_t::classname, CAMERA_SPOT)) {
        edict_t* spot = first;
        // Walks up to three spots on from the first and wraps round at the end: with two spots,
        // three steps end on the second. A single spot leads back to itself.
        for (int steps = RandomBelow(4); steps > 0; steps--) {
            edict_t* next = G_Find(spot, &edict_t::classname, CAMERA_SPOT);
            spot = next ? next : first;
        }
        return spot;
    }
    // Maps without a camera fall back on a start point, and at last on the world, so the result is
    // never null.
    for (const char* classname : {"info_player_start", "info_player_deathmatch"}) {
        if (const edict_t* spot = G_Find(nullptr, &edict_t::classname, classname)) {
            return spot;
        }
    }
    return World();
}

}  // namespace

void BeginIntermission(edict_t* targ) {
    game.autosaved = false;
    const char* map = targ->map;
    // The dead are respawned before the early return below, so this happens even when there is no
    // pause.
    for (edict_t* player : ClientsInUse()) {
        if (player->health <= 0) {
            respawn(player);
        }
    }
    level.intermissiontime = level.time;
    level.changemap = map;

    // The host game pauses only between units, the earlier generations after every map.
    const bool ends_unit = TextOf(map).find('*') != std::string_view::npos;
    // A host map outside deathmatch whose name has no '*' sets the flag and skips the camera; a
    // name such as "*next" pauses.
    level.exitintermission = !ends_unit && level.game == GENERATION_ULK4 && !IsDeathmatch();
    if (level.exitintermission) {
        return;
    }
    if (ends_unit && IsCoop()) {
        TakeAwayKeys();
    }

    const edict_t* spot = SelectCameraSpot();
    level.intermission_origin = spot->s.origin;
    level.intermission_angle = spot->s.angles;
    for (edict_t* player : ClientsInUse()) {
        MoveClientToIntermission(player);
    }
}

void MoveClientToIntermission(edict_t* ent) {
    gclient_t* client = ent->client;
    player_state_t& ps = client->ps;
    ent->s.origin = level.intermission_origin;
    ps.pmove.origin = ToFixed(level.intermission_origin);
    ps.pmove.pm_type = PM_FREEZE;
    ps.viewangles = level.intermission_angle;
    ps.gunindex = 0;
    // The fourth component is the strength of the screen tint; at 0 none is drawn.
    ps.blend[3] = 0;
    ps.rdflags &= ~RDFLAG_UNDERWATER;

    StopPowerupTimers(client);
    client->grenade_blew_up = false;
    client->grenade_time = client->lastmenuframe = 0;
    ent->flags &= ~(ENTFLAG_INVISIBLE | ENTFLAG_BERSERK);

    ent->viewheight = 0;
    // Without models, sound, effects or solidity the player is only a point of view.
    ent->s.modelindex = ent->s.modelindex2 = ent->s.modelindex3 = ent->s.sound = 0;
    ent->s.effects = EFFECT_NONE;
    ent->solid = SOLID_NOT;

    // A scoreboard that is already up is not sent again.
    if (!IsSinglePlayer() && !client->showscores) {
        client->showscores = true;
        SendScoreboard(ent, nullptr, true);
    }
}
