/*
 * Sets up two kinds of map trap that fire one shot each time they are used. The spawn functions go
 * through InitTrap, which stores the firing sound, the speed and the use function. The nail trap
 * then fires through zw_fire_nail along movedir, while the lava trap launches its own projectile
 * with a velocity kept in s.angles.
 */
#include "generations/g_dyxtraps.h"

#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxweap.h"
#include "player/g_explosion.h"
#include "player/g_projectile.h"
#include "world/g_mapent.h"

namespace {

constexpr int TRAP_HEAVY_NAILS = 1;

constexpr char NAIL_END_SOUND[] = "ulk3weapons/nails/s_end.wav";
constexpr char LAVA_SOUND[] = "ulk3weapons/rocket/r_exp3.wav";

void InitTrap(edict_t* self, const char* noise, float default_speed, saved_ptr<use_fn> use) {
    self->svflags = SVFLAG_NOT_SENT;
    self->noise_index = gi.soundindex(noise);
    // The default goes in before the check. A trap whose speed is still below 1 is reported and
    // gets no use function, so using it fires nothing.
    SetDefault(self->speed, default_speed);
    if (self->speed < 1) {
        ReportMistake(self, "has a speed below 1");
        return;
    }
    self->use = use;
}

void use_target_trapshooter(edict_t* self, edict_t*, edict_t*) {
    PlaySound(self, SNDCHAN_AUTO, self->noise_index);
    zw_fire_nail(self, self->s.origin, self->movedir, self->dmg, Truncate(self->speed),
                 self->spawnflags & TRAP_HEAVY_NAILS);
    // The shot may set off events that remove the trap itself, so it is checked before it makes
    // another sound.
    if (self->inuse) {
        PlaySound(self, SNDCHAN_AUTO, NAIL_END_SOUND);
    }
}

void ulk3_lavaball_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    DealDirectDamage(self, other, plane, 2 * self->dmg, DMGFLAG_NONE, DEATH_ULK3_ROCKET);
    DealSplashDamage(self, other, DEATH_ULK3_ROCKET_SPLASH);
    PlaySound(self, SNDCHAN_WEAPON, LAVA_SOUND);
    SendExplosion(TE_ROCKET_EXPLOSION, self, ExplosionPoint(self), MULTICAST_PVS);
    // Damage, sound and explosion come first because they work from the ball, which this call
    // turns into the explosion sprite.
    BecomeSpriteExplosion(self, self->s.origin, zw_explode);
    self->enemy = other;
}

void ulk3_fire_lavaball(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed,
                        float damage_radius, int radius_damage) {
    constexpr projectile_t LAVA_BALL = {
        .classname = "lavaball",
        .model = "models/objects/ulk3lavaball/tris.md2",
        .sound = "weapons/rockfly.wav",
        .movetype = MOVETYPE_TOSS,
        .effects = EFFECT_FLAG1_GLOW,
        .renderfx = RENDERFX_PULSE,
        .touch = saved<ulk3_lavaball_touch>,
    };
    LaunchProjectile(LAVA_BALL, {self, start, dir, speed, damage, radius_damage, damage_radius});
}

void use_target_lavaball(edict_t* self, edict_t*, edict_t*) {
    constexpr int DAMAGE = 14;
    constexpr int RADIUS_DAMAGE = 5;
    constexpr float DAMAGE_RADIUS = 16;
    PlaySound(self, SNDCHAN_AUTO, self->noise_index);
    ulk3_fire_lavaball(self, self->s.origin, self->s.angles, DAMAGE, Truncate(self->speed), DAMAGE_RADIUS,
                       RADIUS_DAMAGE);
}

float RandomDrift() {
    return std::trunc(crandom() * 30 - 15);
}

}  // namespace

void SP_ulk3_target_trap(edict_t* self) {
    InitTrap(self, "ulk3weapons/nails/spike.wav", 500, saved<use_target_trapshooter>);
    // Registers the sound while the map loads, as the use function plays it by name.
    gi.soundindex(NAIL_END_SOUND);
    G_SetMovedir(self->s.angles, self->movedir);
    // The flag that raises the default damage from 9 to 15 also makes the use function fire the
    // super nail.
    SetDefault(self->dmg, self->spawnflags & TRAP_HEAVY_NAILS ? 15 : 9);
}

void SP_ulk3_target_lavaball(edict_t* self) {
    InitTrap(self, LAVA_SOUND, 20, saved<use_target_lavaball>);

    // Not angles: this, times the speed, is the velocity of every ball that it throws.
    self->s.angles = {RandomDrift(), RandomDrift(), 32};
}
