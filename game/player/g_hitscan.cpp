/*
 * Resolves attacks within the call that fires them, by tracing lines through the world and handing
 * what they meet to T_Damage. Bullets and shotgun pellets are packed into a lead_t and go through
 * fire_lead, where TraceLead finds the point of impact and the effects follow, with bubbles if the
 * way led through liquid. A rail goes on through creatures and boxes and keeps a pierced_t, so
 * that no entity is hurt twice. A monster's blow is measured against its reach and makes its own
 * knockback.
 */
#include "player/g_hitscan.h"

#include <optional>

#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "player/p_weapon.h"

namespace {

struct lead_t {
    edict_t* shooter;
    vec3_t start, dir;
    int damage, kick;
    // Offsets in units at the far end of SHOT_RANGE, not angles: 300 over 8192 units is about 2
    // degrees.
    float hspread, vspread;
    temp_event_t impact;
    means_of_death_t mod;
};

struct flight_t {
    trace_t trace;
    // Where the way through liquid began. It is empty when no liquid was met or the way to the
    // muzzle was blocked, and then no bubbles are sent.
    std::optional<vec3_t> water_start;
};

// The length of dir does not matter, as it is turned into angles first. TraceLead relies on this
// when it passes the plain difference of two points.
vec3_t Scatter(const vec3_t& from, const vec3_t& dir, float hspread, float vspread) {
    const axes_t axes = AngleVectors(vectoangles(dir));
    const float sideways = crandom() * hspread;
    const float upwards = crandom() * vspread;
    return from + axes.forward * SHOT_RANGE + axes.right * sideways + axes.up * upwards;
}

splashcolor_t SplashColor(const trace_t& trace) {
    if (trace.contents & CONTBIT_WATER) {
        const bool is_brown = std::string_view(SurfaceOf(trace).name) == "*brwater";
        return is_brown ? SPLASHCOLOR_BROWN_WATER : SPLASHCOLOR_BLUE_WATER;
    }
    return trace.contents & CONTBIT_SLIME ? SPLASHCOLOR_SLIME : SPLASHCOLOR_LAVA;
}

flight_t TraceLead(const lead_t& lead) {
    // The muzzle can poke through a wall that the shooter stands against. Without this trace the
    // bullet would start on the far side.
    const trace_t to_muzzle = TraceLine(lead.shooter->s.origin, lead.start, lead.shooter, TRACEMASK_SHOT);
    if (to_muzzle.fraction < 1) {
        return {to_muzzle};
    }

    vec3_t end = Scatter(lead.start, lead.dir, lead.hspread, lead.vspread);
    if (IsInLiquid(lead.start)) {
        return {TraceLine(lead.start, end, lead.shooter, TRACEMASK_SHOT), lead.start};
    }
    const trace_t in_air = TraceLine(lead.start, end, lead.shooter, TRACEMASK_SHOT_LIQUID);
    if (!(in_air.contents & TRACEMASK_LIQUID)) {
        return {in_air};
    }

    // The surface throws the bullet off its course.
    const vec3_t surface = in_air.endpos;
    // With the surface right at the muzzle there is no splash, and the first course stands.
    if (surface != lead.start) {
        SendParticles(TE_SPLASH, 8, surface, in_air.plane.normal, SplashColor(in_air));
        end = Scatter(surface, end - lead.start, lead.hspread * 2, lead.vspread * 2);
    }
    return {TraceLine(surface, end, lead.shooter, TRACEMASK_SHOT), surface};
}

void SendBubbles(const vec3_t& water_start, const trace_t& trace) {
    // Two units back from the impact, so that the point tested lies in front of what was hit and
    // not on it.
    vec3_t end = trace.endpos - Normalized(trace.endpos - water_start) * 2;
    if (!IsInLiquid(end)) {
        // The bullet has left the liquid again. Tracing back finds the surface, where the bubbles
        // have to end.
        end = TraceLine(end, water_start, trace.ent, TRACEMASK_LIQUID).endpos;
    }
    SendTrail(TE_BUBBLETRAIL, water_start, end, (water_start + end) * 0.5f, MULTICAST_PVS);
}

void fire_lead(const lead_t& lead) {
    const auto [trace, water_start] = TraceLead(lead);
    const csurface_t& surface = SurfaceOf(trace);
    if (trace.fraction < 1 && !IsSky(surface)) {
        if (trace.ent->takedamage) {
            T_Damage(trace.ent, lead.shooter, lead.shooter, lead.dir, trace.endpos, trace.plane.normal, lead.damage,
                     lead.kick, DMGFLAG_BULLET, lead.mod);
        } else if (!std::string_view(surface.name).starts_with("sky")) {
            SendTempEntity(lead.impact, trace.endpos, trace.plane.normal, MULTICAST_PVS);
            PlayerNoise(lead.shooter, trace.endpos, PLAYERNOISE_IMPACT);
        }
    }
    if (water_start) {
        SendBubbles(*water_start, trace);
    }
}

}  // namespace

