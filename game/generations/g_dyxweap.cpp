/*
 * Fires the projectiles of several weapon sets and settles what happens when they hit. A constant
 * projectile_t describes each kind and names its touch and think functions; the fire functions add
 * owner, direction, speed and damage and hand both to the launcher. Apart from the trail bolt's,
 * the touch functions first ask ProjectileHits and do nothing when it says no. They then deal
 * damage before the entity is freed or turned into an explosion sprite, because the damage is
 * worked out from the projectile.
 */
#include "generations/g_dyxweap.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "player/g_explosion.h"
#include "player/g_projectile.h"

namespace {

// --- Nails

constexpr int NAIL_SUPER = 0x1;

void PlayRicochet(edict_t* nail) {
    constexpr struct {
        float below;
        const char* sound;
    } RICOCHETS[] = {
        {0.1f, "ulk3weapons/nails/ric3.wav"},
        {0.2f, "ulk3weapons/nails/ric2.wav"},
        {0.3f, "ulk3weapons/nails/ric1.wav"},
        {0.5f, "ulk3weapons/nails/tink1.wav"},
    };
    const float draw = frandom();
    // The limits are cumulative and must rise from row to row. A draw of 0.25 fails the first two
    // and plays ric1; the first three sounds have a chance of a tenth each, tink1 a fifth, and
    // half of all hits stay silent.
    for (const auto& [below, sound] : RICOCHETS) {
        if (draw < below) {
            PlaySound(nail, SNDCHAN_WEAPON, sound, SNDATTN_STATIC);
            return;
        }
    }
}

void nail_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    MakeImpactNoise(self);
    if (other->takedamage) {
        // zw_fire_nail put the flag there at launch. Here it changes only the means of death; the
        // damage was already set by the caller.
        const means_of_death_t mod = self->spawnflags & NAIL_SUPER ? DEATH_ULK3_SUPER_NAIL : DEATH_ULK3_NAIL;
        DealDirectDamage(self, other, plane, 0, DMGFLAG_BULLET, mod);
    } else {
        SendTempEntity(TE_SHOTGUN, self->s.origin, plane.normal, MULTICAST_PVS);
        if (IsSinglePlayer()) {
            PlayRicochet(self);
        }
    }
    // Both branches still need the nail, for its damage or its origin, so it is freed last.
    G_FreeEdict(self);
}

constexpr projectile_t NAIL = {
    .classname = "nail",
    .model = "models/objects/ulk3nail/tris.md2",
    .renderfx = RENDERFX_UNSHADED,
    .svflags = SVFLAG_CORPSE_CLIP,
    .touch = saved<nail_touch>,
    .warns_monsters = true,
    .muzzle_backoff = 10,
};

// --- Grenades and rockets

struct warhead_t {
    means_of_death_t direct, splash;
    const char* sound;
    sprite_explosion_t explosion;
    // Passed to ExplosionPoint. Only BRIK_WARHEAD replaces this default.
    float seconds_back = 0.02f;
};

constexpr warhead_t ZW_GRENADE_WARHEAD = {
    .direct = DEATH_ULK3_GRENADE,
    .splash = DEATH_ULK3_GRENADE_SPLASH,
    .sound = "ulk3weapons/rocket/r_exp3.wav",
    .explosion = zw_explode,
};

constexpr warhead_t ZW_WARHEAD = {
    .direct = DEATH_ULK3_ROCKET,
    .splash = DEATH_ULK3_ROCKET_SPLASH,
    .sound = "ulk3weapons/rocket/r_exp3.wav",
    .explosion = zw_explode,
};

constexpr sprite_explosion_t d_rocket_explode = {
    .sprite = "sprites/drexp.sp2", .last_frame = 2, .effects = EFFECT_FLAG1_GLOW};

constexpr warhead_t HASK_WARHEAD = {
    .direct = DEATH_ULK2_ROCKET,
    .splash = DEATH_ULK2_ROCKET_SPLASH,
    .sound = "ulk2weapons/rockexp.wav",
    .explosion = d_rocket_explode,
};

constexpr sprite_explosion_t w_rocket_explode = {
    .sprite = "sprites/wrexp.sp2", .last_frame = 4, .effects = EFFECT_FLAG1_GLOW};

constexpr warhead_t BRIK_WARHEAD = {
    .direct = DEATH_ULK1_ROCKET,
    .splash = DEATH_ULK1_ROCKET_SPLASH,
    .sound = "ulk1weapons/explode.wav",
    .explosion = w_rocket_explode,
    .seconds_back = 0.04f,
};

void ShowExplosion(edict_t* self, const warhead_t& warhead) {
    // The point is worked out once, before the entity changes into the sprite, so the explosion
    // effect and the sprite appear in the same place.
    const vec3_t point = ExplosionPoint(self, warhead.seconds_back);
    PlaySound(self, SNDCHAN_AUTO, warhead.sound);
    SendExplosion(TE_ROCKET_EXPLOSION, self, point, MULTICAST_PVS);
    BecomeSpriteExplosion(self, point, warhead.explosion);
}

