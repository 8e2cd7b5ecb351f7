/*
 * Defines eight player weapons as constant tables plus small fire callbacks, and runs them through
 * one quick-draw state machine. A weapon's think hands its frame numbers and callback to
 * Weapon_ZW, which passes them with MACHINE to StepQuickDraw; the callback then gives a gun_t to
 * FireGun. The shotguns, launchers and discharger enter through Weapon_Ruvok, which adds a hand
 * check and, in CTF, haste. What lasts from frame to frame lives in the client: gunframe,
 * weaponstate, and oldweapon, which the discharger uses as a sound timer.
 */
#include "generations/p_zwweap.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxmelee.h"
#include "generations/g_dyxweap.h"
#include "generations/p_dyxweap.h"
#include "player/g_itemlist.h"
#include "player/p_anim.h"
#include "player/p_weapon.h"

namespace {

// --- The machine: weapons change at once, and sway on the frames before the rest frame while the player runs.

constexpr int FRAME_REST = 5;

// While the player runs, gunframe cycles through 0 to 5. When he stops, it still climbs to
// FRAME_REST and stays there, so the sway runs out instead of snapping to the rest pose.
void Sway(edict_t* ent) {
    int& gunframe = ent->client->ps.gunframe;
    if (gunframe < FRAME_REST) {
        gunframe++;
    } else if (ent->client->anim_run) {
        gunframe = 0;
    }
}

constexpr gen_machine_t MACHINE = {
    .first_frame = FRAME_REST,
    .lowering_frame = FRAME_REST,
    .powerup_sounds = PlayPacedPowerupSounds,
    .idle = Sway,
};

void Weapon_ZW(edict_t* ent, const gen_weapon_t& weapon) {
    StepQuickDraw(ent, MACHINE, weapon);
}

void Weapon_Ruvok(edict_t* ent, const gen_weapon_t& weapon) {
    if (!HasWeaponHand(ent)) {
        return;
    }
    // Weapon_ZW is handed over as a callback, so in CTF it is RunWithHaste that steps the machine.
    if (IsCtf()) {
        RunWithHaste(ent, weapon, Weapon_ZW);
    } else {
        Weapon_ZW(ent, weapon);
    }
}

// --- The axe, which swings twice

constexpr gun_t AXE = {
    .damage = 20,
    .muzzle = {.offset = {8, 0, -4}},
    .attack = zw_fire_axe,
    .sound = "ulk3weapons/axe/ax1.wav",
    .channel = SNDCHAN_WEAPON_RELIABLE,
};

// A held trigger gives blows on frames 9 and 14. Frame 10 ends the first swing and winds up the
// second: a trigger released by then ends the attack after one blow.
constexpr struct { int wind_up, blow, end; } AXE_SWINGS[] = {{6, 9, 10}, {10, 14, 16}};

void weapon_zw_axe_fire(edict_t* ent) {
    const int gunframe = ent->client->ps.gunframe;
    for (const auto& swing : AXE_SWINGS) {
        if (gunframe == swing.blow) {
            FireGun(ent, AXE);
        } else if (gunframe == swing.end) {
            StopIfReleased(ent, FRAME_REST);
        }
    }
}

// Must run after Weapon_ZW has stepped, as it reads the frame and state that the step leaves
// behind.
void AnimateAxeSwing(edict_t* ent) {
    constexpr body_frames_t STANDING[] = {{215, 221}, {221, 227}, {227, 233}, {233, 239}};
    const auto winds_up = [&](const auto& swing) { return ent->client->ps.gunframe == swing.wind_up; };
    if (ent->client->weaponstate == WEAPON_FIRING && !(ent->flags & ENTFLAG_INVISIBLE) &&
        std::ranges::any_of(AXE_SWINGS, winds_up)) {
        // A crouching player has one swing; standing, he has four, each as likely as the others.
        const int quarter = IsCrouched(ent->client) ? 0 : std::min(Truncate(frandom() * 4), 3);
        // A draw of 0.6 gives Truncate(2.4) = 2, so frames 227 to 233. The std::min keeps a draw
        // of exactly 1 from indexing a fifth entry.
        AnimateBody(ent, {.priority = ANIMPRIO_ATTACK, .standing = STANDING[quarter], .ducked = {262, 268}});
    }
}

// --- Shotguns and launchers

constexpr gun_t BOOMSTICK = {
    .damage = 5,
    .dm_damage = 4,
    .muzzle = {.offset = {10, 0, -8}, .handed = true},
    .bullets = {.pellets = 5, .hspread = 500, .vspread = 300, .mod = DEATH_ULK3_SHOTGUN},
    .kick_back = 2,
    .kick_pitch = -2,
    .flash = PLAYERFLASH_ZW_SHOTGUN,
    .sound = "ulk3weapons/sshotgun/shotgn2.wav",
    .ammo = 1,
};

// Twice the pellets of BOOMSTICK for twice the ammo: if they all hit, 10 * 5 = 50 damage against
// 25, or 40 against 20 by dm_damage.
constexpr gun_t SAWED_OFF = {
    .damage = 5,
    .dm_damage = 4,
    .muzzle = {.offset = {8, 0, -8}, .handed = true},
    .bullets = {.pellets = 10, .fan = 3, .hspread = 500, .vspread = 300, .mod = DEATH_ULK3_DOUBLE_SHOTGUN},
    .kick_back = 2,
    .kick_pitch = -5,
    .flash = FLASH_LIGHT,
    .sound = "ulk3weapons/sshotgun/shotgn2.wav",
    .ammo = 2,
};

void ShootGrenade(const shot_t& shot) {
    zw_fire_grenade(shot.shooter, shot.start, shot.dir, shot.damage, 600, 3, 130);
}

constexpr gun_t PINEAPPLE_LAUNCHER = {
    .damage = 105,
    .muzzle = {.offset = {10, 8, -8}, .handed = true},
    .attack = ShootGrenade,
    .kick_back = 2,
    .kick_pitch = -2,
    .flash = FLASH_LIGHT,
    .sound = "ulk3weapons/grenades/grenade.wav",
    .channel = SNDCHAN_WEAPON_RELIABLE,
    .ammo = 1,
};

// The 115 is not part of the gun's table, so WithQuad has to be applied to it here, at launch.
void ShootRocket(const shot_t& shot) {
    zw_fire_rocket(shot.shooter, shot.start, shot.dir, shot.damage, 950, WithQuad(115), 130);
}

constexpr gun_t RPG = {
    .damage = 70,
    .random_damage = 20,
    .muzzle = {.offset = {10, 8, -8}, .handed = true},
    .attack = ShootRocket,
    .kick_back = 2,
    .kick_pitch = -2,
    .flash = PLAYERFLASH_ZW_ROCKET,
    .ammo = 1,
};

// --- The spikers

struct spiker_t {
    gun_t gun;
    float odd_side;  // where the muzzle is on every other frame
    int last_frame;
    const char* end_sound;
};

void ShootNail(const shot_t& shot) {
    zw_fire_nail(shot.shooter, shot.start, shot.dir, shot.damage, 900, false);
}

void ShootSuperNail(const shot_t& shot) {
    zw_fire_nail(shot.shooter, shot.start, shot.dir, shot.damage, 1000, true);
}

constexpr gun_t SPIKER_GUN = {
    .damage = 10,
    .dm_damage = 6,
    .muzzle = {.offset = {24, 8, -7}, .handed = true},
    .attack = ShootNail,
    .kick_pitch = -2,
    .flash = PLAYERFLASH_ZW_NAIL,
    .sound = "ulk3weapons/nails/spike.wav",
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

constexpr gun_t HEAVY_SPIKER_GUN = {
    .damage = 20,
    .dm_damage = 9,
    .muzzle = {.offset = {24, 7, -6}, .handed = true},
    .attack = ShootSuperNail,
    .kick_pitch = -2,
    .flash = PLAYERFLASH_ZW_SUPER_NAIL,
    .sound = "ulk3weapons/nails/spike.wav",
    .animation = &BODY_ATTACK,
    .ammo = 2,
};

constexpr spiker_t SPIKER = {SPIKER_GUN, 2, 13, "ulk3weapons/nails/r_end.wav"};
// Here odd_side equals the gun's own y offset of 7, so the muzzle stays put and just the kick
// alternates. SPIKER's muzzle moves between 8 and 2.
constexpr spiker_t HEAVY_SPIKER = {HEAVY_SPIKER_GUN, 7, 23, "ulk3weapons/nails/s_end.wav"};

bool IsOddFrame(const edict_t* ent) {
    return ent->client->ps.gunframe % 2 != 0;
}

// The spiker is a template argument so that each instance is a plain function of ent, as the fire
// callback requires. The trigger is tested before the shot: on release the end sound plays and
// nothing is fired.
template <const spiker_t& Spiker>
void FireSpiker(edict_t* ent) {
    if (StopIfReleased(ent, FRAME_REST)) {
        PlaySound(ent, SNDCHAN_AUTO, Spiker.end_sound);
        return;
    }
    // A copy, because the table is constant and odd frames change the muzzle and halve the kick.
    gun_t gun = Spiker.gun;
    if (IsOddFrame(ent)) {
        gun.muzzle.offset.y = Spiker.odd_side;
        gun.kick_pitch = -1;
    }
    FireGun(ent, gun);
    KeepFiring(ent, Spiker.last_frame, FRAME_REST);
}

// --- The discharger

constexpr int DISCHARGER_LAST_FRAME = 9;
constexpr char LIGHTNING_START[] = "ulk3weapons/lightning/lstart.wav";

constexpr gun_t DISCHARGER = {
    .damage = 22,
    .muzzle = {.offset = {10, 8, -8}},
    .attack = zw_fire_lightning,
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

// In water all cells go at once, into everything that shares the bath.
void Discharge(edict_t* ent) {
    constexpr float DAMAGE_PER_CELL = 35;
    // Must be built before the cells are zeroed, since the damage comes from AmmoLeft. With 3
    // cells the damage is 105 and the radius below is floor(52.5) = 52.
    const blast_t blast = {ent, ent, ent->s.origin, DAMAGE_PER_CELL * float(AmmoLeft(ent)), DEATH_ULK3_DISCHARGE};
    // The cells are spent before any damage is dealt, so whatever HitByBlast sets off already
    // finds them gone.
    Inventory(ent, ITEM_CELLS) = 0;
    ent->client->oldweapon = 0;
    SendMuzzleFlash(ent, FLASH_LIGHT);
    PlaySound(ent, SNDCHAN_WEAPON_RELIABLE, LIGHTNING_START);

    for (edict_t* targ : EntitiesInRadius(blast.origin, std::floor(blast.damage / 2))) {
        // A waterlevel of 1 is enough to be hit, though the shooter needs 2 to set the blast off.
        if (targ->waterlevel != 0) {
            HitByBlast(targ, blast);
        }
    }
}

void weapon_zw_lg_fire(edict_t* ent) {
    // A reference into the client, so the time survives between frames. Zero means that the beam
    // is not running; release and discharge both reset it, which makes the next shot play the
    // start sound again.
    float& next_crackle = ent->client->oldweapon;
    if (StopIfReleased(ent, FRAME_REST)) {
        next_crackle = 0;
        return;
    }
    if (ent->waterlevel >= 2) {
        Discharge(ent);
        return;
    }

    gun_t gun = DISCHARGER;
    // Opposite kicks on neighbouring frames cancel out, so the view shakes without climbing.
    gun.kick_pitch = IsOddFrame(ent) ? -1 : 1;
    if (next_crackle == 0) {
        PlaySound(ent, SNDCHAN_AUTO, LIGHTNING_START);
    }
    // After a crackle at 12.0 the next one waits until level.time is past 12.6. The flash goes
    // into the copy before FireGun reads it.
    if (next_crackle < level.time) {
        gun.flash = FLASH_LIGHT;
        PlaySound(ent, SNDCHAN_WEAPON_RELIABLE, "ulk3weapons/lightning/lhit.wav", SNDATTN_NORMAL, 0.8f);
        next_crackle = level.time + 0.6f;
    }
    FireGun(ent, gun);
    KeepFiring(ent, DISCHARGER_LAST_FRAME, FRAME_REST + 1);
}

}  // namespace

// Haste does not reach the axe and the spikers.
void Weapon_ZW_Axe(edict_t* ent) {
    // Read before the step, because the lowering animation belongs to the change from ready to
    // dropping; testing for WEAPON_DROPPING alone could start it again on later frames.
    const bool was_ready = ent->client->weaponstate == WEAPON_READY;
    Weapon_ZW(ent, {.last_frame = 16, .last_fire_frame = 16, .fire = weapon_zw_axe_fire, .animates_itself = true});
    if (was_ready && ent->client->weaponstate == WEAPON_DROPPING) {
        AnimateBody(ent, BODY_WEAPON_DOWN);
    }
    AnimateAxeSwing(ent);
}

void Weapon_ZW_NG(edict_t* ent) {
    Weapon_ZW(ent, {SPIKER.last_frame, SPIKER.last_frame, FireSpiker<SPIKER>});
}

void Weapon_ZW_SNG(edict_t* ent) {
    Weapon_ZW(ent, {HEAVY_SPIKER.last_frame, HEAVY_SPIKER.last_frame, FireSpiker<HEAVY_SPIKER>});
}

// Firing ends on frame 6, one past the rest frame, and the frames up to last_frame are recovery:
// four here, six for the double shotgun, five for grenades and seven for rockets.
void Weapon_ZW_SG(edict_t* ent) {
    Weapon_Ruvok(ent, {.last_frame = 10, .last_fire_frame = 6, .fire = Shoot<BOOMSTICK>});
}

void Weapon_ZW_SSG(edict_t* ent) {
    Weapon_Ruvok(ent, {.last_frame = 12, .last_fire_frame = 6, .fire = Shoot<SAWED_OFF>});
}

void Weapon_ZW_GL(edict_t* ent) {
    Weapon_Ruvok(ent, {.last_frame = 11, .last_fire_frame = 6, .fire = Shoot<PINEAPPLE_LAUNCHER>});
}

void Weapon_ZW_RL(edict_t* ent) {
    Weapon_Ruvok(ent, {.last_frame = 13, .last_fire_frame = 6, .fire = Shoot<RPG>});
}

void Weapon_ZW_LG(edict_t* ent) {
    Weapon_Ruvok(ent, {DISCHARGER_LAST_FRAME, DISCHARGER_LAST_FRAME, weapon_zw_lg_fire});
}
