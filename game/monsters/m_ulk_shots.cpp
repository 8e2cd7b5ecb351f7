/*
 * Builds the shots from constant projectile_t tables. A public function passes its table and the
 * caller's numbers to LaunchProjectile, and from then on the shot lives by the touch and think
 * callbacks named in the table. Most touches go through Splat, which deals the damage and turns
 * the shot into a sprite explosion; the plasma ball and the homing missile end themselves instead.
 * A think callback must schedule its own next call, or the shot stops animating or steering.
 */
#include "monsters/m_ulk_shots.h"

#include <optional>

#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/g_ai.h"
#include "monsters/m_attack.h"
#include "player/g_explosion.h"
#include "player/g_projectile.h"
#include "player/g_weapon.h"

namespace {

constexpr char SOUND_FIREBALL_HIT[] = "ulk2monster/monkey/hit.wav";
constexpr char SPRITE_TOXIC_SPLASH[] = "sprites/dtexp.sp2";

// Steps to the next frame and wraps after the last: with a count of 4 the frames run 0, 1, 2, 3,
// 0. Setting nextthink keeps the cycle alive.
void CycleFrames(edict_t* self, int count) {
    self->s.frame = self->s.frame < count - 1 ? self->s.frame + 1 : 0;
    self->nextthink = level.time + FRAMETIME;
}

// How a shot that ends in a sprite lands.
struct splat_t {
    // Multiplied by the shot's damage: at 2, a shot of 40 damage knocks back with 80, and at 0
    // there is no push.
    int knockback_per_damage;
    const char* sound;  // null for none
    const char* sprite;
};

// The shared landing. When ProjectileHits returns false nothing more is done. Damage and sound
// come before the change into an explosion, since both still need the entity as the shot it was.
void Splat(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf, const splat_t& splat) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    DealDirectDamage(self, other, plane, self->dmg * splat.knockback_per_damage, DMGFLAG_NONE, DEATH_ULK3_ROCKET);
    if (splat.sound) {
        PlaySound(self, SNDCHAN_WEAPON, splat.sound);
    }
    BecomeSpriteExplosion(self, self->s.origin, {.sprite = splat.sprite, .last_frame = 2});
}

void ulk1_needle_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    Splat(self, other, plane, surf, {0, nullptr, SPRITE_TOXIC_SPLASH});
}

void ulk1_needle_think(edict_t* self) {
    CycleFrames(self, 12);
}

constexpr projectile_t NEEDLE = {
    .classname = "needle",
    .model = "models/monsters/ulk1/doctor/shot/tris.md2",
    .renderfx = RENDERFX_FULL_BRIGHT,
    .touch = saved<ulk1_needle_touch>,
    .think = saved<ulk1_needle_think>,
};

void d_fireball_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    Splat(self, other, plane, surf, {2, SOUND_FIREBALL_HIT, "sprites/dfexp.sp2"});
}

void ulk2_head_fireball_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    Splat(self, other, plane, surf, {2, SOUND_FIREBALL_HIT, "sprites/headexp.sp2"});
}

// The fireballs differ only in their flight sprite and in the touch that picks their explosion.
// They have no think; the fast-animation effect moves the sprite.
constexpr projectile_t Fireball(const char* sprite, saved_ptr<touch_fn> touch) {
    return {
        .classname = "fireball",
        .model = sprite,
        .sound = SOUND_FIREBALL,
        .effects = EFFECT_HYPERBLASTER | EFFECT_FAST_ANIMATION,
        .renderfx = RENDERFX_FULL_BRIGHT,
        .touch = touch,
    };
}

constexpr projectile_t IMP_FIREBALL = Fireball("sprites/dfire.sp2", saved<d_fireball_touch>);
constexpr projectile_t HEAD_FIREBALL = Fireball("sprites/headball.sp2", saved<ulk2_head_fireball_touch>);

void d_toxicball_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    Splat(self, other, plane, surf, {2, "ulk2monstr/cu/hit.wav", SPRITE_TOXIC_SPLASH});
}

constexpr projectile_t TOXIC_BALL = {
    .classname = "toxicball",
    .model = "sprites/dtoxic.sp2",
    .sound = SOUND_TOXIC_BALL,
    .effects = EFFECT_FAST_ANIMATION,
    .renderfx = RENDERFX_FULL_BRIGHT,
    .touch = saved<d_toxicball_touch>,
};

// Does not use Splat, because this shot ends in an explosion message and not in a sprite. The
// entity is freed last, as each step before it still reads from it.
void spiderchild_plasma_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (!ProjectileHits(self, other, surf)) {
        return;
    }
    DealDirectDamage(self, other, plane, 0, DMGFLAG_NONE, DEATH_UNSPECIFIED);
    PlaySound(self, SNDCHAN_AUTO, "ulk2weapons/phit.wav");
    SendExplosion(TE_PLASMA_EXPLOSION, self, ExplosionPoint(self), MULTICAST_PHS);
    G_FreeEdict(self);
}

