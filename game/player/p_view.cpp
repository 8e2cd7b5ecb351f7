/*
 * Builds the view of a player at the end of each server frame, together with the pose, sounds and
 * effects by which others see him. ClientEndServerFrame picks a style by class, and the style
 * decides how the eye bobs, how the body leans and whether the gun sways or footsteps sound.
 * Stride is worked out once a frame and handed to whatever swings with it. Damage and landing
 * effects are settled first, then the eye is placed, then the gun, because each step reads what
 * the one before has written. The frame's angles and velocity are saved last, for comparison in
 * the next.
 */
#include "player/p_view.h"

#include <algorithm>
#include <cmath>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "generations/g_dyxclass.h"
#include "generations/p_dyxcam.h"
#include "player/p_anim.h"
#include "player/p_environment.h"
#include "player/p_feedback.h"
#include "player/p_hud.h"
#include "player/p_looks.h"
#include "player/p_scoreboard.h"

namespace {

constexpr int SCOREBOARD_REFRESH_FRAMES = 32;

// Where a player is in his stride.
struct bob_t {
    float xyspeed;
    float bobmove;  // steps a frame
    int bobcycle;
    float bobfracsin;

    bool IsOddStep() const { return bobcycle % 2 != 0; }
    float Swing() const { return xyspeed * bobfracsin; }
    // Swings to one side on even steps and to the other on odd ones, so that two steps make a full
    // sway.
    float SideSwing() const { return IsOddStep() ? -Swing() : Swing(); }
};

// Steps a frame.
struct pace_t {
    float creep, walk, run;
};

// In the air a player keeps the pace with which he left the ground. Standing still, as at every spawn, clears it.
float last_bobmove[MAX_CLIENTS];

// Advances the stride by one frame. At a pace of 0.125 a step takes eight frames, in which
// bobfracsin rises from 0 to 1 and falls back to 0.
bob_t AdvanceBob(const edict_t* ent, const pace_t& pace) {
    gclient_t* client = ent->client;
    const float xyspeed = VectorLength({ent->velocity.x, ent->velocity.y, 0});
    float& bobmove = last_bobmove[PlayerNumberOf(ent)];
    if (xyspeed < 5) {
        bobmove = client->bobtime = 0;
    } else if (ent->groundentity) {
        bobmove = xyspeed > 210 ? pace.run : xyspeed > 100 ? pace.walk : pace.creep;
    }
    client->bobtime += bobmove;

    // Crouching quadruples the steps read from bobtime without altering it, so standing up leaves
    // the stored stride intact.
    const float steps = IsCrouched(client) ? client->bobtime * 4 : client->bobtime;
    return {xyspeed, bobmove, Truncate(steps), std::abs(std::sin(steps * PI))};
}

// Grows evenly with speed up to full_angle, and takes the sign of side_speed. With 2.5 degrees at
// 250, a speed of 100 leans 1 degree. A full_speed of zero gives the full angle and never reaches
// the division.
float Lean(float side_speed, float full_angle, float full_speed) {
    const float speed = std::abs(side_speed);
    const float angle = speed < full_speed ? speed * full_angle / full_speed : full_angle;
    return side_speed < 0 ? -angle : angle;
}

float SV_CalcRoll(float side_speed) {
    return Lean(side_speed, sv_rollangle->value, sv_rollspeed->value);
}

float SV_ZWCalcRoll(float side_speed) {
    return Lean(side_speed, 2.5f, 250);
}

// What is left of the last hit's kick.
vec3_t DamageKick(gclient_t* client) {
    // The kick fades evenly: with half of DAMAGE_TIME left, half of it remains. Once the time is
    // past, the stored angles are cleared.
    const float ratio = (client->v_dmg_time - level.time) / DAMAGE_TIME;
    if (ratio < 0) {
        client->v_dmg_pitch = client->v_dmg_roll = 0;
        return vec3_origin;
    }
    return {ratio * client->v_dmg_pitch, 0, ratio * client->v_dmg_roll};
}

// What is left of the last landing's dip.
float FallDip(const gclient_t* client) {
    return std::max((client->fall_time - level.time) / FALL_TIME, 0.0f) * client->fall_value;
}

// Each of these three sets the kick angles, and returns how far the eye is above its place of rest.

float SV_CalcViewOffset(const edict_t* ent, const axes_t& view, const bob_t& bob) {
    gclient_t* client = ent->client;
    vec3_t& kick = client->ps.kick_angles;
    if (ent->deadflag) {
        kick = vec3_origin;
        client->ps.viewangles = DeadViewAngles(client);
    } else {
        const float sway = IsCrouched(client) ? 6 : 1;
        // Assigned afresh each frame before anything is added, so the kicks do not pile up.
        kick = client->kick_angles + DamageKick(client);
        kick[PITCH] += FallDip(client) + DotProduct(ent->velocity, view.forward) * run_pitch->value +
                       bob.Swing() * bob_pitch->value * sway;
        kick[ROLL] +=
            DotProduct(ent->velocity, view.right) * run_roll->value + bob.SideSwing() * bob_roll->value * sway;
    }
    // Only the upward bob is capped at 6; a landing is then taken off in full, so the eye can
    // still drop well below its rest.
    return std::min(bob.Swing() * bob_up->value, 6.0f) - FallDip(client) * 0.4f;
}

float SV_ZWCalcViewOffset(const edict_t* ent, const axes_t& view, const bob_t&) {
    gclient_t* client = ent->client;
    vec3_t& kick = client->ps.kick_angles;
    if (ent->deadflag) {
        kick = vec3_origin;
        // Only the roll is set. Pitch and yaw stay as the last move left them, so this view still
        // turns after death.
        client->ps.viewangles[ROLL] = DEAD_VIEW_ROLL;
    } else {
        kick = client->kick_angles + DamageKick(client);
        kick[PITCH] += FallDip(client) * 0.25f;
        kick[ROLL] += DotProduct(ent->velocity, view.right) * 0.008f;
    }
    return 0;
}

// Zodiz nods on every other step, and is shaken by his own weapon where the others are by hits.
float SV_HaskCalcViewOffset(const edict_t* ent, const axes_t&, const bob_t& bob) {
    gclient_t* client = ent->client;
    const float nod = bob.IsOddStep() ? bob.Swing() : 0;
    if (!ent->deadflag) {
        // Here oldweapon is a time: the weapon's shake holds at full strength until then and stops
        // at once, without fading.
        if (client->oldweapon <= level.time) {
            client->v_dmg_pitch = client->v_dmg_roll = 0;
        }
        client->ps.kick_angles = client->kick_angles + vec3_t{client->v_dmg_pitch, client->v_dmg_roll, 0};
        client->ps.kick_angles[PITCH] -= nod * 0.0066f * (IsCrouched(client) ? 2 : 1);
    }
    // A landing gives a negative jolt that shrinks to zero: 0.2 seconds before fall_time the eye
    // is 3 units down. While it lasts it takes the place of the weapon's shake.
    const float jolt = client->fall_time > level.time ? (level.time - client->fall_time) * 15 : client->v_dmg_pitch;
    return jolt - std::min(nod * 0.01f, 5.0f);
}

// The eye must stay inside the player's box.
void PlaceEye(const edict_t* ent, float rise) {
    gclient_t* client = ent->client;
    if (!client->chasetoggle) {
        const vec3_t eye = client->kick_origin + vec3_t{0, 0, static_cast<float>(ent->viewheight) + rise};
        // With a view height of 22 and a rise of 10 the eye would be at 32, and is held at 30.
        // Outside the box it could look through walls or ceilings.
        client->ps.viewoffset = {std::clamp(eye.x, -14.0f, 14.0f), std::clamp(eye.y, -14.0f, 14.0f),
                                 std::clamp(eye.z, -22.0f, 30.0f)};
        return;
    }
    client->ps.viewoffset = vec3_origin;
    if (client->chasecam) {
        // Moves only the state sent to the client. The entity's own origin is untouched, and the
        // next command starts from that, so the body does not follow the camera.
        client->ps.pmove.origin = ToFixed(client->chasecam->s.origin);
        client->ps.viewangles = client->chasecam->s.angles;
    }
}

// The gun swings with the stride and lags behind a turn.
void SV_CalcGunOffset(gclient_t* client, const axes_t& view, const bob_t& bob) {
    vec3_t lag = client->oldviewangles - client->ps.viewangles;
    for (int axis = 0; axis < 3; axis++) {
        // Takes the short way round: from 350 to 10 degrees the difference is 340, which becomes
        // -20. The limit keeps a sudden turn from throwing the gun out of view.
        lag[axis] = std::clamp(std::remainder(lag[axis], 360.0f), -45.0f, 45.0f);
    }
    client->ps.gunangles = vec3_t{bob.Swing() * 0.005f, bob.SideSwing() * 0.01f, bob.SideSwing() * 0.005f} + lag * 0.2f;
    client->ps.gunangles[ROLL] += lag[YAW] * 0.1f;
    client->ps.gunoffset = view.forward * gun_y->value + view.right * gun_x->value - view.up * gun_z->value;
}

void G_SetClientEvent(edict_t* ent, const bob_t& bob) {
    // Looks one frame ahead. With bobtime at 3.75 and a pace of 0.25 the next frame reaches step 4
    // while bobcycle is 3, so the foot falls now.
    if (ent->groundentity && bob.xyspeed > 225 && Truncate(ent->client->bobtime + bob.bobmove) != bob.bobcycle) {
        ent->s.event = EV_FOOTSTEP;
    }
}

// The defaults describe a class with no lean, no gun sway and no footsteps; a row names only what
// differs. The offset function has no default and is called without a test.
struct view_style_t {
    float (*offset)(const edict_t* ent, const axes_t& view, const bob_t& bob);
    float (*roll)(float side_speed) = nullptr;
    pace_t pace = {0.0625f, 0.125f, 0.25f};
    bool gun_sways = false;
    bool footsteps = false;
};

// ClassRow picks a row by class, so the order of the rows matters.
constexpr view_style_t VIEW_STYLES[CLASS_ROWS] = {
    {.offset = SV_CalcViewOffset},
    {.offset = SV_ZWCalcViewOffset},
    {.offset = SV_HaskCalcViewOffset, .pace = {0.07f, 0.135f, 0.26f}},
    {.offset = SV_ZWCalcViewOffset, .roll = SV_ZWCalcRoll},
    {.offset = SV_CalcViewOffset, .roll = SV_CalcRoll, .gun_sways = true, .footsteps = true},
};

// The model shows where the player aims and which way he leans.
void PoseModel(edict_t* ent, const axes_t& view, const view_style_t& style) {
    const vec3_t& aim = ent->client->v_angle;
    // Pitch is brought to a signed angle before it is divided. Looking up at 350 means -10, a
    // third of which is a slight tilt; a third of 350 would turn the model right over.
    const float pitch = aim[PITCH] > 180 ? aim[PITCH] - 360 : aim[PITCH];
    const float roll = style.roll ? style.roll(DotProduct(ent->velocity, view.right)) : 0;
    ent->s.angles = {pitch / 3, aim[YAW], roll * 4};
}

}  // namespace

