/*
 * Launches two kinds of energy ball and carries them through flight, impact and a final burst.
 * LaunchBall sets up both; fire_bfg adds a think that shoots lasers at creatures nearby until the
 * flight time is over. Either touch function deals the impact damage and then calls Burst, which
 * turns the same entity into an explosion sprite. From then on bfg_explode counts its frames,
 * deals the burst damage once and hands the entity over to be freed.
 */
#include "player/g_bfg.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "player/g_explosion.h"
#include "player/g_hitscan.h"
#include "player/g_projectile.h"

namespace {

// Used twice on impact: as the direct damage given at launch and as the strength of the blast
// around it. The caller's `damage` is kept for the burst.
constexpr int IMPACT_DAMAGE = 200;
constexpr int BURST_FRAMES = 5;

// The burst spares the owner and whatever he cannot see. A ball whose owner is gone sees for itself.
bool IsExposed(const edict_t* targ, const edict_t* ball) {
    const edict_t* eye = ball->owner ? ball->owner : ball;
    return targ->takedamage && targ != ball->owner && CanDamage(targ, eye);
}

// A target must be in reach of both the owner, through IsExposed, and the ball. T_Damage gets no
// knockback, and the energy flag makes worn armour use its energy protection.
void DealBurstDamage(edict_t* ball) {
    for (edict_t* targ : EntitiesInRadius(ball->s.origin, ball->dmg_radius)) {
        if (!IsExposed(targ, ball) || !CanDamage(targ, ball)) {
            continue;
        }
        // The root makes the damage drop fast near the centre: at a quarter of the radius it is
        // 0.5, so a radius_dmg of 500 deals 250. At the full radius nothing is left.
        const float falloff = std::sqrt(Distance(ball->s.origin, BoxCenter(targ)) / ball->dmg_radius);
        SendTempEntity(TE_BFG_EXPLOSION, targ->s.origin, MULTICAST_PHS);
        T_Damage(targ, ball, ball->owner, ball->velocity, targ->s.origin, vec3_origin,
                 Truncate(float(ball->radius_dmg) * (1 - falloff)), 0, DMGFLAG_ENERGY, DEATH_BFG_EFFECT);
    }
}

void bfg_explode(edict_t* self) {
    // Later calls find a higher frame, so the burst hurts once although the sprite lasts longer.
    if (self->s.frame == 0) {
        DealBurstDamage(self);
    }
    self->nextthink = level.time + FRAMETIME;
    // The fifth call reaches BURST_FRAMES and swaps the think, so the entity is freed one frame
    // later, at the nextthink set above.
    if (++self->s.frame == BURST_FRAMES) {
        self->think = saved<G_FreeEdict>;
    }
}

// Replacing the think also ends the lasers and the time limit of a ball that had bfg_think.
void Burst(edict_t* ball, edict_t* struck, const char* sound) {
    PlaySound(ball, SNDCHAN_VOICE, sound);
    BecomeSprite(ball, ExplosionPoint(ball, FRAMETIME), "sprites/s_bfg3.sp2");
    ball->enemy = struck;
    SetThink(ball, saved<bfg_explode>, FRAMETIME);
    SendTempEntity(TE_BFG_BIGEXPLOSION, ball->s.origin, MULTICAST_PVS);
}

void bfg_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    MakeImpactNoise(self);
    DealDirectDamage(self, other, plane, 0, DMGFLAG_NONE, DEATH_BFG_BLAST);
    // `other` has had its direct damage and is left out of the blast. At the edge, 100 units away,
    // a bystander still takes 200 - 50 = 150 points.
    T_RadiusDamage(self, self->owner, IMPACT_DAMAGE, other, 100, DEATH_BFG_BLAST);
    Burst(self, other, "weapons/bfg__x1b.wav");
}

