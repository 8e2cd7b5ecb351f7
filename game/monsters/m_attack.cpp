/*
 * Turns a monster's facing and its enemy's position into muzzle points, aims and shots. A typical
 * shot takes its start from a flash number and its aim from that start, then goes through a
 * wrapper that fires the weapon and sends the flash to clients. When the enemy is gone, aims fall
 * back to straight ahead, while the calls named for firing at an enemy do nothing. Bursts and rail
 * shots span several frames and keep their state on the monster, so StartBurst must come before
 * ContinueBurst, and MarkRailTarget before FireRailAtMark.
 */
#include "monsters/m_attack.h"

#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/g_ai.h"
#include "monsters/m_flash.h"
#include "monsters/m_frames.h"
#include "monsters/m_react.h"
#include "player/g_bfg.h"
#include "player/g_hitscan.h"
#include "player/g_weapon.h"

vec3_t Forward(const edict_t* self) {
    return AngleVectors(self->s.angles).forward;
}

vec3_t ProjectFrom(const edict_t* self, const vec3_t& offset) {
    const axes_t axes = AngleVectors(self->s.angles);
    return G_ProjectSource(self->s.origin, offset, axes.forward, axes.right);
}

vec3_t MuzzleStart(const edict_t* self, int flash) {
    // The number is used as a bare index, so it must lie within the offset table. Callers send the
    // same number to the clients, which keeps the shot and its flash together.
    return ProjectFrom(self, monster_flash_offset[flash]);
}

vec3_t AimAtEye(const edict_t* self, const vec3_t& start) {
    const edict_t* enemy = EnemyOf(self);
    return enemy ? Normalized(EyePosition(enemy) - start) : Forward(self);
}

// Against 8192 ahead, a shift of up to 1000 sideways is about 7 degrees, and one of up to 500
// vertically about 3.5, whatever the distance to the enemy.
vec3_t SpreadAim(const edict_t* self, const vec3_t& start) {
    const axes_t axes = AngleVectors(vectoangles(AimAtEye(self, start)));
    const float across = 1000 * crandom();
    const float upward = 500 * crandom();
    return Normalized(axes.forward * 8192 + axes.right * across + axes.up * upward);
}

vec3_t TrailingAim(const edict_t* self, const vec3_t& start) {
    const edict_t* enemy = EnemyOf(self);
    // For an enemy running across at 300 units a second, the aim falls 60 units behind; one that
    // stands still is aimed at exactly.
    return enemy ? Normalized(EyePosition(enemy) - enemy->velocity * 0.2f - start) : Forward(self);
}

vec3_t LeadingAim(const edict_t* self, const vec3_t& start) {
    const edict_t* enemy = EnemyOf(self);
    if (!enemy) {
        return Forward(self);
    }

    // By range class: seconds of the enemy's motion, and shares of its view height below its origin.
    constexpr float LEADS[] = {0.15f, 0.28f, 0.45f, 1};
    constexpr float DROPS[] = {0.2f, 0.3f, 0.4f};
    const range_t distance = range(self, enemy);
    // DROPS has no entry for RANGE_FAR, so that class must not index it. Its drop is drawn at
    // random instead, between the origin and a full view height below.
    const float drop = distance == RANGE_FAR ? frandom() : DROPS[distance];

    // With a lead of 0.15, an enemy at 300 units a second is led by 45 units, and a drop of 0.2
    // with a view height of 22 puts the aim 4.4 below its origin. The next line sets the height
    // afresh, so vertical motion is not led.
    vec3_t target = enemy->s.origin + enemy->velocity * LEADS[distance];
    target.z = enemy->s.origin.z - drop * float(enemy->viewheight);
    return Normalized(target - start);
}

vec3_t SweepingAim(const edict_t* self, const vec3_t& start, float yaw_offset) {
    const float pitch = EnemyOf(self) ? vectoangles(AimAtEye(self, start))[PITCH] : 0;
    return AngleVectors({pitch, self->s.angles[YAW] + yaw_offset, 0}).forward;
}

// Clients read the fields in this order and in these sizes, so neither may change on its own. The
// message goes to those who could potentially see the muzzle.
void SendMonsterFlash(const edict_t* self, const vec3_t& start, int flashtype) {
    gi.WriteByte(SVCMSG_MONSTER_MUZZLEFLASH);
    gi.WriteShort(SlotOf(self));
    gi.WriteByte(flashtype);
    gi.multicast(start, MULTICAST_PVS);
}

void monster_fire_bullet(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread,
                         int vspread, int flashtype) {
    fire_bullet(self, start, dir, damage, kick, hspread, vspread, DEATH_UNSPECIFIED);
    SendMonsterFlash(self, start, flashtype);
}

void monster_fire_shotgun(edict_t* self, const vec3_t& start, const vec3_t& aimdir, int damage, int kick, int hspread,
                          int vspread, int count, int flashtype) {
    fire_shotgun(self, start, aimdir, damage, kick, hspread, vspread, count, DEATH_UNSPECIFIED);
    SendMonsterFlash(self, start, flashtype);
}

