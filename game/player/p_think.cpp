/*
 * Turns each command into movement, button presses, weapon fire and spectator control, and does
 * the work due once at the start of a server frame. Commands may come several times between two
 * frames, so ClientThink gathers new presses in latched_buttons and ClientBeginServerFrame uses
 * them up and clears them. The two also share weapon_thunk, which keeps the weapon to one think a
 * frame whichever of them gets there first. Movement goes through the engine's Pmove: entity state
 * is converted to fixed point, moved, converted back, and only then are ground, water, view and
 * touches dealt with.
 */
#include "player/p_think.h"

#include <algorithm>
#include <cstdlib>

#include "bots/bot_learn.h"
#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxgrapple.h"
#include "generations/g_dyxtech.h"
#include "generations/p_dyxclient.h"
#include "monsters/g_ai.h"
#include "player/g_chase.h"
#include "player/p_death.h"
#include "player/p_spawn.h"
#include "player/p_spectator.h"
#include "player/p_trail.h"
#include "player/p_view.h"
#include "player/p_weapon.h"

namespace {

constexpr float SHORTEST_INTERMISSION = 5;
constexpr float ROLE_SWITCH_DELAY = 5;
constexpr int JUMP_UPMOVE = 10;
constexpr int RUN_SPEED = 400;

// The engine's trace callback has no argument for the mover.
const edict_t* pm_passent;

// Reads pm_passent, so it works only inside a Pmove call made after that has been set. A mover
// with no health left collides by the dead player's mask.
trace_t PM_trace(const vec3_t& start, const vec3_t& mins, const vec3_t& maxs, const vec3_t& end) {
    return TraceBox(start, mins, maxs, end, pm_passent,
                    pm_passent->health > 0 ? TRACEMASK_PLAYER : TRACEMASK_DEAD_PLAYER);
}

pmtype_t MovementTypeOf(const edict_t* ent) {
    if (ent->movetype == MOVETYPE_NOCLIP) {
        return PM_SPECTATOR;
    }
    // Noclip has been ruled out above, so it wins even over death. An invisible player may wear
    // another model without being moved as a gib.
    if (ent->s.modelindex != MODELINDEX_PLAYER && !(ent->flags & ENTFLAG_INVISIBLE)) {
        return PM_GIB;
    }
    return ent->deadflag ? PM_DEAD : PM_NORMAL;
}

pmove_t RunMovePass(edict_t* ent, const usercmd_t& cmd, double gravity_scale) {
    gclient_t* client = ent->client;
    pmove_t pm = {.s = client->ps.pmove, .cmd = cmd, .trace = PM_trace, .pointcontents = gi.pointcontents};
    pm.s.pm_type = MovementTypeOf(ent);
    // The engine's field is a short. A gravity of 800 scaled by 0.9 gives 720; a product beyond
    // the range is held at its end and does not wrap round to the other sign.
    pm.s.gravity =
        static_cast<int16_t>(std::clamp<int>(Truncate(sv_gravity->value * gravity_scale), INT16_MIN, INT16_MAX));
    // The entity, not the last pmove state, is the authority on place and speed, since other game
    // code may have changed both since the last command.
    pm.s.origin = ToFixed(ent->s.origin);
    pm.s.velocity = ToFixed(ent->velocity);
    // True when something other than the last pass has altered the state, so that Pmove first
    // finds a valid position to start from.
    pm.snapinitial = pm.s != client->old_pmove;

    pm_passent = ent;
    gi.Pmove(&pm);

    client->ps.pmove = client->old_pmove = pm.s;
    ent->s.origin = FromFixed(pm.s.origin);
    ent->velocity = FromFixed(pm.s.velocity);
    ent->mins = pm.mins;
    ent->maxs = pm.maxs;
    return pm;
}

// Zodiz outruns the others by moving twice for each command. The client cannot predict that, so it is for LANs only.
pmove_t RunMove(edict_t* ent, usercmd_t& cmd) {
    const bool running = std::abs(cmd.forwardmove) == RUN_SPEED || std::abs(cmd.sidemove) == RUN_SPEED;
    if (ClassOf(ent) != CLASS_HASK || !IsOn(lan) || !running) {
        return RunMovePass(ent, cmd, 1);
    }
    RunMovePass(ent, cmd, cmd.forwardmove == RUN_SPEED || cmd.sidemove == RUN_SPEED ? 0.9 : 1);
    // The second pass steers with a tenth of the input, 400 becoming 40, but starts with the
    // velocity the first one left. The caller's command is changed too, and the caller sees the
    // ground and touches of this pass alone.
    cmd.forwardmove /= 10;
    cmd.sidemove /= 10;
    return RunMovePass(ent, cmd, 0.7);
}

void TakeMoveResults(edict_t* ent, const pmove_t& pm) {
    gclient_t* client = ent->client;
    // A dead player who watches his killer has his view turned there, and keeps the ground, water
    // and view height he had.
    if (ent->deadflag && WatchesKiller(ent) && !client->chasetoggle) {
        LookAtKiller2(ent);
        return;
    }

    ent->viewheight = Truncate(pm.viewheight);
    ent->waterlevel = pm.waterlevel;
    ent->watertype = pm.watertype;
    ent->groundentity = nullptr;
    if (pm.groundentity) {
        SetGround(ent, pm.groundentity);
    }

    // Only the living change v_angle, so a corpse keeps its last aim while its view is tipped
    // over.
    if (!ent->deadflag) {
        client->v_angle = client->ps.viewangles = pm.viewangles;
    } else if (ClassOf(ent) == CLASS_ZW) {
        client->ps.viewangles = {pm.viewangles[PITCH], pm.viewangles[YAW], DEAD_VIEW_ROLL};
    } else {
        client->ps.viewangles = DeadViewAngles(client);
    }
}

void TouchWhatWasHit(edict_t* ent, const pmove_t& pm) {
    for (int i = 0; i < pm.numtouch; i++) {
        edict_t* other = pm.touchents[i];
        // Pmove may list an entity more than once. With A, B, A, the third entry finds one A
        // before it and is passed over. The inuse test is made at each turn because an earlier
        // touch may have freed a later entity.
        const bool repeated = std::count(pm.touchents, pm.touchents + i, other) > 0;
        if (!repeated && other->inuse && other->touch) {
            other->touch(other, ent, NO_PLANE, NO_SURFACE);
        }
    }
}

void MovePlayer(edict_t* ent, usercmd_t& cmd) {
    const pmove_t pm = RunMove(ent, cmd);
    // A jump is leaving the ground with upmove held, out of water. The entity still has its ground
    // from before the move here, so this must precede TakeMoveResults, which replaces it.
    if (ent->groundentity && !pm.groundentity && cmd.upmove >= JUMP_UPMOVE && pm.waterlevel == 0) {
        PlaySound(ent, SNDCHAN_VOICE, "*jump1.wav");
        PlayerNoise(ent, ent->s.origin, PLAYERNOISE_SELF);
        ent->is_jumping = true;
    }
    TakeMoveResults(ent, pm);

    if (ent->client->ctf_grapple) {
        CTFGrapplePull(ent);
    }
    // Triggers are looked up by the entity's linked box, so the new position has to be linked
    // first.
    gi.linkentity(ent);
    if (ent->movetype != MOVETYPE_NOCLIP) {
        G_TouchTriggers(ent);
    }
    TouchWhatWasHit(ent, pm);
}

void LatchButtons(gclient_t* client, userbuttons_t command_buttons) {
    const clientbuttons_t buttons = ClientButtons(command_buttons);
    client->oldbuttons = client->buttons;
    client->buttons = buttons;
    // Adds only buttons that have just gone down: held from one command to the next, a button adds
    // nothing. A press released before the next server frame still stays latched.
    client->latched_buttons |= buttons & ~client->oldbuttons;
}

// Attack starts and stops the chase, and jump goes on to the next player.
void RunSpectatorKeys(edict_t* ent, const usercmd_t& cmd) {
    gclient_t* client = ent->client;
    if (client->latched_buttons & CLIENTBUTTON_ATTACK) {
        client->latched_buttons = CLIENTBUTTON_NONE;
        if (client->chase_target) {
            StopChase(client);
        } else {
            GetChaseTarget(ent);
        }
    }

    pmflags_t& flags = client->ps.pmove.pm_flags;
    // Upmove must fall below JUMP_UPMOVE before another jump counts, or a held key would run
    // through the players at one per command.
    if (cmd.upmove < JUMP_UPMOVE) {
        flags &= ~PMFLAG_JUMP_HELD;
    } else if (!(flags & PMFLAG_JUMP_HELD)) {
        flags |= PMFLAG_JUMP_HELD;
        if (client->chase_target) {
            ChaseNext(ent);
        } else {
            GetChaseTarget(ent);
        }
    }
}

// False once the weapon has thought in this frame, and for spectators and noclip movers.
bool CanRunWeapon(const edict_t* ent) {
    return !ent->client->weapon_thunk && !ent->client->resp.spectator && ent->movetype != MOVETYPE_NOCLIP;
}

bool WantsRespawn(const gclient_t* client) {
    if (!IsDeathmatch()) {
        return client->latched_buttons != CLIENTBUTTON_NONE;
    }
    return (client->latched_buttons & CLIENTBUTTON_ATTACK) || HasDmFlag(DMFLAG_FORCE_RESPAWN);
}

}  // namespace

