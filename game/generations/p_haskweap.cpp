/*
 * Runs ten weapons whose gun frames cover raising, lowering, swaying and firing, in that order. A
 * public think passes its row to Weapon_Hask, which clears the quad and calls Weapon_Hask2 by way
 * of the haste runner. That step raises and lowers the weapon itself and leaves the ready and
 * firing states to WorkTrigger, which calls Sway or the row's fire function. Fire functions choose
 * by gun frame or button when FireGun gets a gun row, and the automatic ones set the frame back to
 * keep going.
 */
#include "generations/p_haskweap.h"

#include "core/g_messages.h"
#include "core/q_math.h"
#include "generations/g_dyxmelee.h"
#include "generations/g_dyxweap.h"
#include "generations/p_dyxweap.h"
#include "player/g_bfg.h"
#include "player/p_anim.h"
#include "player/p_weapon.h"

namespace {

// --- The machine: weapons are raised and lowered, and swing from side to side while the player runs.

constexpr int FRAME_RAISE_LAST = 3;
constexpr int FRAME_LOWER_FIRST = 4;
constexpr int FRAME_LOWER_LAST = 7;
constexpr int FRAME_REST = 8;
// Frames 9 and 10 lead into the swing once; after that 11 to 22 repeat, twelve frames to a round.
constexpr int FRAME_SWAY_LOOP = 11;
constexpr int FRAME_SWAY_LAST = 22;
constexpr int FRAME_FIRE_FIRST = 27;

// A frame outside 8 to 22, such as 27 after a shot, starts over at the rest frame.
int NextRunningFrame(int frame) {
    if (frame == FRAME_SWAY_LAST) {
        return FRAME_SWAY_LOOP;
    }
    return frame >= FRAME_REST && frame < FRAME_SWAY_LAST ? frame + 1 : FRAME_REST;
}

// When the player stops, the weapon swings out to the nearer side and settles from there.
int NextSettlingFrame(int frame) {
    // From 13 the way is 12, 11, 23, 24, 9 and then 8; from 14 it is 15, 16, 17, 25, 26, 9 and 8.
    // Frames without an entry, 18 to 22 among them, go straight to 8, and 8 stays where it is.
    constexpr struct {
        int from, to;
    } STEPS[] = {
        {13, 12}, {12, 11}, {11, 23}, {23, 24}, {24, 9}, {14, 15}, {15, 16}, {16, 17}, {17, 25}, {25, 26}, {26, 9},
    };
    for (const auto& [from, to] : STEPS) {
        if (frame == from) {
            return to;
        }
    }
    return FRAME_REST;
}

void Sway(edict_t* ent) {
    int& gunframe = ent->client->ps.gunframe;
    gunframe = ent->client->anim_run ? NextRunningFrame(gunframe) : NextSettlingFrame(gunframe);
}

// A press starts at 27, so the first firing frame is 28. A weapon that has run dry starts at frame
// 4 and is lowered in full before it is changed.
constexpr gen_machine_t MACHINE = {
    .first_frame = FRAME_FIRE_FIRST,
    .lowering_frame = FRAME_LOWER_FIRST,
    .clicks = true,
    .powerup_sounds = PlayPacedPowerupSounds,
    .idle = Sway,
};

void Weapon_Hask2(edict_t* ent, const gen_weapon_t& weapon) {
    gclient_t* client = ent->client;
    if (ent->deadflag || !HasWeaponHand(ent)) {
        return;
    }
    if (client->weaponstate == WEAPON_DROPPING) {
        // The old frame is compared, then raised: 4, 5 and 6 only advance, and the step that finds
        // 7 changes the weapon.
        if (client->ps.gunframe++ >= FRAME_LOWER_LAST) {
            ChangeWeapon(ent);
        }
    } else if (client->weaponstate == WEAPON_ACTIVATING) {
        // From frame 0 it takes four steps to raise the weapon. It becomes ready on 27, and the
        // first idle step moves it to 8.
        if (client->ps.gunframe++ >= FRAME_RAISE_LAST) {
            SetWeaponState(ent, WEAPON_READY, FRAME_FIRE_FIRST);
        }
    } else if (client->weaponstate == WEAPON_READY && client->newweapon) {
        SetWeaponState(ent, WEAPON_DROPPING, FRAME_LOWER_FIRST);
    } else {
        WorkTrigger(ent, MACHINE, weapon);
    }
}

void Weapon_Hask(edict_t* ent, const gen_weapon_t& weapon) {
    // Here the quad's timer stands for the berserk pack, which strengthens only the fists.
    is_quad = false;
    if (IsVisibleOrCloaked(ent)) {
        RunWithHaste(ent, weapon, Weapon_Hask2);
    }
}

// For weapons that a mere tap of the button does not fire.
template <const gun_t& Gun>
void ShootWhileHeld(edict_t* ent) {
    // A button already up on the firing frame returns the weapon to ready without the wait that
    // follows a shot.
    if (!StopIfReleased(ent, FRAME_FIRE_FIRST)) {
        FireGun(ent, Gun);
    }
}

// --- Fists and saw

constexpr gun_t FISTS = {
    .damage = 15,
    .dm_damage = 12,
    .muzzle = {.offset = {8, 0, -4}},
    .attack = d_fire_punch,
    .sound = "ulk3weapons/axe/ax1.wav",
    .channel = SNDCHAN_WEAPON_RELIABLE,
};

// Called on frames 28 to 33, but the blow falls on 30, the third step counting the press.
void weapon_d_fist_fire(edict_t* ent) {
    constexpr int FRAME_BLOW = 30;
    constexpr int BERSERK_FACTOR = 15;
    if (ent->client->ps.gunframe != FRAME_BLOW) {
        return;
    }
    // The constant row is copied so that it can be raised: with berserk the damage of 15 becomes
    // 225 and the 12 becomes 180.
    gun_t fists = FISTS;
    if (ent->flags & ENTFLAG_BERSERK) {
        fists.damage *= BERSERK_FACTOR;
        fists.dm_damage *= BERSERK_FACTOR;
    }
    FireGun(ent, fists);
}

// Must run after Weapon_Hask. The step that takes the press leaves frame 28, and the haste runner
// adds no second step to it because the state has changed, so the start of a blow is seen here
// even with haste.
void AnimatePunch(edict_t* ent) {
    const bool winds_up = ent->client->weaponstate == WEAPON_FIRING && ent->client->ps.gunframe == FRAME_FIRE_FIRST + 1;
    if (winds_up && !(ent->flags & ENTFLAG_INVISIBLE)) {
        // A crouching player has one punch; standing, he has two, and the first is the likelier.
        const bool first_punch = !IsCrouched(ent->client) && frandom() > 0.4f;
        const body_frames_t hand = first_punch ? body_frames_t{197, 202} : body_frames_t{202, 207};
        AnimateBody(ent, {.priority = ANIMPRIO_ATTACK, .standing = hand, .ducked = {207, 212}});
    }
}

constexpr int SAW_LAST_FRAME = 37;

constexpr gun_t SAW = {
    .damage = 12,
    .dm_damage = 10,
    .muzzle = {.offset = {16, 0, -8}},
    .attack = d_fire_saw,
    .animation = &BODY_ATTACK,
};

void weapon_d_saw_fire(edict_t* ent) {
    if (StopIfReleased(ent, FRAME_FIRE_FIRST)) {
        // WorkTrigger clears this only on an idle step, so the saw does it here at the moment of
        // release.
        ent->client->oldweapon = 0;
        return;
    }
    FireGun(ent, SAW);
    // The frames run from 28 to 37 once and then from 29 to 37, with a cut on each step while the
    // button is held.
    KeepFiring(ent, SAW_LAST_FRAME, FRAME_FIRE_FIRST + 1);
}

// --- Bullets and shells

constexpr gun_t PISTOL = {
    .damage = 18,
    .dm_damage = 16,
    .muzzle = {.offset = {24, 0, -8}},
    .bullets = {.kick = 5, .hspread = 100, .vspread = 200, .mod = DEATH_ULK2_PISTOL},
    .flash = FLASH_LIGHT,
    .sound = "ulk2weapons/pistol.wav",
    .channel = SNDCHAN_WEAPON_RELIABLE,
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

// The row names no animation: WorkTrigger starts BODY_ATTACK at the press, and the shot comes in
// that same step.
constexpr gun_t COMBAT_SHOTGUN = {
    .damage = 10,
    .muzzle = {.offset = {8, 0, -8}},
    .bullets = {.pellets = 8, .kick = 10, .hspread = 800, .vspread = 390, .mod = DEATH_ULK2_SHOTGUN},
    .flash = FLASH_LIGHT,
    .sound = "ulk2weapons/sg.wav",
    .channel = SNDCHAN_WEAPON_RELIABLE,
    .ammo = 1,
};

constexpr gun_t DOUBLE_SHOTGUN = {
    .damage = 15,
    .dm_damage = 14,
    .muzzle = {.offset = {0, 0, -8}},
    .bullets =
        {.pellets = 6, .fan = 4.5f, .kick = 15, .hspread = 800, .vspread = 780, .mod = DEATH_ULK2_DOUBLE_SHOTGUN},
    .flash = FLASH_LIGHT,
    .sound = "ulk2weapons/ssg.wav",
    .channel = SNDCHAN_WEAPON_RELIABLE,
    .ammo = 2,
};

constexpr int MINIGUN_LAST_FRAME = 35;

constexpr gun_t MINIGUN = {
    .damage = 8,
    .muzzle = {.offset = {0, 7, -8}, .side_jitter = 4, .height_jitter = 4},
    .bullets = {.kick = 2, .hspread = 300, .vspread = 500, .mod = DEATH_ULK2_MINIGUN},
    .flash = FLASH_LIGHT,
    .sound = "ulk2weapons/pistol.wav",
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

void weapon_d_cg_fire(edict_t* ent) {
    ShootWhileHeld<MINIGUN>(ent);
    // After a release the frame is already 27, so this finds no match and the weapon stays ready.
    // While the button is held, frames 29 to 35 repeat with a shot on each.
    KeepFiring(ent, MINIGUN_LAST_FRAME, FRAME_FIRE_FIRST + 1);
}

// --- Projectiles

void ShootRocket(const shot_t& shot) {
    d_fire_rocket(shot.shooter, shot.start, shot.dir, shot.damage, 950, 120, 120);
}

constexpr gun_t ROCKET_LAUNCHER = {
    .damage = 70,
    .random_damage = 60,
    .muzzle = {.offset = {12, 0, -8}},
    .attack = ShootRocket,
    .flash = FLASH_LIGHT,
    .sound = "ulk2weapons/rocket.wav",
    .ammo = 1,
};

void ShootPlasma(const shot_t& shot) {
    d_fire_plasma(shot.shooter, shot.start, shot.dir, shot.damage, 800);
}

constexpr gun_t PLASMA_RIFLE = {
    .damage = 25,
    .dm_damage = 22,
    .muzzle = {.offset = {24, 0, -8}},
    .attack = ShootPlasma,
    .flash = PLAYERFLASH_RAILGUN | PLAYERFLASH_SILENCED,
    .sound = "ulk2weapons/plasma.wav",
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

// Once let go, the rifle must cool down before it fires again.
void weapon_d_pg_fire(edict_t* ent) {
    constexpr int FRAME_COOL_DOWN = 31;
    // The last firing frame is 37, so the function is still called while the rifle cools, and the
    // button is ignored. From 31 it takes seven steps until the weapon is ready.
    if (ent->client->ps.gunframe >= FRAME_COOL_DOWN) {
        return;
    }
    if (IsAttackHeld(ent)) {
        FireGun(ent, PLASMA_RIFLE);
        // The rewind comes on 30, one frame before the cooling starts: 28, 29, 30, and then 29 and
        // 30 in turn.
        KeepFiring(ent, FRAME_COOL_DOWN - 1, FRAME_FIRE_FIRST + 1);
    } else {
        ent->client->ps.gunframe = FRAME_COOL_DOWN;
    }
}

constexpr int BIG_GUN_CHARGE_FRAME = 29;
constexpr int BIG_GUN_FIRE_FRAME = 35;

void ShootBall(const shot_t& shot) {
    ShakeView(shot.shooter, -15, 2);
    d_fire_bfg(shot.shooter, shot.start, shot.dir, shot.damage, 580, 1000);
    PlayerNoise(shot.shooter, shot.start, PLAYERNOISE_WEAPON);
}

// Names neither sound nor animation, because weapon_d_bfg_fire starts both six frames before the
// shot.
constexpr gun_t BIG_GUN = {
    .damage = 500,
    .dm_damage = 250,
    .muzzle = {.offset = {8, 0, -8}},
    .attack = ShootBall,
    .flash = PLAYERFLASH_BFG | PLAYERFLASH_SILENCED,
    .ammo = 40,
};

// The charge begins on the second step and the ball leaves on the eighth. The button is not looked
// at, so letting go does not stop the shot, but AdvanceFiring checks the ammunition at each step
// on the way.
void weapon_d_bfg_fire(edict_t* ent) {
    if (ent->client->ps.gunframe == BIG_GUN_CHARGE_FRAME) {
        PlaySound(ent, SNDCHAN_WEAPON_RELIABLE, "ulk2weapons/bfg.wav");
        AnimateBody(ent, BODY_ATTACK);
    } else if (ent->client->ps.gunframe == BIG_GUN_FIRE_FRAME) {
        FireGun(ent, BIG_GUN);
    }
}

void ShootRay(const shot_t& shot) {
    zink_fire_raygunshot(shot.shooter, shot.start, shot.dir, shot.damage, 400);
}

constexpr gun_t RAYGUN = {
    .damage = 23,
    .muzzle = {.offset = {24, 8, -6}, .handed = true},
    .attack = ShootRay,
    .flash = PLAYERFLASH_BLASTER | PLAYERFLASH_SILENCED,
    .sound = "ulk3weapons/lightning/lstart.wav",
    .channel = SNDCHAN_WEAPON_RELIABLE,
    .animation = &BODY_ATTACK,
};

}  // namespace

void Weapon_D_Fists(edict_t* ent) {
    // The row turns off the common attack animation, since AnimatePunch chooses the body's frames.
    Weapon_Hask(ent, {.last_frame = 35, .last_fire_frame = 33, .fire = weapon_d_fist_fire, .animates_itself = true});
    AnimatePunch(ent);
}

void Weapon_D_Saw(edict_t* ent) {
    Weapon_Hask(ent, {.last_frame = SAW_LAST_FRAME, .last_fire_frame = SAW_LAST_FRAME, .fire = weapon_d_saw_fire});
}

void Weapon_D_Pistol(edict_t* ent) {
    Weapon_Hask(ent, {.last_frame = 33, .last_fire_frame = 28, .fire = ShootWhileHeld<PISTOL>});
}

void Weapon_D_SG(edict_t* ent) {
    // One shot on 28 and ready on 38, at least eleven steps from shot to shot.
    Weapon_Hask(ent, {.last_frame = 38, .last_fire_frame = 28, .fire = Shoot<COMBAT_SHOTGUN>});
}

void Weapon_D_SSG(edict_t* ent) {
    // The same course with a last frame of 45 makes it at least eighteen steps.
    Weapon_Hask(ent, {.last_frame = 45, .last_fire_frame = 28, .fire = Shoot<DOUBLE_SHOTGUN>});
}

void Weapon_D_CG(edict_t* ent) {
    Weapon_Hask(ent, {MINIGUN_LAST_FRAME, MINIGUN_LAST_FRAME, weapon_d_cg_fire});
}

void Weapon_D_RL(edict_t* ent) {
    // Ready on 34, so at least seven steps lie between rockets, and a tap is enough to fire one.
    Weapon_Hask(ent, {.last_frame = 34, .last_fire_frame = 28, .fire = Shoot<ROCKET_LAUNCHER>});
}

void Weapon_D_PG(edict_t* ent) {
    Weapon_Hask(ent, {.last_frame = 37, .last_fire_frame = 37, .fire = weapon_d_pg_fire});
}

void Weapon_D_BFG(edict_t* ent) {
    // After the shot on 35 the frames run idle to 41 before the weapon is ready.
    Weapon_Hask(ent, {.last_frame = 41, .last_fire_frame = BIG_GUN_FIRE_FRAME, .fire = weapon_d_bfg_fire});
}

void Weapon_Zink_Raygun(edict_t* ent) {
    // Fires on 28 if the button is still down and is ready on 33, the same pace as the pistol's.
    Weapon_Hask(ent, {.last_frame = 33, .last_fire_frame = 28, .fire = ShootWhileHeld<RAYGUN>});
}
