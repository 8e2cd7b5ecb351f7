/*
 * Runs seven weapons from small rows of data, each made of a few frame limits and a fire function,
 * with the shared quick-draw machine doing the stepping. A public think passes its row through a
 * visibility check and the haste runner into StepQuickDraw, which advances the gun frame and calls
 * the fire function on the firing frames. That function looks at the frame or the button and hands
 * a constant gun row to FireGun. What must last from one call to the next, the weapon state and
 * the gun frame, lies in the player's client.
 */
#include "generations/p_brikweap.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "generations/g_dyxmelee.h"
#include "generations/g_dyxtech.h"
#include "generations/g_dyxweap.h"
#include "generations/p_dyxweap.h"

namespace {

// --- The machine: weapons change at once and stand quite still.

constexpr int FRAME_REST = 0;

// The haste sound is tried only in CTF and only when the strength sound reports that it did not
// apply, so one shot does not ask for both.
void PlayTechSounds(edict_t* ent) {
    if (!CTFApplyStrengthSound(ent) && IsCtf()) {
        CTFApplyHasteSound(ent);
    }
}

void Rest(edict_t* ent) {
    ent->client->ps.gunframe = FRAME_REST;
}

// First and lowering frame are both 0, so a press starts from 0 and the first firing frame is 1.
constexpr gen_machine_t MACHINE = {
    .first_frame = FRAME_REST,
    .lowering_frame = FRAME_REST,
    .clicks = true,
    .powerup_sounds = PlayTechSounds,
    .idle = Rest,
};

void Weapon_Briky(edict_t* ent, const gen_weapon_t& weapon) {
    StepQuickDraw(ent, MACHINE, weapon);
}

// While the check fails the machine gets no step at all, so weapon state and gun frame stay as
// they were.
void Weapon_Brik3d(edict_t* ent, const gen_weapon_t& weapon) {
    if (IsVisibleOrCloaked(ent)) {
        RunWithHaste(ent, weapon, Weapon_Briky);
    }
}

// --- The knife

constexpr body_anim_t BODY_STAB = {.priority = ANIMPRIO_ATTACK, .standing = {197, 202}, .ducked = {202, 207}};

constexpr gun_t KNIFE = {
    .damage = 20,
    .muzzle = {.offset = {8, 0, -4}},
    .attack = w_fire_knife,
    .sound = "ulk1weapons/knifeair.wav",
    .channel = SNDCHAN_WEAPON,
    .animation = &BODY_STAB,
};

// Called on frames 1 to 6, but the blow falls on frame 4, the fourth step counting the press
// itself. Frame 7 makes the knife ready again.
void weapon_w_knife_fire(edict_t* ent) {
    constexpr int FRAME_STAB = 4;
    if (ent->client->ps.gunframe == FRAME_STAB) {
        FireGun(ent, KNIFE);
    }
}

// --- Bullets

constexpr gun_t PISTOL = {
    .damage = 20,
    .dm_damage = 16,
    .muzzle = {.offset = {24, 0, -8}},
    .bullets = {.kick = 5, .hspread = 100, .vspread = 200, .mod = DEATH_ULK1_PISTOL},
    .flash = FLASH_LIGHT,
    .sound = "ulk1weapons/pshot.wav",
    .channel = SNDCHAN_WEAPON,
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

// Frame 1 is the single firing frame, so one press gives one shot. Frames 2 to 5 pass without
// effect and 6 returns to ready, which puts at least six steps between two shots.
void weapon_w_pistol_fire(edict_t* ent) {
    if (!StopIfReleased(ent, FRAME_REST)) {
        FireGun(ent, PISTOL);
    }
}

constexpr int MACHINE_PISTOL_LOOP_FRAME = 4;

constexpr gun_t MACHINE_PISTOL = {
    .damage = 6,
    .dm_damage = 5,
    .muzzle = {.offset = {0, 4, -8}, .side_jitter = 2, .height_jitter = 2},
    .bullets = {.kick = 2, .hspread = 300, .vspread = 500, .mod = DEATH_ULK1_MACHINE_PISTOL},
    .flash = FLASH_LIGHT,
    .sound = "ulk1weapons/mgshot.wav",
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

constexpr int GATLING_LOOP_FRAME = 9;

constexpr gun_t GATLING = {
    .damage = 8,
    .muzzle = {.offset = {0, 6, -8}, .side_jitter = 4, .height_jitter = 2},
    .bullets = {.kick = 6, .hspread = 350, .vspread = 500, .mod = DEATH_ULK1_GATLING},
    .flash = FLASH_LIGHT,
    .sound = "ulk1weapons/ggshot.wav",
    .animation = &BODY_ATTACK,
    .ammo = 2,
};

constexpr body_anim_t BODY_BOTH_GUNS = {.priority = ANIMPRIO_ATTACK, .standing = {207, 209}, .ducked = {209, 211}};

// The first of the pair makes the noise and pays for both.
constexpr gun_t FIRST_OF_PAIR = {
    .damage = 10,
    .muzzle = {.offset = {0, 8, -8}, .side_jitter = 4, .height_jitter = 4},
    .bullets = {.kick = 6, .hspread = 350, .vspread = 600, .mod = DEATH_ULK1_DUAL_GATLING},
    .flash = FLASH_LIGHT,
    .sound = "ulk1weapons/ggshot.wav",
    .animation = &BODY_BOTH_GUNS,
    .ammo = 4,
};

// Damage and bullets are taken from the first row, so a change there reaches both guns; the muzzle
// jitter is its own.
constexpr gun_t SECOND_OF_PAIR = {
    .damage = FIRST_OF_PAIR.damage,
    .muzzle = {.offset = {0, 8, -8}, .side_jitter = -6, .height_jitter = 3},
    .bullets = FIRST_OF_PAIR.bullets,
};

// Fires the given rows from left to right on each step while the button is held. With a loop frame
// of 4 the frames run 1, 2, 3, 4 and then 2, 3, 4 again, because KeepFiring sets 1 and the next
// step adds one before it fires. Letting go makes the weapon ready at once.
template <int LoopFrame, const gun_t&... Guns>
void Spray(edict_t* ent) {
    if (!StopIfReleased(ent, FRAME_REST)) {
        (FireGun(ent, Guns), ...);
        KeepFiring(ent, LoopFrame, FRAME_REST + 1);
    }
}

// The loop frame is both the last frame and the last firing frame, so the whole cycle shoots and
// no tail follows it.
template <int LoopFrame, const gun_t&... Guns>
constexpr gen_weapon_t AUTOMATIC = {LoopFrame, LoopFrame, Spray<LoopFrame, Guns...>};

// --- Projectiles

void ShootRocket(const shot_t& shot) {
    // The row's damage arrives in the shot, but the 110 is not part of the row and goes through
    // WithQuad here.
    w_fire_rocket(shot.shooter, shot.start, shot.dir, shot.damage, 725, WithQuad(110), 130);
}

constexpr gun_t BAZOOKA = {
    .damage = 115,
    .dm_damage = 100,
    .random_damage = 20,
    .muzzle = {.offset = {12, 0, -8}},
    .attack = ShootRocket,
    .flash = FLASH_LIGHT,
    .sound = "ulk1weapons/rlshot.wav",
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

void ShootFlame(const shot_t& shot) {
    w_fire_flame(shot.shooter, shot.start, shot.dir, shot.damage, 380);
}

constexpr int FLAME_LOOP_FRAME = 3;

constexpr gun_t FLAMETHROWER = {
    .damage = 12,
    .dm_damage = 10,
    .muzzle = {.offset = {36, 0, -8}},
    .attack = ShootFlame,
    .sound = "ulk1weapons/ftshot.wav",
    .channel = SNDCHAN_WEAPON,
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

// Called on frames 1 to 3. While the button is held the frames go 1, 2, 3, 2, 3 with a shot on
// each; after release on frame 3 the weapon is ready four steps later, on frame 7.
void weapon_w_ft_fire(edict_t* ent) {
    if (!IsAttackHeld(ent)) {
        ent->client->ps.gunframe = FLAME_LOOP_FRAME;  // the frames after it let the flame die down
    } else if (ent->waterlevel >= 2) {
        // No shot and no rewind here, so the frames run on to 7 and the weapon comes to rest even
        // with the button down.
        PlaySound(ent, SNDCHAN_VOICE, "weapons/noammo.wav");
    } else {
        FireGun(ent, FLAMETHROWER);
        KeepFiring(ent, FLAME_LOOP_FRAME, FRAME_REST + 1);
    }
}

}  // namespace

void Weapon_W_Knife(edict_t* ent) {
    Weapon_Brik3d(ent, {.last_frame = 7, .last_fire_frame = 6, .fire = weapon_w_knife_fire});
}

void Weapon_W_Pistol(edict_t* ent) {
    Weapon_Brik3d(ent, {.last_frame = 6, .last_fire_frame = 1, .fire = weapon_w_pistol_fire});
}

void Weapon_W_MG(edict_t* ent) {
    Weapon_Brik3d(ent, AUTOMATIC<MACHINE_PISTOL_LOOP_FRAME, MACHINE_PISTOL>);
}

void Weapon_W_GG(edict_t* ent) {
    Weapon_Brik3d(ent, AUTOMATIC<GATLING_LOOP_FRAME, GATLING>);
}

void Weapon_W_GG2(edict_t* ent) {
    // The template row is constant, hence the copy. The flag keeps WorkTrigger from starting
    // BODY_ATTACK, since the first gun row brings the two-gun animation.
    gen_weapon_t pair = AUTOMATIC<GATLING_LOOP_FRAME, FIRST_OF_PAIR, SECOND_OF_PAIR>;
    pair.animates_itself = true;
    Weapon_Brik3d(ent, pair);
}

// Shoot does not look at the button, so a tap is enough. The rocket leaves on frame 1 and frame 10
// ends the sequence, at least ten steps from shot to shot.
void Weapon_W_RL(edict_t* ent) {
    Weapon_Brik3d(ent, {.last_frame = 10, .last_fire_frame = 1, .fire = Shoot<BAZOOKA>});
}

void Weapon_W_FT(edict_t* ent) {
    Weapon_Brik3d(ent, {.last_frame = 7, .last_fire_frame = FLAME_LOOP_FRAME, .fire = weapon_w_ft_fire});
}