void ClientThink(edict_t* ent, usercmd_t* ucmd) {
    gclient_t* client = ent->client;
    level.current_entity = ent;

    if (IsSinglePlayer() && ClassOf(ent) == NO_CLASS) {
        client->ps.pmove.pm_type = PM_FREEZE;
        return;
    }
    if (level.intermissiontime != 0) {
        client->ps.pmove.pm_type = PM_FREEZE;
        if (level.time > level.intermissiontime + SHORTEST_INTERMISSION && (ucmd->buttons & USERBUTTON_ANY)) {
            level.exitintermission = 1;
        }
        return;
    }

    // Kept for TurnCommandAnglesTo, which needs the raw angles of the last command.
    for (int axis = 0; axis < 3; axis++) {
        client->resp.cmd_angles[axis] = ShortToAngle(ucmd->angles[axis]);
    }
    if (!client->chase_target) {
        MovePlayer(ent, *ucmd);
    }
    // Must come before the attack test and the spectator keys, both of which read the latched
    // presses.
    LatchButtons(client, ucmd->buttons);
    ent->light_level = ucmd->lightlevel;

    // A shot does not wait for the next frame.
    if ((client->latched_buttons & CLIENTBUTTON_ATTACK) && CanRunWeapon(ent)) {
        client->weapon_thunk = true;
        Think_Weapon(ent);
    }
    if (client->resp.spectator) {
        RunSpectatorKeys(ent, *ucmd);
    }
    if (!ent->is_bot && !ent->deadflag && IsInGame(ent)) {
        BotNode_PathMap(ent);
    }
    if (IsCtf()) {
        CTFApplyRegeneration(ent);
    }
    UpdateChasersOf(ent);
}