void fire_bullet(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread, int vspread,
                 means_of_death_t mod) {
    fire_lead({self, start, dir, damage, kick, float(hspread), float(vspread), TE_GUNSHOT, mod});
}

void fire_shotgun(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread, int vspread,
                  int count, means_of_death_t mod) {
    const lead_t pellet = {self, start, dir, damage, kick, float(hspread), float(vspread), TE_SHOTGUN, mod};
    // Damage and kick count per pellet, and each pellet scatters for itself: 12 pellets of 4
    // points do at most 48.
    for (int i = 0; i < count; i++) {
        fire_lead(pellet);
    }
}

void fire_rail(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick) {
    const vec3_t end = start + dir * SHOT_RANGE;
    vec3_t reached = start;
    contents_t mask = TRACEMASK_RAIL;
    pierced_t pierced;
    const edict_t* ignore = self;
    for (bool goes_on = true; goes_on && pierced.HasRoom();) {
        const trace_t trace = TraceLine(reached, end, ignore, mask);
        reached = trace.endpos;
        // The beam goes on from the surface with liquid out of its mask, so this branch is taken
        // at most once. The changed mask also tells the trail code below that a surface was
        // crossed.
        if (trace.contents & mask & TRACEMASK_LIQUID) {
            mask &= ~TRACEMASK_LIQUID;
            continue;
        }
        edict_t* hit = trace.ent;
        ignore = hit;
        goes_on = IsCreature(hit) || hit->solid == SOLID_BBOX;
        // Add stands first so that the shooter takes up room as well. Otherwise meeting him again
        // and again would not count towards the end of the loop.
        if (pierced.Add(hit) && hit != self) {
            T_Damage(hit, self, self, dir, reached, trace.plane.normal, damage, kick, DMGFLAG_NONE, DEATH_RAILGUN);
        }
    }

    // Nothing is heard across the surface of slime or lava, so the far side is told apart.
    SendTrail(TE_RAILTRAIL, start, reached, self->s.origin, MULTICAST_PHS);
    if (mask != TRACEMASK_RAIL) {
        SendTrail(TE_RAILTRAIL, start, reached, reached, MULTICAST_PHS);
    }
    PlayerNoise(self, reached, PLAYERNOISE_IMPACT);
}

bool fire_hit(edict_t* self, vec3_t aim, int damage, int kick) {
    edict_t* enemy = self->enemy;
    if (!enemy) {
        return false;
    }
    const vec3_t to_enemy = enemy->s.origin - self->s.origin;
    float range = VectorLength(to_enemy);
    if (range > aim.x) {
        return false;
    }

    // A straight blow lands on the front of the enemy's box, a swing on its side.
    if (aim.y > self->mins.x && aim.y < self->maxs.x) {
        // An enemy 60 units away with maxs.x at 16 is struck at 44.
        range -= enemy->maxs.x;
    } else {
        aim.y = aim.y < 0 ? enemy->mins.x : enemy->maxs.x;
    }

    const trace_t trace = TraceLine(self->s.origin, self->s.origin + to_enemy * range, self, TRACEMASK_SHOT);
    if (trace.fraction == 1 || !trace.ent->takedamage) {
        return false;
    }
    // Another creature in the way does not shield the enemy, who takes the blow in its place. An
    // object in the way takes it itself.
    edict_t* hit = IsCreature(trace.ent) ? enemy : trace.ent;

    const axes_t axes = AngleVectors(self->s.angles);
    const vec3_t point = self->s.origin + axes.forward * range + axes.right * aim.y + axes.up * aim.z;
    T_Damage(hit, self, self, point - enemy->s.origin, point, vec3_origin, damage, kick / 2, DMGFLAG_NO_KNOCKBACK,
             DEATH_MELEE_HIT);
    // The object has been damaged by now, but for the caller the blow has missed.
    if (!IsCreature(hit)) {
        return false;
    }

    // T_Damage was told to leave the knockback out. The push runs from the point struck towards
    // the middle of the enemy's box, with kick as the speed added.
    enemy->velocity += Normalized(AbsCenter(enemy) - point) * float(kick);
    if (enemy->velocity.z > 0) {
        enemy->groundentity = nullptr;
    }
    return true;
}
