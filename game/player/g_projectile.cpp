/*
 * Launches projectiles and supplies the steps from which their touch and think functions are
 * built. LaunchProjectile merges the fixed traits of a kind with the values of one shot into a new
 * entity, and LobGrenade reworks the result for grenades. The damage and radius stored at launch
 * are read back by the damage functions on impact. Those functions do not free the projectile;
 * that stays with the touch or think function that calls them.
 */
#include "player/g_projectile.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/g_ai.h"
#include "player/g_hitscan.h"
#include "player/p_weapon.h"

namespace {

// Catches an obstacle between the shooter's origin and the muzzle, which the projectile would
// otherwise start beyond.
bool HitsAtMuzzle(edict_t* projectile, float backoff) {
    const trace_t trace = TraceLine(projectile->owner->s.origin, projectile->s.origin, projectile, TRACEMASK_SHOT);
    if (trace.fraction == 1) {
        return false;
    }
    projectile->s.origin -= projectile->movedir * backoff;
    // There is no real plane or surface to report, so touch functions must cope with the two
    // placeholders. The touch may free the projectile, which is why the launch then returns null.
    projectile->touch(projectile, trace.ent, NO_PLANE, NO_SURFACE);
    return true;
}

}  // namespace

edict_t* LaunchProjectile(const projectile_t& kind, const launch_t& launch) {
    edict_t* ent = G_Spawn();
    ent->classname = kind.classname;
    ent->s.modelindex = gi.modelindex(kind.model);
    ent->s.sound = kind.sound ? gi.soundindex(kind.sound) : 0;
    ent->s.effects = kind.effects;
    ent->s.renderfx = kind.renderfx;
    ent->svflags = kind.svflags;
    ent->movetype = kind.movetype;
    ent->solid = SOLID_BBOX;
    ent->clipmask = TRACEMASK_SHOT;
    ent->touch = kind.touch;

    ent->owner = launch.owner;
    ent->s.origin = ent->s.old_origin = launch.start;
    ent->s.angles = vectoangles(launch.dir);
    ent->movedir = launch.dir;
    ent->velocity = launch.dir * float(launch.speed);
    ent->dmg = launch.damage;
    ent->radius_dmg = launch.radius_damage;
    ent->dmg_radius = launch.radius;
    ent->spawnflags = launch.spawnflags;

    if (kind.think) {
        SetThink(ent, kind.think, FRAMETIME);
    } else {
        // Ensures that a projectile that never hits anything does not stay in the level.
        SetThink(ent, saved<G_FreeEdict>, FlightTime(launch.speed));
    }

    // Before the link, or the line of fire would begin in the projectile itself.
    if (kind.warns_monsters && launch.owner->client) {
        check_dodge(launch.owner, launch.start, launch.dir, launch.speed);
    }
    gi.linkentity(ent);
    return kind.muzzle_backoff > 0 && HitsAtMuzzle(ent, kind.muzzle_backoff) ? nullptr : ent;
}

// Uses the launched entity without a check, so the kind must have no muzzle_backoff.
edict_t* LobGrenade(const projectile_t& kind, const launch_t& launch, float timer) {
    edict_t* grenade = LaunchProjectile(kind, launch);
    // The axes are taken before the angles are reset. The lift is 190 to 210 units per second and
    // the sideways drift at most 10.
    const axes_t axes = AngleVectors(grenade->s.angles);
    grenade->velocity += axes.up * (200 + crandom() * 10);
    grenade->velocity += axes.right * (crandom() * 10);
    grenade->s.angles = vec3_origin;
    grenade->avelocity = {300, 300, 300};
    // Overrides the delay of one frame that LaunchProjectile set for kinds with a think.
    grenade->nextthink = level.time + timer;
    return grenade;
}

// The division drops the fraction: a speed of 650 gives 12 seconds. A speed of zero or less counts
// as 1.
float FlightTime(int speed) {
    constexpr int LONGEST_FLIGHT = 8000;
    const int seconds = LONGEST_FLIGHT / std::max(speed, 1);
    return float(seconds);
}

// On skill 0, three shots in four give no warning at all.
void check_dodge(edict_t* self, const vec3_t& start, const vec3_t& dir, int speed) {
    if (SkillLevel() == 0 && frandom() > 0.25f) {
        return;
    }
    const trace_t trace = TraceLine(start, start + dir * SHOT_RANGE, self, TRACEMASK_SHOT);
    edict_t* monster = trace.ent;
    if (IsMonster(monster) && monster->health > 0 && monster->monsterinfo.dodge && infront(monster, self)) {
        // The time until the shot reaches the monster's box, not its middle: 516 units away with a
        // maxs.x of 16 and a speed of 1000 gives half a second.
        const float eta = (Distance(trace.endpos, start) - monster->maxs.x) / float(std::max(speed, 1));
        monster->monsterinfo.dodge(monster, self, eta);
    }
}

// After false the projectile may already be freed, so the caller must return without using it.
bool ProjectileHits(edict_t* projectile, const edict_t* other, const csurface_t& surf) {
    if (other == projectile->owner) {
        return false;
    }
    if (IsSky(surf)) {
        G_FreeEdict(projectile);
        return false;
    }
    return true;
}

void MakeImpactNoise(const edict_t* projectile) {
    PlayerNoise(projectile->owner, projectile->s.origin, PLAYERNOISE_IMPACT);
}

void DealDirectDamage(edict_t* projectile, edict_t* other, const cplane_t& plane, int knockback, dmgflags_t dflags,
                      means_of_death_t mod) {
    T_Damage(other, projectile, projectile->owner, projectile->velocity, projectile->s.origin, plane.normal,
             projectile->dmg, knockback, dflags, mod);
}

void DealSplashDamage(edict_t* projectile, const edict_t* spared, means_of_death_t mod) {
    T_RadiusDamage(projectile, projectile->owner, float(projectile->radius_dmg), spared, projectile->dmg_radius, mod);
}

// The struck entity loses half a point for each unit between the grenade and its middle: 120
// damage at 60 units leaves 90, which is also the knockback. It is then spared by the splash, so
// that one grenade does not hurt it twice. Both parts use `dmg`; `radius_dmg` plays no role.
void DealGrenadeDamage(edict_t* grenade, means_of_death_t direct, means_of_death_t splash) {
    const vec3_t origin = grenade->s.origin;
    if (edict_t* struck = grenade->enemy) {
        // The middle of a large brush may be so far away that the hit would heal it.
        const int points = std::max(Truncate(float(grenade->dmg) - 0.5f * Distance(origin, BoxCenter(struck))), 0);
        T_Damage(struck, grenade, grenade->owner, struck->s.origin - origin, origin, vec3_origin, points, points,
                 DMGFLAG_RADIUS, direct);
    }
    T_RadiusDamage(grenade, grenade->owner, float(grenade->dmg), grenade->enemy, grenade->dmg_radius, splash);
}

void SendExplosion(temp_event_t type, const edict_t* projectile, const vec3_t& point, multicast_t to) {
    BeginTempEntity(type);
    gi.WritePosition(point);
    gi.multicast(projectile->s.origin, to);
}