void d_bfg_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    MakeImpactNoise(self);
    DealDirectDamage(self, other, plane, 0, DMGFLAG_NONE, DEATH_ULK2_BFG_BLAST);

    const blast_t blast = {self, self->owner, self->s.origin, IMPACT_DAMAGE, DEATH_ULK2_BFG_BLAST};
    // HitByBlast takes half a point off per unit, so 200 points are used up at 400 units, well
    // inside this search. Unlike bfg_touch, this one passes over the owner and those he cannot
    // see.
    for (edict_t* targ : EntitiesInRadius(blast.origin, 1024)) {
        if (targ != other && IsExposed(targ, self)) {
            HitByBlast(targ, blast);
        }
    }
    Burst(self, other, "ulk2weapons/bfgexp.wav");
}

// The laser goes on through monsters and players.
void FireLaser(edict_t* ball, const vec3_t& dir) {
    const vec3_t end = ball->s.origin + dir * 2048;
    vec3_t reached = ball->s.origin;
    pierced_t pierced;
    // `ignore` is both the entity the next trace skips and the sign to go on: a creature keeps the
    // laser going, anything else makes it null and ends the loop.
    for (const edict_t* ignore = ball; ignore && pierced.HasRoom();) {
        const trace_t trace = TraceLine(reached, end, ignore, TRACEMASK_LASER);
        reached = trace.endpos;
        edict_t* hit = trace.ent;
        ignore = IsCreature(hit) ? hit : nullptr;
        // The owner is a creature too: the laser passes through him without harm.
        if (pierced.Add(hit) && hit != ball->owner && !(hit->flags & ENTFLAG_LASER_IMMUNE)) {
            T_Damage(hit, ball, ball->owner, dir, reached, vec3_origin, IsDeathmatch() ? 5 : 10, 1, DMGFLAG_ENERGY,
                     DEATH_BFG_LASER);
        }
        if (!ignore) {
            SendParticles(TE_LASER_SPARKS, 4, reached, trace.plane.normal, ball->s.skinnum);
        }
    }
    // One trail covers the whole path, from the ball to the last point reached.
    SendTrail(TE_BFG_LASER, ball->s.origin, reached, ball->s.origin, MULTICAST_PHS);
}

void bfg_think(edict_t* self) {
    // A ball that outlives its flight time is removed without a burst.
    if (level.time >= self->timestamp) {
        G_FreeEdict(self);
        return;
    }
    for (edict_t* targ : EntitiesInRadius(self->s.origin, 256)) {
        // Crates named misc_explobox are the one target that is not a creature, so a laser that
        // strikes one ends there.
        if (targ != self->owner && targ->takedamage && (IsCreature(targ) || HasClassname(targ, "misc_explobox"))) {
            FireLaser(self, Normalized(AbsCenter(targ) - self->s.origin));
        }
    }
    self->nextthink = level.time + FRAMETIME;
}

constexpr projectile_t BALL = {
    .classname = "bfg blast",
    .model = "sprites/s_bfg1.sp2",
    .sound = "weapons/bfg__l1a.wav",
    .effects = EFFECT_BFG | EFFECT_FAST_ANIMATION,
    .warns_monsters = true,
};

edict_t* LaunchBall(const launch_t& launch, saved_ptr<touch_fn> touch) {
    edict_t* ball = LaunchProjectile(BALL, launch);
    ball->touch = touch;
    ball->teammaster = ball;
    return ball;
}

}  // namespace

void fire_bfg(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float damage_radius) {
    edict_t* ball = LaunchBall({self, start, dir, speed, IMPACT_DAMAGE, damage, damage_radius}, saved<bfg_touch>);
    // Read by bfg_think as the moment to give up.
    ball->timestamp = level.time + FlightTime(speed);
    SetThink(ball, saved<bfg_think>, FRAMETIME);
}

void d_fire_bfg(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float radius) {
    LaunchBall({self, start, dir, speed, IMPACT_DAMAGE, damage, radius}, saved<d_bfg_touch>);
}