// Runs in two ways: as the think function when the timer ends, and from zw_grenade_touch on a
// direct hit. DealGrenadeDamage is not given a victim, which is why the touch function stores it
// in enemy first.
void zw_grenade_explode(edict_t* self) {
    MakeImpactNoise(self);
    DealGrenadeDamage(self, ZW_GRENADE_WARHEAD.direct, ZW_GRENADE_WARHEAD.splash);
    ShowExplosion(self, ZW_GRENADE_WARHEAD);
}

void zw_grenade_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    // Only something that takes damage and is not a brush model sets the grenade off. It bounces
    // off walls, and also off doors or buttons that can be damaged.
    if (other->takedamage && other->solid != SOLID_BSP) {
        self->enemy = other;
        zw_grenade_explode(self);
    } else {
        PlaySound(self, SNDCHAN_WEAPON | SNDCHAN_RELIABLE, "ulk3weapons/grenades/bounce.wav");
    }
}

constexpr projectile_t ZW_GRENADE = {
    .classname = "grenade",
    .model = "models/objects/ulk3grenade/tris.md2",
    .movetype = MOVETYPE_BOUNCE,
    .effects = EFFECT_GRENADE_TRAIL,
    .touch = saved<zw_grenade_touch>,
    .think = saved<zw_grenade_explode>,
};

void RocketTouch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf,
                 const warhead_t& warhead) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    MakeImpactNoise(self);
    DealDirectDamage(self, other, plane, 0, DMGFLAG_NONE, warhead.direct);
    DealSplashDamage(self, other, warhead.splash);
    ShowExplosion(self, warhead);
}

// A touch function has a fixed signature with no room for a warhead, so each rocket needs a small
// function of its own to supply one.
void zw_rocket_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    RocketTouch(self, other, plane, surf, ZW_WARHEAD);
}

void d_rocket_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    RocketTouch(self, other, plane, surf, HASK_WARHEAD);
}

void w_rocket_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    RocketTouch(self, other, plane, surf, BRIK_WARHEAD);
}

constexpr projectile_t ZW_ROCKET = {
    .classname = "rocket",
    .model = "models/objects/rocket/tris.md2",
    .sound = "weapons/rockfly.wav",
    .effects = EFFECT_GRENADE_TRAIL,
    .touch = saved<zw_rocket_touch>,
};

constexpr projectile_t HASK_ROCKET = {
    .classname = "rocket",
    .model = "models/objects/ulk2rocket/tris.md2",
    .sound = "weapons/rockfly.wav",
    .effects = EFFECT_HYPERBLASTER,
    .touch = saved<d_rocket_touch>,
    .warns_monsters = true,
};

constexpr projectile_t BRIK_ROCKET = {
    .classname = "rocket",
    .model = "models/objects/ulk1rocket/tris.md2",
    .sound = "weapons/rockfly.wav",
    .effects = EFFECT_ROCKET_TRAIL,
    .touch = saved<w_rocket_touch>,
    .warns_monsters = true,
};

// Deals no damage and shows nothing, whatever the bolt meets.
void zwrocketTrail_touch(edict_t* self, edict_t*, const cplane_t&, const csurface_t&) {
    G_FreeEdict(self);
}

// An entity draws one trail only, so a harmless bolt flies along to add the fire to the rocket's smoke.
constexpr projectile_t zwrocket_trail = {
    .classname = "bolt",
    .model = "models/objects/laser/tris.md2",
    .effects = EFFECT_BLASTER,
    .svflags = SVFLAG_CORPSE_CLIP,
    .touch = saved<zwrocketTrail_touch>,
};

// --- Plasma, flames and rays

constexpr sprite_explosion_t d_plasma_explode = {
    .sprite = "sprites/Pexp.sp2",
    .last_frame = 3,
    .renderfx = RENDERFX_FULL_BRIGHT,
};

void plasma_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    MakeImpactNoise(self);
    // This is all the damage plasma does; unlike the flame it has no blast.
    DealDirectDamage(self, other, plane, 1, DMGFLAG_ENERGY, DEATH_ULK2_PLASMA);
    PlaySound(self, SNDCHAN_AUTO, "ulk2weapons/phit.wav");
    BecomeSpriteExplosion(self, ExplosionPoint(self), d_plasma_explode);
    self->enemy = other;
}

constexpr projectile_t PLASMA = {
    .classname = "plasma",
    .model = "sprites/plasma.sp2",
    .effects = EFFECT_ULK_QUAD_GLOW | EFFECT_FAST_ANIMATION,
    .svflags = SVFLAG_CORPSE_CLIP,
    .touch = saved<plasma_touch>,
    .warns_monsters = true,
    .muzzle_backoff = 12,
};

// Used both for the burning in flight and for the burst on impact.
constexpr float FLAME_RADIUS = 40;
constexpr sprite_explosion_t w_flame_explode = {.sprite = "sprites/wfexp.sp2", .last_frame = 2};

