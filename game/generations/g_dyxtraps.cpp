#include "generations/g_dyxtraps.h"

#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxweap.h"
#include "player/g_combat.h"
#include "world/g_decoration.h"
#include "world/g_mapent.h"

namespace {

constexpr int TRAP_HEAVY_NAILS = 1;

constexpr char NAIL_END_SOUND[] = "ulk3weapons/nails/s_end.wav";
constexpr char LAVA_SOUND[] = "ulk3weapons/rocket/r_exp3.wav";

void InitTrap(edict_t* self, const char* noise, float default_speed, saved_ptr<use_fn> use) {
    self->svflags = SVFLAG_NOT_SENT;
    self->noise_index = gi.soundindex(noise);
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
    if (self->inuse) {
        PlaySound(self, SNDCHAN_AUTO, NAIL_END_SOUND);
    }
}

void ulk3_lavaball_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (other == self->owner) {
        return;
    }
    if (IsSky(surf)) {
        G_FreeEdict(self);
        return;
    }

    const vec3_t point = self->s.origin - self->velocity * 0.02f;
    if (other->takedamage) {
        T_Damage(other, self, self->owner, self->velocity, self->s.origin, plane.normal, self->dmg, 2 * self->dmg,
                 DMGFLAG_NONE, DEATH_ULK3_ROCKET);
    }
    T_RadiusDamage(self, self->owner, static_cast<float>(self->radius_dmg), other, self->dmg_radius,
                   DEATH_ULK3_ROCKET_SPLASH);
    PlaySound(self, SNDCHAN_WEAPON, LAVA_SOUND);
    BeginTempEntity(TE_ROCKET_EXPLOSION);
    gi.WritePosition(point);
    gi.multicast(self->s.origin, MULTICAST_PVS);

    self->enemy = other;
    BecomeSprite(self, "sprites/s_explod.sp2", saved<zw_explode>, FRAMETIME);
}

void ulk3_fire_lavaball(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed,
                        float damage_radius, int radius_damage) {
    edict_t* ball = G_Spawn();
    ball->classname = "lavaball";
    ball->owner = self;
    ball->movetype = MOVETYPE_TOSS;
    ball->solid = SOLID_BBOX;
    ball->clipmask = TRACEMASK_SHOT;
    ball->s.origin = start;
    ball->s.angles = vectoangles(dir);
    ball->movedir = dir;
    ball->velocity = dir * static_cast<float>(speed);
    ball->s.effects |= EFFECT_FLAG1_GLOW;
    ball->s.renderfx |= RENDERFX_PULSE;
    ball->s.modelindex = gi.modelindex("models/objects/ulk3lavaball/tris.md2");
    ball->s.sound = gi.soundindex("weapons/rockfly.wav");
    ball->dmg = damage;
    ball->radius_dmg = radius_damage;
    ball->dmg_radius = damage_radius;
    ball->touch = saved<ulk3_lavaball_touch>;
    const int lifetime = 8000 / speed;
    SetThink(ball, saved<G_FreeEdict>, static_cast<float>(lifetime));
    gi.linkentity(ball);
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
    gi.soundindex(NAIL_END_SOUND);
    G_SetMovedir(self->s.angles, self->movedir);
    SetDefault(self->dmg, self->spawnflags & TRAP_HEAVY_NAILS ? 15 : 9);
}

void SP_ulk3_target_lavaball(edict_t* self) {
    InitTrap(self, LAVA_SOUND, 20, saved<use_target_lavaball>);

    // Not angles: this, times the speed, is the velocity of every ball that it throws.
    self->s.angles = {RandomDrift(), RandomDrift(), 32};
}
