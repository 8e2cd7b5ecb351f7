/*
 * Lets a client watch the game from behind another player. The whole state is chase_target in the
 * watcher's client: null means no chase, and StopChase is what resets it. UpdateChaseCam does the
 * work for one watcher: it replaces a target that can no longer be followed, places the camera and
 * copies the view angles. UpdateChasersOf runs it for those who follow a given player.
 */
#include "player/g_chase.h"

#include <algorithm>

#include "core/g_print.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "player/p_think.h"
#include "player/p_view.h"

namespace {

constexpr float STEEPEST_PITCH = 56;
constexpr float CHASE_DISTANCE = 30;
constexpr float CLEARANCE = 6;

// `target` must be a client's entity, because its client is read without a test.
bool CanChase(const edict_t* ent, const edict_t* target) {
    return target != ent && target->inuse && !target->client->resp.spectator;
}

// Searches from the current target in the direction of `step`, which is 1 or -1. The last try is
// the current target itself, so with nobody else to follow the target stays as it was.
void StepChaseTarget(edict_t* ent, int step) {
    edict_t*& target = ent->client->chase_target;
    if (!target) {
        return;
    }
    int number = PlayerNumberOf(target);
    for (int i = 0; i < game.maxclients; i++) {
        // Adding maxclients keeps the sum from going negative: from player 0 of 8, a step of -1
        // gives 7. Entity numbers are one higher, as entity 0 is the world.
        number = (number + step + game.maxclients) % game.maxclients;
        if (CanChase(ent, &g_edicts[number + 1])) {
            target = &g_edicts[number + 1];
            return;
        }
    }
}

vec3_t CameraBehind(const edict_t* target) {
    vec3_t angles = target->client->v_angle;
    // Positive pitch looks down, so this limits how far the camera can rise over a target who
    // looks at his feet.
    angles[PITCH] = std::min(angles[PITCH], STEEPEST_PITCH);
    const vec3_t forward = AngleVectors(angles).forward;
    const vec3_t eye = EyePosition(target);

    vec3_t goal = eye - forward * CHASE_DISTANCE;
    goal.z = std::max(goal.z, target->s.origin.z + 20);
    if (!target->groundentity) {
        goal.z += 16;
    }
    // Starts at the target's eye, so a wall in between stops the camera on the near side. The two
    // units forward lift it off that wall.
    goal = TraceLine(eye, goal, target, TRACEMASK_SOLID).endpos + forward * 2;

    // Keep off the ceiling, then off the floor.
    for (const vec3_t& pad : {vec3_t{0, 0, CLEARANCE}, vec3_t{0, 0, -CLEARANCE}}) {
        const trace_t trace = TraceLine(goal, goal + pad, target, TRACEMASK_SOLID);
        if (trace.fraction < 1) {
            // With a ceiling 4 units above, the trace ends there and taking off the pad of 6 puts
            // the camera 2 units lower.
            goal = trace.endpos - pad;
        }
    }
    return goal;
}

void UpdateChaseCam(edict_t* ent) {
    gclient_t* client = ent->client;
    if (!CanChase(ent, client->chase_target)) {
        ChaseNext(ent);
    }
    // Read again, since ChaseNext may have changed it. If it still cannot be followed, there is
    // nobody left and the chase ends.
    const edict_t* target = client->chase_target;
    if (!CanChase(ent, target)) {
        StopChase(client);
        return;
    }

    ent->s.origin = CameraBehind(target);
    ent->viewheight = 0;
    TurnCommandAnglesTo(client, target->client->v_angle);
    if (target->deadflag) {
        client->ps.pmove.pm_type = PM_DEAD;
        client->ps.viewangles = DeadViewAngles(target->client);
    } else {
        client->ps.pmove.pm_type = PM_FREEZE;
        client->ps.viewangles = client->v_angle = target->client->v_angle;
    }
    // The server sets this view, so the client must not predict its own movement. StopChase clears
    // the flag again.
    client->ps.pmove.pm_flags |= PMFLAG_NO_PREDICTION;
    gi.linkentity(ent);
}

}  // namespace

void GetChaseTarget(edict_t* ent) {
    for (edict_t* other : ClientsInUse()) {
        if (CanChase(ent, other)) {
            ent->client->chase_target = other;
            UpdateChaseCam(ent);
            return;
        }
    }
    safe_centerprintf(ent, "No other players to chase.");
}

void ChaseNext(edict_t* ent) {
    StepChaseTarget(ent, 1);
}

void ChasePrev(edict_t* ent) {
    StepChaseTarget(ent, -1);
}

void StopChase(gclient_t* client) {
    client->chase_target = nullptr;
    client->ps.pmove.pm_flags &= ~PMFLAG_NO_PREDICTION;
}

bool IsOnlooker(const edict_t* ent) {
    const client_respawn_t& resp = ent->client->resp;
    return resp.spectator || (resp.team == CTF_NOTEAM && resp.player_class == NO_CLASS);
}

// Only picks the target; the view moves when UpdateChaseCam next runs for this client.
void ToggleChase(edict_t* ent) {
    if (ent->client->chase_target) {
        StopChase(ent->client);
        return;
    }
    for (edict_t* other : ClientsInUse()) {
        if (other->solid != SOLID_NOT) {
            ent->client->chase_target = other;
            ent->svflags |= SVFLAG_NOT_SENT;
            return;
        }
    }
}

void UpdateChasersOf(const edict_t* target) {
    for (edict_t* other : ClientsInUse()) {
        if (other->client->chase_target == target) {
            UpdateChaseCam(other);
        }
    }
}