void ClientBeginServerFrame(edict_t* ent) {
    gclient_t* client = ent->client;
    if (level.intermissiontime != 0) {
        return;
    }
    if (IsDeathmatch() && WantsOtherRole(client) && level.time - client->respawn_time >= ROLE_SWITCH_DELAY) {
        spectator_respawn(ent);
        return;
    }

    // If a command has already run the weapon, this frame's turn is skipped and the mark cleared,
    // so that the next shot can again be immediate.
    if (CanRunWeapon(ent)) {
        Think_Weapon(ent);
    } else {
        client->weapon_thunk = false;
    }

    if (ent->deadflag) {
        if (level.time > client->respawn_time && WantsRespawn(client)) {
            respawn(ent);
            // The press that brought the player back must not also fire his weapon.
            client->latched_buttons = CLIENTBUTTON_NONE;
        }
        // Leaves the latched buttons alone, so a press made before respawn_time still counts once
        // that time has passed.
        return;
    }

    // A new marker is needed only when the last is out of sight, so the trail gets its points at
    // corners. Without a trail the marker is null.
    if (const edict_t* marker = PlayerTrail_LastSpot(); marker && !visible(ent, marker)) {
        PlayerTrail_Add(ent->s.old_origin);
    }
    client->latched_buttons = CLIENTBUTTON_NONE;
}

void TurnCommandAnglesTo(gclient_t* client, const vec3_t& view) {
    for (int axis = 0; axis < 3; axis++) {
        // Pmove adds this offset to the command's angles. If the last command had yaw 30 and the
        // view should be 90, the offset is 60, and the same command now means 90.
        client->ps.pmove.delta_angles[axis] = AngleToShort(view[axis] - client->resp.cmd_angles[axis]);
    }
}
