/*
 * Fires the blaster's bolt, both grenades and the rocket, each described by a constant kind and
 * launched through the shared projectile code. Bolts and rockets act when they touch something,
 * while a grenade explodes on touching what can be hurt or when its timer runs out. What sets one
 * shot apart from another of its kind, such as a held grenade, travels in the entity's spawnflags
 * and picks the means of death.
 */
#include "player/g_weapon.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "player/g_explosion.h"
#include "player/g_projectile.h"
#include "world/g_gibs.h"

namespace {

// Bolts and grenades share the value 0x1 without conflict, since each flag is read only by the
// callbacks of its own kind.
constexpr int BOLT_HYPER = 0x1;
constexpr int GRENADE_HAND = 0x1;
constexpr int GRENADE_HELD = 0x2;

// The spark is sent only for what cannot be hurt. The bolt is freed last, because the damage and
// the effect read its fields.
void blaster_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    MakeImpactNoise(self);
    if (other->takedamage) {
        const means_of_death_t mod = self->spawnflags & BOLT_HYPER ? DEATH_HYPERBLASTER : DEATH_BLASTER;
        DealDirectDamage(self, other, plane, 1, DMGFLAG_ENERGY, mod);
    } else {
        SendTempEntity(TE_BLASTER, self->s.origin, plane.normal, MULTICAST_PVS);
    }
    G_FreeEdict(self);
}

// Without a think the bolt is merely freed in time. The muzzle_backoff means that a launch can end
// at once and return null.
constexpr projectile_t BOLT = {
    .classname = "bolt",
    .model = "models/objects/laser/tris.md2",
    .sound = "misc/lasfly.wav",
    .svflags = SVFLAG_CORPSE_CLIP,  // so that players are not predicted to bump into it
    .touch = saved<blaster_touch>,
    .warns_monsters = true,
    .muzzle_backoff = 10,
};

// Reached from a touch, from the timer, or straight from fire_grenade2. Only a touch sets `enemy`,
// so in the other cases there is splash damage alone. GenGrenExplode comes after everything here
// that reads the grenade.
void Grenade_Explode(edict_t* self) {
    MakeImpactNoise(self);
    if (self->spawnflags & GRENADE_HAND) {
        DealGrenadeDamage(self, DEATH_HAND_GRENADE,
                          self->spawnflags & GRENADE_HELD ? DEATH_HELD_GRENADE : DEATH_HAND_GRENADE_SPLASH);
    } else {
        DealGrenadeDamage(self, DEATH_GRENADE, DEATH_GRENADE_SPLASH);
    }

    const vec3_t point = ExplosionPoint(self);
    SendExplosion(self->waterlevel ? TE_GRENADE_EXPLOSION_WATER : TE_GRENADE_EXPLOSION, self, point, MULTICAST_PHS);
    GenGrenExplode(self, point);
}

void Grenade_Touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    if (other->takedamage) {
        // Set before the explosion, which deals the direct hit to `enemy` and keeps the splash off
        // it.
        self->enemy = other;
        Grenade_Explode(self);
    } else if (self->spawnflags & GRENADE_HAND) {
        // Walls and floors only make a sound; the grenade bounces on until its think.
        PlaySound(self, SNDCHAN_VOICE, frandom() > 0.5f ? "weapons/hgrenb1a.wav" : "weapons/hgrenb2a.wav");
    } else {
        PlaySound(self, SNDCHAN_VOICE, "weapons/grenlb1b.wav");
    }
}

constexpr projectile_t GRENADE = {
    .classname = "grenade",
    .model = "models/objects/grenade/tris.md2",
    .movetype = MOVETYPE_BOUNCE,
    .effects = EFFECT_GRENADE_TRAIL,
    .touch = saved<Grenade_Touch>,
    .think = saved<Grenade_Explode>,
};

constexpr projectile_t HAND_GRENADE = {
    .classname = "hgrenade",
    .model = "models/objects/grenade2/tris.md2",
    .sound = "weapons/hgrenc1b.wav",
    .movetype = MOVETYPE_BOUNCE,
    .effects = EFFECT_GRENADE_TRAIL,
    .touch = saved<Grenade_Touch>,
    .think = saved<Grenade_Explode>,
};

void rocket_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    MakeImpactNoise(self);
    // A rocket throws its debris from where it is, while the explosion is drawn a little way back.
    DetonateRocket(self, other, plane, surf, self->s.origin);
    PlaySound(self, SNDCHAN_AUTO, "weapons/zvrockex.wav");
    GenRockExplode(self, ExplosionPoint(self));
}

constexpr projectile_t ROCKET = {
    .classname = "rocket",
    .model = "models/objects/rocket/tris.md2",
    .sound = "weapons/rockfly.wav",
    .effects = EFFECT_ROCKET_TRAIL,
    .touch = saved<rocket_touch>,
    .warns_monsters = true,
};

}  // namespace

void fire_blaster(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, effects_t effect,
                  bool hyper) {
    // The direction is normalized, so that `speed` is the true speed and the muzzle_backoff of 10
    // is 10 units.
    const launch_t launch = {self, start, Normalized(dir), speed, damage, 0, 0, hyper ? BOLT_HYPER : 0};
    if (edict_t* bolt = LaunchProjectile(BOLT, launch)) {
        bolt->s.effects = effect;
        // Replaces the flight time set at launch: a bolt lives two seconds, where a speed of 1000
        // would have given eight.
        bolt->nextthink = level.time + 2;
    }
}

// The radius damage is left at 0, because grenades deal their splash from `damage`.
void fire_grenade(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float timer,
                  float damage_radius) {
    LobGrenade(GRENADE, {self, start, dir, speed, damage, 0, damage_radius}, timer);
}

void fire_grenade2(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float timer,
                   float damage_radius, bool held) {
    edict_t* grenade = LobGrenade(HAND_GRENADE, {self, start, dir, speed, damage, 0, damage_radius}, timer);
    // Has to come before the explosion below, which chooses the means of death from these flags.
    grenade->spawnflags = held ? GRENADE_HAND | GRENADE_HELD : GRENADE_HAND;
    // A timer that has already run out sets the grenade off where it starts, without the throwing
    // sound.
    if (timer <= 0) {
        Grenade_Explode(grenade);
    } else {
        PlaySound(self, SNDCHAN_WEAPON, "weapons/hgrent1a.wav");
    }
}

// The direction is not normalized here, so one that is not of length 1 would change the speed.
void fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float damage_radius,
                 int radius_damage) {
    LaunchProjectile(ROCKET, {self, start, dir, speed, damage, radius_damage, damage_radius});
}

// Does not free the rocket, so rocket_touch can go on using it. A target that can be hurt takes
// the full direct damage.
void DetonateRocket(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf,
                    const vec3_t& debris_origin) {
    if (other->takedamage) {
        DealDirectDamage(self, other, plane, 0, DMGFLAG_NONE, DEATH_ROCKET);
    } else if (IsSinglePlayer() && &surf != &NO_SURFACE && !(surf.flags & SURFFLAG_NO_DEBRIS_MASK)) {
        // Throws from none to four pieces.
        for (int pieces = RandomBelow(5); pieces > 0; pieces--) {
            ThrowDebris(self, "models/objects/debris2/tris.md2", 2, debris_origin);
        }
    }
    // Whatever was struck is spared, so the direct hit is not added to by the rocket's own splash.
    DealSplashDamage(self, other, DEATH_ROCKET_SPLASH);
    SendExplosion(self->waterlevel ? TE_ROCKET_EXPLOSION_WATER : TE_ROCKET_EXPLOSION, self, ExplosionPoint(self),
                  MULTICAST_PHS);
}