void ClientEndServerFrame(edict_t* ent) {
    gclient_t* client = ent->client;

    // A pusher or a blast may have moved the player since his last command.
    client->ps.pmove.origin = ToFixed(ent->s.origin);
    client->ps.pmove.velocity = ToFixed(ent->velocity);

    // In an intermission the view is fixed, so the tint is removed, the field of view reset and
    // the rest of the frame skipped.
    if (level.intermissiontime != 0) {
        client->ps.blend[3] = 0;
        client->ps.fov = DEFAULT_FOV;
        G_SetStats(ent);
        return;
    }

    const view_style_t& style = ClassRow(VIEW_STYLES, ClassOf(ent));
    const axes_t view = AngleVectors(client->v_angle);
    P_WorldEffects(ent);
    PoseModel(ent, view, style);
    const bob_t bob = AdvanceBob(ent, style.pace);
    P_FallingDamage(ent);
    P_DamageFeedback(ent, view);

    // The offset function runs first, as an argument, and may set the view angles of a dead
    // player. PlaceEye can then replace them with the camera's.
    PlaceEye(ent, style.offset(ent, view, bob));
    if (style.gun_sways) {
        // Reads the final view angles, and oldviewangles from the frame before, so it belongs
        // between PlaceEye and the saving below.
        SV_CalcGunOffset(client, view, bob);
    }
    SV_CalcBlend(ent);

    if (client->resp.spectator) {
        G_SetSpectatorStats(ent);
    } else {
        G_SetStats(ent);
    }
    G_CheckChaseStats(ent);

    if (style.footsteps) {
        G_SetClientEvent(ent, bob);
    }
    G_SetClientEffects(ent);
    G_SetClientSound(ent);
    G_SetClientFrame(ent, bob.xyspeed != 0);

    client->oldvelocity = ent->velocity;
    client->oldviewangles = client->ps.viewangles;
    // Recoil lasts one frame unless it is set again before the next.
    client->kick_origin = client->kick_angles = vec3_origin;

    // Depends on the level's frame number, not on when the board was opened, so the first refresh
    // may come sooner than 32 frames.
    if (client->showscores && level.framenum % SCOREBOARD_REFRESH_FRAMES == 0) {
        SendScoreboard(ent, ent->enemy, false);
    }
    if (client->chasetoggle) {
        CheckChasecam_Viewent(ent);
    }
}