void flame_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    MakeImpactNoise(self);
    DealDirectDamage(self, other, plane, 1, DMGFLAG_ENERGY, DEATH_ULK1_FLAMETHROWER);
    // The entity that was hit is passed as the one to ignore, so it does not take the burst on top
    // of the direct damage. The owner is not left out here, as he is in Flame_think.
    T_RadiusDamage(self, self->owner, 40, other, FLAME_RADIUS, DEATH_ULK1_FLAMES);
    PlaySound(self, SNDCHAN_VOICE, "ulk1weapons/fthit.wav");
    BecomeSpriteExplosion(self, ExplosionPoint(self), w_flame_explode);
    self->enemy = other;
}

// A flame has no height, so it is under water as soon as it is wet.
void Flame_think(edict_t* self) {
    constexpr int PULSES = 6;
    // The frame number doubles as the count of pulses. A flame that starts at frame 0 burns on six
    // thinks and is freed on the seventh, unless it hits something or gets wet before that.
    if (self->s.frame >= PULSES || self->waterlevel > 0) {
        G_FreeEdict(self);
        return;
    }
    self->s.frame++;
    self->nextthink = level.time + FRAMETIME;
    // The owner is passed as the one to ignore, so that a flame just leaving his weapon does not
    // burn him.
    T_RadiusDamage(self, self->owner, 32, self->owner, FLAME_RADIUS, DEATH_ULK1_FLAMES);
}

constexpr projectile_t FLAME = {
    .classname = "flame",
    .model = "sprites/wflame.sp2",
    .effects = EFFECT_FLAG1_GLOW,
    .renderfx = RENDERFX_FULL_BRIGHT,
    .svflags = SVFLAG_CORPSE_CLIP,
    .touch = saved<flame_touch>,
    .think = saved<Flame_think>,
    .warns_monsters = true,
    .muzzle_backoff = 12,
};

void zink_raygunshot_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    DealDirectDamage(self, other, plane, 0, DMGFLAG_NONE, DEATH_GRAPPLE);
    BecomeSpriteExplosion(self, self->s.origin, {.sprite = "sprites/raygun.sp2"});
    // A sound in s.sound loops for as long as the entity carries it, so it goes on with the sprite
    // instead of playing once.
    self->s.sound = gi.soundindex("ulk3weapons/lightning/lhit.wav");
    self->enemy = other;
}

void zink_raygunshot_think(edict_t* self) {
    // Runs through frames 0, 1 and 2 and starts again. It only animates and sets no limit on the
    // flight.
    self->s.frame = (self->s.frame + 1) % 3;
    self->nextthink = level.time + FRAMETIME;
}

constexpr projectile_t RAY = {
    .classname = "raygunshot",
    .model = "models/proj/beam/tris.md2",
    .renderfx = RENDERFX_FULL_BRIGHT,
    .touch = saved<zink_raygunshot_touch>,
    .think = saved<zink_raygunshot_think>,
};

}  // namespace

void zw_fire_nail(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, bool super) {
    // The launch data takes speed before damage, the reverse of the parameters here. Both are
    // whole numbers, so the compiler would not notice a swap. The last value carries the flag that
    // nail_touch reads from spawnflags.
    LaunchProjectile(NAIL, {self, start, Normalized(dir), speed, damage, 0, 0, super ? NAIL_SUPER : 0});
}

void zw_fire_grenade(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float timer,
                     float radius) {
    // The timer sets when zw_grenade_explode runs as the think function, if no direct hit has set
    // the grenade off before.
    LobGrenade(ZW_GRENADE, {self, start, dir, speed, damage, 0, radius}, timer);
}

void zw_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int radius_damage,
                    float radius) {
    edict_t* rocket = LaunchProjectile(ZW_ROCKET, {self, start, dir, speed, damage, radius_damage, radius});
    // The rocket owns the bolt, and the engine lets an entity and its owner pass through each
    // other, so the two do not collide. The bolt's speed is fixed at 950 whatever the rocket's is,
    // so a rocket with a very different speed would part from its fire. No damage is given.
    LaunchProjectile(zwrocket_trail, {.owner = rocket, .start = start, .dir = Normalized(dir), .speed = 950});
}

void d_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int radius_damage,
                   float radius) {
    // The direction goes in as it is, so its length scales the speed. Callers should pass a unit
    // vector, here as for the other rockets, the grenade and the ray.
    LaunchProjectile(HASK_ROCKET, {self, start, dir, speed, damage, radius_damage, radius});
}

void d_fire_plasma(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed) {
    LaunchProjectile(PLASMA, {self, start, Normalized(dir), speed, damage});
}

void w_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int radius_damage,
                   float radius) {
    LaunchProjectile(BRIK_ROCKET, {self, start, dir, speed, damage, radius_damage, radius});
}

void w_fire_flame(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed) {
    // Normalized, so speed alone decides how far the flame gets before its pulses run out.
    LaunchProjectile(FLAME, {self, start, Normalized(dir), speed, damage});
}

void zink_fire_raygunshot(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed) {
    LaunchProjectile(RAY, {self, start, dir, speed, damage});
}