void spiderchild_plasma_think(edict_t* self) {
    CycleFrames(self, 4);
}

constexpr projectile_t PLASMA_BALL = {
    .classname = "plasma",
    .model = "sprites/ulk2spi.sp2",
    .effects = EFFECT_HYPERBLASTER | EFFECT_FAST_ANIMATION,
    .touch = saved<spiderchild_plasma_touch>,
    .think = saved<spiderchild_plasma_think>,
};

// Tells whether the missile may chase this entity: a living, damageable monster or player, in
// front and in sight, but not the one who fired it. The view test depends on the missile's angles,
// which its think keeps turned along its flight.
bool IsQuarry(const edict_t* missile, const edict_t* ent) {
    return (IsMonster(ent) || ent->client) && ent != missile->owner && ent->takedamage && ent->health > 0 &&
           infront(missile, ent) && visible(missile, ent);
}

// Returns the way to the nearest quarry, or nothing if there is none within the radius. The 16
// units added to the height make the missile aim above the target's origin.
std::optional<vec3_t> OffsetToNearestQuarry(const edict_t* missile) {
    constexpr float HOMING_RADIUS = 1000;
    std::optional<vec3_t> nearest;
    for (const edict_t* ent : EntitiesInRadius(missile->s.origin, HOMING_RADIUS)) {
        const vec3_t offset = ent->s.origin - missile->s.origin + vec3_t{0, 0, 16};
        // The distance is compared first, so the costlier sight test runs only for an entity that
        // could replace the nearest one. A closer entity that is hidden does not displace a
        // visible one.
        if ((!nearest || VectorLength(offset) < VectorLength(*nearest)) && IsQuarry(missile, ent)) {
            nearest = offset;
        }
    }
    return nearest;
}

// Turns the missile a little towards its quarry at each think. With no quarry it flies straight
// on, but keeps looking.
void revenant_fireball_think(edict_t* self) {
    if (const std::optional<vec3_t> offset = OffsetToNearestQuarry(self)) {
        // Half a unit vector added to the present direction bends the path gradually: a quarry at
        // a right angle turns (1, 0) into (1, 0.5), about 27 degrees. Normalizing keeps movedir a
        // unit vector, on which the velocity below relies.
        self->movedir = Normalized(self->movedir + Normalized(*offset) * 0.5f);
        self->s.angles = vectoangles(self->movedir);
        // The speed is read from the old velocity before it is replaced, so homing changes the
        // direction but not the speed.
        self->velocity = self->movedir * VectorLength(self->velocity);
    }
    self->nextthink = level.time + FRAMETIME;
}

// The missile blows up like a rocket, and is freed only after DetonateRocket has read its damage
// and owner.
void revenant_fireball_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (ProjectileHits(self, other, surf)) {
        DetonateRocket(self, other, plane, surf, ExplosionPoint(self));
        G_FreeEdict(self);
    }
}

constexpr projectile_t HOMING_MISSILE = {
    .classname = "fireball",
    .model = "models/objects/ulk3lavaball/tris.md2",
    .effects = EFFECT_ROCKET_TRAIL,
    .renderfx = RENDERFX_PULSE,
    .touch = saved<revenant_fireball_touch>,
    .think = saved<revenant_fireball_think>,
};

}  // namespace

// Callers give damage before speed, but the launch data takes speed before damage. Both are ints,
// so a mix-up would compile without complaint; the same holds for the launchers below.
void ulk1_fire_needle(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed) {
    LaunchProjectile(NEEDLE, {self, start, dir, speed, damage});
}

void d_fire_imp(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed) {
    LaunchProjectile(IMP_FIREBALL, {self, start, dir, speed, damage});
}

void ulk2_head_fireball(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed) {
    LaunchProjectile(HEAD_FIREBALL, {self, start, dir, speed, damage});
}

void d_fire_baron(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed) {
    LaunchProjectile(TOXIC_BALL, {self, start, dir, speed, damage});
}

void spiderchild_plasma(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed) {
    LaunchProjectile(PLASMA_BALL, {self, start, dir, speed, damage});
}

void revenant_fire_fireball(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed,
                            float damage_radius, int radius_damage) {
    // The blast values change places too: the launch data takes the radius damage before the
    // radius.
    LaunchProjectile(HOMING_MISSILE, {self, start, dir, speed, damage, radius_damage, damage_radius});
}

// Any function of type shot_fn can be passed in. Without an enemy there is neither sound nor shot.
void ThrowFireball(edict_t* self, shot_fn* fire, const vec3_t& offset, int damage, int speed) {
    if (EnemyOf(self)) {
        const vec3_t start = ProjectFrom(self, offset);
        PlaySound(self, SNDCHAN_WEAPON, SOUND_FIREBALL);
        fire(self, start, AimAtEye(self, start), damage, speed);
    }
}
