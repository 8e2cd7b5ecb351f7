/*
 * Carries out close attacks and a lightning beam as line traces that take effect at once. A blow
 * has two steps: Swing finds what it meets, and Land turns that into damage and blood, or into
 * sparks. Axe and knife share one routine that is driven by a constant record, while punch and saw
 * add their own sounds around the same two steps. Lightning does without them, as it has a beam to
 * draw and a check of its own for a blocked muzzle.
 */
#include "generations/g_dyxmelee.h"

#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "generations/p_dyxcam.h"

namespace {

// reach is added to the shot's start, not to the body's origin, where the trace begins. spark_lift
// raises the sparks above the point of impact.
struct blow_t {
    float reach;
    float spark_lift;
    dmgflags_t dflags;
    means_of_death_t mod;
};

// From the body, not from the hand, so that nothing in between is missed.
std::optional<trace_t> Swing(const shot_t& shot, const blow_t& blow) {
    const vec3_t end = shot.start + shot.dir * blow.reach;
    const trace_t trace = TraceLine(shot.shooter->s.origin, end, shot.shooter, TRACEMASK_SHOT);
    // A fraction of 1 means that the line met nothing. A hit on the sky counts as a miss too, so
    // it leaves no sparks.
    if (trace.fraction == 1 || IsSky(SurfaceOf(trace))) {
        return std::nullopt;
    }
    return trace;
}

// True when it drew blood.
bool Land(const shot_t& shot, const blow_t& blow, const trace_t& trace) {
    if (!trace.ent->takedamage) {
        SendTempEntity(TE_SHOTGUN, trace.endpos + vec3_t{0, 0, blow.spark_lift}, trace.plane.normal, MULTICAST_PVS);
        return false;
    }
    // The push is as strong as the damage: a blow of 20 also pushes with 20, while the saw's flag
    // makes it 0.
    const int knockback = blow.dflags & DMGFLAG_NO_KNOCKBACK ? 0 : shot.damage;
    T_Damage(trace.ent, shot.shooter, shot.shooter, shot.dir, trace.endpos, trace.plane.normal, shot.damage, knockback,
             blow.dflags, blow.mod);
    SendTempEntity(TE_MOREBLOOD, trace.endpos, trace.plane.normal, MULTICAST_PVS);
    return true;
}

// The clang comes from the attacker when the blow met something that takes no damage; the cry
// comes from the victim.
struct blade_t {
    blow_t blow;
    player_class_t crying_class;  // only its own generation has a cry for it
    const char* cry;
    const char* clang;
};

constexpr blade_t AXE = {
    .blow = {.reach = 36, .spark_lift = 5, .mod = DEATH_ULK3_AXE},
    .crying_class = CLASS_ZW,
    .cry = "ulk3weapons/axe/axhit1.wav",
    .clang = "ulk3weapons/axe/axhit2.wav",
};

constexpr blade_t KNIFE = {
    .blow = {.reach = 32, .spark_lift = 4, .mod = DEATH_ULK1_KNIFE},
    .crying_class = CLASS_BRIK,
    .cry = "ulk1weapons/knifehit.wav",
    .clang = "ulk1weapons/knifehit.wav",
};

constexpr blow_t PUNCH = {.reach = 32, .spark_lift = 5, .mod = DEATH_ULK2_FISTS};
constexpr blow_t SAW = {.reach = 30, .spark_lift = 10, .dflags = DMGFLAG_NO_KNOCKBACK, .mod = DEATH_ULK2_CHAINSAW};

// A miss is silent. A victim of any class other than crying_class is hurt without a sound from
// here.
void Cut(const shot_t& shot, const blade_t& blade) {
    const std::optional<trace_t> trace = Swing(shot, blade.blow);
    if (!trace) {
        return;
    }
    edict_t* victim = trace->ent;
    if (!Land(shot, blade.blow, *trace)) {
        PlaySound(shot.shooter, SNDCHAN_AUTO, blade.clang, SNDATTN_NORMAL, 0.8f);
    } else if (victim->client && ClassOf(victim) == blade.crying_class) {
        victim->pain_debounce_time = level.time;
        PlaySound(victim, SNDCHAN_VOICE, blade.cry);
    }
}

// From a pitch of 0, one call gives 1 and the next one 0 again, so repeated hits make the view
// tremble. The roll is drawn anew each time, to a random side and up to most_roll.
void Judder(gclient_t* client, float pitch_limit, float most_roll) {
    client->v_dmg_pitch += client->v_dmg_pitch > 0 && client->v_dmg_pitch < pitch_limit ? -1.0f : 1.0f;
    const float side = frandom() > 0.5f ? 1.0f : -1.0f;
    client->v_dmg_roll = side * most_roll * frandom();
}

}  // namespace

void zw_fire_axe(const shot_t& shot) {
    Cut(shot, AXE);
}

void w_fire_knife(const shot_t& shot) {
    Cut(shot, KNIFE);
}

// The sound goes with every hit, on a wall as well as on a body; only a miss is silent.
void d_fire_punch(const shot_t& shot) {
    if (const std::optional<trace_t> trace = Swing(shot, PUNCH)) {
        PlaySound(shot.shooter, SNDCHAN_VOICE, "ulk2weapons/punch.wav");
        Land(shot, PUNCH, *trace);
    }
}

void d_fire_saw(const shot_t& shot) {
    gclient_t* client = shot.shooter->client;
    const std::optional<trace_t> trace = Swing(shot, SAW);
    if (!trace) {
        if (client->oldweapon < level.time) {
            PlaySound(shot.shooter, SNDCHAN_WEAPON, "ulk2weapons/sawon.wav");
            client->oldweapon = level.time + 0.4f;
        }
        return;
    }

    if (const edict_t* victim = trace->ent; victim->takedamage) {
        // Health must be looked at before Land, whose damage may kill the victim. A corpse can
        // still be cut, but its view is not shaken.
        if (victim->client && victim->health > 0) {
            Judder(victim->client, 6, 4);
            victim->client->v_dmg_time = level.time + 1;
        }
        Judder(client, 8, 5);
        client->oldweapon = level.time + 1.2f;
    }
    Land(shot, SAW, *trace);
    PlaySound(shot.shooter, SNDCHAN_WEAPON, "ulk2weapons/sawhit.wav");
}

void zw_fire_lightning(const shot_t& shot) {
    edict_t* self = shot.shooter;
    trace_t trace = TraceLine(self->s.origin, shot.start, self, TRACEMASK_SHOT);
    // The first trace runs from the body to the muzzle. Whatever stands between them takes the
    // damage, and no beam is drawn; otherwise a muzzle poking through a thin wall would fire
    // beyond it.
    if (trace.fraction == 1) {
        trace = TraceLine(shot.start, shot.start + shot.dir * 600, self, TRACEMASK_SHOT);
        // The beam ends where the trace did, which is the full 600 units away when nothing was
        // met.
        SendBeam(TE_HEATBEAM, VisibleBody(self), shot.start, trace.endpos);
    }
    T_Damage(trace.ent, self, self, shot.dir, trace.endpos, trace.plane.normal, shot.damage, 0, DMGFLAG_ENERGY,
             DEATH_ULK3_LIGHTNING);
}
