// What all projectiles share, whoever fires them: the launch, and the first steps of a touch.
#pragma once

#include "core/g_local.h"
#include "player/g_combat.h"

// A kind of projectile.
struct projectile_t {
    const char* classname;
    const char* model;
    const char* sound;  // looped in flight
    movetype_t movetype = MOVETYPE_FLYMISSILE;
    effects_t effects;
    renderfx_t renderfx;
    svflags_t svflags;
    saved_ptr<touch_fn> touch;
    saved_ptr<think_fn> think;  // first runs a frame after the launch; without one, it is freed after its FlightTime
    bool warns_monsters;        // when a player fires it
    float muzzle_backoff;       // if set, a muzzle beyond an obstacle hits that at once, from this far back
};

// One firing of it. The velocity is dir * speed, whatever the length of dir.
struct launch_t {
    edict_t* owner;
    vec3_t start, dir;
    int speed;
    int damage;
    int radius_damage;
    float radius;
    int spawnflags;
};

// The linked projectile, or null when it has already hit something at the muzzle.
edict_t* LaunchProjectile(const projectile_t& kind, const launch_t& launch);

// A launch with some lift, wobble and spin, for a bouncing kind. Its think runs when the timer is up.
edict_t* LobGrenade(const projectile_t& kind, const launch_t& launch, float timer);

// The whole seconds that it takes to cross any map.
float FlightTime(int speed);

// Gives a monster in the line of fire the chance to duck.
void check_dodge(edict_t* self, const vec3_t& start, const vec3_t& dir, int speed);

// Begins every touch: false for the projectile's owner, and for the sky, which frees it.
bool ProjectileHits(edict_t* projectile, const edict_t* other, const csurface_t& surf);

// Lets monsters hear where a player's projectile came down.
void MakeImpactNoise(const edict_t* projectile);

// Deals the projectile's `dmg`, if the other can be hurt.
void DealDirectDamage(edict_t* projectile, edict_t* other, const cplane_t& plane, int knockback, dmgflags_t dflags,
                      means_of_death_t mod);

// Deals its `radius_dmg` within its `dmg_radius`.
void DealSplashDamage(edict_t* projectile, const edict_t* spared, means_of_death_t mod);

// Deals a grenade's `dmg` to the `enemy` that it struck, if any, and to all others around.
void DealGrenadeDamage(edict_t* grenade, means_of_death_t direct, means_of_death_t splash);

// A little way back along the flight, so that an explosion is not drawn inside the wall.
inline vec3_t ExplosionPoint(const edict_t* projectile, float seconds_back = 0.02f) {
    return projectile->s.origin - projectile->velocity * seconds_back;
}

// An effect at that point, sent to the set around the projectile itself.
void SendExplosion(temp_event_t type, const edict_t* projectile, const vec3_t& point, multicast_t to);
