// Monsters' muzzles, aims, weapons and blows.
#pragma once

#include "core/g_local.h"

constexpr int BULLET_HSPREAD = 300;
constexpr int BULLET_VSPREAD = 500;

// The machine guns of the earlier generations borrow this flash.
constexpr int FLASH_INFANTRY_GUN = 26;

vec3_t Forward(const edict_t* self);

// The point at an offset (forward, right, up) from the monster, and the muzzle of a flash number.
vec3_t ProjectFrom(const edict_t* self, const vec3_t& offset);
vec3_t MuzzleStart(const edict_t* self, int flash);

// Unit vectors from the start toward the enemy, or straight ahead when it is gone.
vec3_t AimAtEye(const edict_t* self, const vec3_t& start);
vec3_t SpreadAim(const edict_t* self, const vec3_t& start);    // at the eye, carelessly
vec3_t TrailingAim(const edict_t* self, const vec3_t& start);  // at where the eye was 0.2 s ago
vec3_t LeadingAim(const edict_t* self, const vec3_t& start);   // ahead of it and low, more so the farther it is

// For a gun that sweeps: at the pitch of the enemy's eye, and so many degrees left of the monster's own yaw.
vec3_t SweepingAim(const edict_t* self, const vec3_t& start, float yaw_offset);

// The flash number tells clients what to draw and play.
void SendMonsterFlash(const edict_t* self, const vec3_t& start, int flashtype);

void monster_fire_bullet(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread,
                         int vspread, int flashtype);
void monster_fire_shotgun(edict_t* self, const vec3_t& start, const vec3_t& aimdir, int damage, int kick, int hspread,
                          int vspread, int count, int flashtype);
void monster_fire_blaster(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int flashtype,
                          effects_t effect);
void monster_fire_grenade(edict_t* self, const vec3_t& start, const vec3_t& aimdir, int damage, int speed,
                          int flashtype);
void monster_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int flashtype);
void monster_fire_railgun(edict_t* self, const vec3_t& start, const vec3_t& aimdir, int damage, int kick,
                          int flashtype);
void monster_fire_bfg(edict_t* self, const vec3_t& start, const vec3_t& aimdir, int damage, int speed,
                      float damage_radius, int flashtype);

// A bullet with a machine gun's kick and spread.
void FireMachineGun(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int flash);

// One round of the infantry's gun, which lags behind a moving enemy and goes straight ahead without one.
void SprayBullet(edict_t* self, int damage);

// Whole shots from the muzzle of the flash number. Without an enemy they are not fired.
void FireBlasterAtEnemy(edict_t* self, int flash, int damage, int speed, effects_t effect);
void FireRocketAtEnemy(edict_t* self, int flash, int damage, int speed);
void FireBfgAtEnemy(edict_t* self, int flash, float damage_radius, const char* sound);
void FireBulletBehindEnemy(edict_t* self, int flash, int damage);

// A railgun aims some frames before it fires, which gives its victim time to step aside.
void MarkRailTarget(edict_t* self);
void FireRailAtMark(edict_t* self, int flash);

// A burst repeats its firing frame. It lasts `frames` and up to `choices` - 1 more; the firing frame calls
// ContinueBurst after each shot, which lets go when the time is up or the enemy is gone.
void StartBurst(edict_t* self, int frames, int choices = 16);
void ContinueBurst(edict_t* self);

// Whether to attack again at once: always in melee range, and half the time on the hardest skill.
bool PressesAttack(const edict_t* self);

// For a cable or a proboscis: true when the point is within its length, and no more steeply above or below.
bool TetherReaches(const vec3_t& start, const vec3_t& point, float max_pitch);

// A blow at an enemy within melee range, landing so far to the right and so high. True when it hit.
bool Strike(edict_t* self, float side, float height, int damage, int kick);