void monster_fire_blaster(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int flashtype,
                          effects_t effect) {
    fire_blaster(self, start, dir, damage, speed, effect, false);
    SendMonsterFlash(self, start, flashtype);
}

void monster_fire_grenade(edict_t* self, const vec3_t& start, const vec3_t& aimdir, int damage, int speed,
                          int flashtype) {
    // The blast radius grows with the damage: 50 gives 90 units here, and 70 for a rocket.
    fire_grenade(self, start, aimdir, damage, speed, 2.5f, float(damage + 40));
    SendMonsterFlash(self, start, flashtype);
}

void monster_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int flashtype) {
    fire_rocket(self, start, dir, damage, speed, float(damage + 20), damage);
    SendMonsterFlash(self, start, flashtype);
}

void monster_fire_railgun(edict_t* self, const vec3_t& start, const vec3_t& aimdir, int damage, int kick,
                          int flashtype) {
    fire_rail(self, start, aimdir, damage, kick);
    SendMonsterFlash(self, start, flashtype);
}

void monster_fire_bfg(edict_t* self, const vec3_t& start, const vec3_t& aimdir, int damage, int speed,
                      float damage_radius, int flashtype) {
    fire_bfg(self, start, aimdir, damage, speed, damage_radius);
    SendMonsterFlash(self, start, flashtype);
}

void FireMachineGun(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int flash) {
    monster_fire_bullet(self, start, dir, damage, 4, BULLET_HSPREAD, BULLET_VSPREAD, flash);
}

void SprayBullet(edict_t* self, int damage) {
    const vec3_t start = MuzzleStart(self, FLASH_INFANTRY_GUN);
    FireMachineGun(self, start, TrailingAim(self, start), damage, FLASH_INFANTRY_GUN);
}

void FireBlasterAtEnemy(edict_t* self, int flash, int damage, int speed, effects_t effect) {
    // Tested here because AimAtEye would otherwise turn a missing enemy into a shot straight
    // ahead.
    if (EnemyOf(self)) {
        const vec3_t start = MuzzleStart(self, flash);
        monster_fire_blaster(self, start, AimAtEye(self, start), damage, speed, flash, effect);
    }
}

void FireRocketAtEnemy(edict_t* self, int flash, int damage, int speed) {
    if (EnemyOf(self)) {
        const vec3_t start = MuzzleStart(self, flash);
        monster_fire_rocket(self, start, AimAtEye(self, start), damage, speed, flash);
    }
}

void FireBfgAtEnemy(edict_t* self, int flash, float damage_radius, const char* sound) {
    if (EnemyOf(self)) {
        const vec3_t start = MuzzleStart(self, flash);
        PlaySound(self, SNDCHAN_VOICE, sound);
        monster_fire_bfg(self, start, AimAtEye(self, start), 50, 300, damage_radius, flash);
    }
}

void FireBulletBehindEnemy(edict_t* self, int flash, int damage) {
    if (EnemyOf(self)) {
        const vec3_t start = MuzzleStart(self, flash);
        FireMachineGun(self, start, TrailingAim(self, start), damage, flash);
    }
}

void MarkRailTarget(edict_t* self) {
    if (const edict_t* enemy = EnemyOf(self)) {
        self->pos1 = EyePosition(enemy);
    }
}

void FireRailAtMark(edict_t* self, int flash) {
    if (EnemyOf(self)) {
        const vec3_t start = MuzzleStart(self, flash);
        // The aim is at the mark and not at where the enemy is now; the enemy is merely required
        // to exist.
        monster_fire_railgun(self, start, Normalized(self->pos1 - start), 50, 100, flash);
    }
}

void StartBurst(edict_t* self, int frames, int choices) {
    self->monsterinfo.pausetime = level.time + float(frames + RandomBelow(choices)) * FRAMETIME;
}

void ContinueBurst(edict_t* self) {
    // HoldFrame is called with false as well as true, so the last shot also releases the frame and
    // the animation goes on.
    HoldFrame(self, EnemyOf(self) && level.time < self->monsterinfo.pausetime);
}

bool PressesAttack(const edict_t* self) {
    return (IsHardestSkill() && frandom() < 0.5f) || IsEnemyInMeleeRange(self);
}

bool TetherReaches(const vec3_t& start, const vec3_t& point, float max_pitch) {
    constexpr float LENGTH = 256;
    const float pitch = vectoangles(start - point)[PITCH];
    // Pitches from vectoangles can run down toward -360, so one of -330 is folded to 30 before the
    // comparison; unfolded, a gentle slope would count as a steep one.
    return Distance(start, point) <= LENGTH && std::abs(pitch < -180 ? pitch + 360 : pitch) <= max_pitch;
}

bool Strike(edict_t* self, float side, float height, int damage, int kick) {
    constexpr float REACH = 80;
    // Without an enemy the blow counts as a miss and fire_hit is not called.
    return EnemyOf(self) && fire_hit(self, {REACH, side, height}, damage, kick);
}
