/*
 * Describes each gun as a row of numbers with a fire function. The Weapon_ functions at the end
 * give Weapon_Generic a table of frames and the fire function that serves its shot frames. A fire
 * function lets off its gun_t row through FireGun, or through FireAloud, which adds the noise, and
 * then moves ps.gunframe on by itself, so that frame carries the state from one call to the next.
 * The automatic guns loop by setting it back while the trigger is held and ammunition lasts. Frame
 * numbers inside the fire functions must agree with the tables.
 */
#include "player/p_hostweap.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/q_math.h"
#include "generations/p_dyxcam.h"
#include "player/g_bfg.h"
#include "player/g_hitscan.h"
#include "player/g_weapon.h"
#include "player/p_arsenal.h"
#include "player/p_gun.h"
#include "player/p_weapon.h"

namespace {

// A variable template gives each list of frames an array with static storage, to which a constexpr
// row can refer. Equal lists, such as the AT<5> of the blaster and the rocket launcher, share one
// array.
template <int... Frames>
constexpr int AT[] = {Frames...};

// clang-format off
// The last frames of raising, firing, idling and lowering; the pauses; the shots.
constexpr weapon_frames_t BLASTER_FRAMES =          {4,  8, 52, 55, AT<19, 32>,         AT<5>};
// Frame 9 is listed among the shots, but weapon_shotgun_fire merely steps past it.
constexpr weapon_frames_t SHOTGUN_FRAMES =          {7, 18, 36, 39, AT<22, 28, 34>,     AT<8, 9>};
constexpr weapon_frames_t SUPER_SHOTGUN_FRAMES =    {6, 17, 57, 61, AT<29, 42, 57>,     AT<7>};
// Firing ends at frame 5, so Machinegun_Fire leaves its loop by going to 6.
constexpr weapon_frames_t MACHINEGUN_FRAMES =       {3,  5, 45, 49, AT<23, 45>,         AT<4, 5>};
// The shots run from 5 to 21, the span that the CHAINGUN_ constants below divide. Frames 22 to 31
// still belong to firing but let off nothing.
constexpr weapon_frames_t CHAINGUN_FRAMES =         {4, 31, 61, 64, AT<38, 43, 51, 61>,
                                                     AT<5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21>};
constexpr weapon_frames_t GRENADE_LAUNCHER_FRAMES = {5, 16, 59, 64, AT<34, 51, 59>,     AT<6>};
constexpr weapon_frames_t ROCKET_LAUNCHER_FRAMES =  {4, 12, 50, 54, AT<25, 33, 42, 50>, AT<5>};
// Six shots in a row, one for each step of the turn in Weapon_HyperBlaster_Fire.
constexpr weapon_frames_t HYPERBLASTER_FRAMES =     {5, 20, 49, 53, {},                 AT<6, 7, 8, 9, 10, 11>};
constexpr weapon_frames_t RAILGUN_FRAMES =          {3, 18, 56, 61, AT<56>,             AT<4>};
// Frame 9 is the charge and 17 the shot; weapon_bfg_fire tells them apart.
constexpr weapon_frames_t BFG_FRAMES =              {8, 32, 55, 58, AT<39, 45, 50, 55>, AT<9, 17>};
// clang-format on

void ShootBolt(const shot_t& shot) {
    fire_blaster(shot.shooter, shot.start, shot.dir, shot.damage, 1000, EFFECT_BLASTER, false);
}

constexpr gun_t BLASTER = {
    .damage = 10,
    .dm_damage = 15,
    .muzzle = {.offset = {24, 8, -8}, .handed = true},
    .attack = ShootBolt,
    .kick_back = 2,
    .kick_pitch = -1,
    .flash = PLAYERFLASH_BLASTER,
};

// Every third bolt lights up the room.
void ShootHyperBolt(const shot_t& shot) {
    // The shots fall on frames 6 to 11, so the first and the fourth bolt of each turn, at 6 and 9,
    // carry the effect.
    const effects_t effect = shot.shooter->client->ps.gunframe % 3 == 0 ? EFFECT_HYPERBLASTER : EFFECT_NONE;
    fire_blaster(shot.shooter, shot.start, shot.dir, shot.damage, 1000, effect, true);
}

// The muzzle offset is the centre of the barrels; Weapon_HyperBlaster_Fire shifts it in a copy for
// each bolt.
constexpr gun_t HYPERBLASTER = {
    .damage = 20,
    .dm_damage = 15,
    .muzzle = {.offset = {24, 8, -8}, .handed = true},
    .attack = ShootHyperBolt,
    .kick_back = 2,
    .kick_pitch = -1,
    .flash = PLAYERFLASH_HYPERBLASTER,
    .animation = &BODY_ATTACK,
    .ammo = 1,
};

// Rows without an attack function describe their shot in bullets instead.
constexpr gun_t SHOTGUN = {
    .damage = 4,
    .muzzle = {.offset = {0, 8, -8}, .handed = true},
    .bullets = {.pellets = 12, .kick = 8, .quad_kicks = true, .hspread = 500, .vspread = 500, .mod = DEATH_SHOTGUN},
    .kick_back = 2,
    .kick_pitch = -2,
    .flash = PLAYERFLASH_SHOTGUN,
    .ammo = 1,
};

constexpr gun_t SUPER_SHOTGUN = {
    .damage = 6,
    .muzzle = {.offset = {0, 8, -8}, .handed = true},
    .bullets = {.pellets = 10,
                .fan = 5,
                .kick = 12,
                .quad_kicks = true,
                .hspread = 1000,
                .vspread = 500,
                .mod = DEATH_SUPER_SHOTGUN},
    .kick_back = 2,
    .kick_pitch = -2,
    .flash = PLAYERFLASH_SUPER_SHOTGUN,
    .ammo = 2,
};

// Names no kick_back or kick_pitch, because Machinegun_Fire writes the whole view kick itself.
constexpr gun_t MACHINEGUN = {
    .damage = 8,
    .muzzle = {.offset = {0, 8, -8}, .handed = true},
    .aims_with_kick = true,
    .bullets = {.kick = 2, .quad_kicks = true, .hspread = 300, .vspread = 500, .mod = DEATH_MACHINEGUN},
    .flash = PLAYERFLASH_MACHINEGUN,
    .ammo = 1,
};

// Names no flash: Chaingun_Fire fills it in, on a copy, for the last bullet of a frame.
constexpr gun_t CHAINGUN = {
    .damage = 8,
    .dm_damage = 6,
    .muzzle = {.offset = {0, 7, -8}, .side_jitter = 4, .height_jitter = 4, .handed = true},
    .bullets = {.kick = 2, .quad_kicks = true, .hspread = 300, .vspread = 500, .mod = DEATH_CHAINGUN},
    .ammo = 1,
};

void ShootGrenade(const shot_t& shot) {
    fire_grenade(shot.shooter, shot.start, shot.dir, shot.damage, 600, 2.5f, 160);
}

constexpr gun_t GRENADE_LAUNCHER = {
    .damage = 120,
    .muzzle = {.offset = {8, 8, -8}, .handed = true},
    .attack = ShootGrenade,
    .kick_back = 2,
    .kick_pitch = -1,
    .flash = PLAYERFLASH_GRENADE,
    .ammo = 1,
};

void ShootRocket(const shot_t& shot) {
    // The last argument does not come from the shot, so it has to go through WithQuad here.
    fire_rocket(shot.shooter, shot.start, shot.dir, shot.damage, 650, 120, WithQuad(120));
}

constexpr gun_t ROCKET_LAUNCHER = {
    .damage = 100,
    .random_damage = 20,
    .muzzle = {.offset = {8, 8, -8}, .handed = true},
    .attack = ShootRocket,
    .kick_back = 2,
    .kick_pitch = -1,
    .flash = PLAYERFLASH_ROCKET,
    .ammo = 1,
};

void ShootRail(const shot_t& shot) {
    // As with the damage in the row below, deathmatch has the lower value, here 200 against 250.
    fire_rail(shot.shooter, shot.start, shot.dir, shot.damage, WithQuad(IsDeathmatch() ? 200 : 250));
}

constexpr gun_t RAILGUN = {
    .damage = 150,
    .dm_damage = 100,
    .muzzle = {.offset = {0, 7, -8}, .handed = true},
    .attack = ShootRail,
    .kick_back = 3,
    .kick_pitch = -3,
    .flash = PLAYERFLASH_RAILGUN,
    .ammo = 1,
};

// Called as the attack of BFG, so the view shakes with the shot at frame 17 and not with the
// charge at frame 9.
void ShootBall(const shot_t& shot) {
    ShakeView(shot.shooter, -40, 8);
    fire_bfg(shot.shooter, shot.start, shot.dir, shot.damage, 400, 1000);
}

// Names no flash, since weapon_bfg_fire sends it eight frames before the shot.
constexpr gun_t BFG = {
    .damage = 500,
    .dm_damage = 175,
    .muzzle = {.offset = {8, 8, -8}, .handed = true},
    .attack = ShootBall,
    .kick_back = 2,
    .ammo = 50,
};

// FireGun runs first, as an argument, and what it returns is the place of the noise.
void FireAloud(edict_t* ent, const gun_t& gun) {
    PlayerNoise(ent, FireGun(ent, gun), PLAYERNOISE_WEAPON);
}

// The fire function of a weapon that needs nothing but its row.
template <const gun_t& Gun>
void FireOnce(edict_t* ent) {
    FireAloud(ent, Gun);
    ent->client->ps.gunframe++;
}

void RunDry(edict_t* ent) {
    ClickEmpty(ent);
    NoAmmoWeaponChange(ent);
}

// How far a rattling gun shakes the view: its place in units, its angles in degrees.
constexpr float RATTLE_SHIFT = 0.35f;
// Twice the shift, since angles and places are shaken on scales of their own.
constexpr float RATTLE_TURN = 0.7f;

// Overwrites the whole kick with six fresh draws. Machinegun_Fire can't use it, as its pitch comes
// from the climb.
void Rattle(gclient_t* client) {
    for (int axis = 0; axis < 3; axis++) {
        client->kick_origin[axis] = crandom() * RATTLE_SHIFT;
        client->kick_angles[axis] = crandom() * RATTLE_TURN;
    }
}

void weapon_shotgun_fire(edict_t* ent) {
    constexpr int FRAME_PUMP = 9;
    // A pull of the trigger fires at frame 8, passes 9 without a shot and goes on from 10.
    if (ent->client->ps.gunframe != FRAME_PUMP) {
        FireAloud(ent, SHOTGUN);
    }
    ent->client->ps.gunframe++;
}

void Machinegun_Fire(edict_t* ent) {
    constexpr int FRAME_FIRST = 4;
    constexpr int FRAME_SECOND = 5;
    constexpr int MOST_CLIMB = 9;

    gclient_t* client = ent->client;
    int& gunframe = client->ps.gunframe;
    // Letting go resets the climb and lets the frames run out: from 4 to 5 in one call, from 5 to
    // 6 in the next, which is past the last firing frame.
    if (!IsAttackHeld(ent)) {
        client->machinegun_shots = 0;
        gunframe++;
        return;
    }
    if (AmmoLeft(ent) < 1) {
        // Jumps straight out of the firing frames, whichever of the two the gun was in.
        gunframe = FRAME_SECOND + 1;
        RunDry(ent);
        return;
    }
    // Swapping the two frames keeps the gun inside its shot frames for as long as the trigger is
    // held.
    gunframe = gunframe == FRAME_SECOND ? FRAME_FIRST : FRAME_SECOND;

    // A fresh draw for each, in this order, and the pitch from the climb alone.
    client->kick_origin.y = crandom() * RATTLE_SHIFT;
    client->kick_origin.z = crandom() * RATTLE_SHIFT;
    client->kick_angles[YAW] = crandom() * RATTLE_TURN;
    client->kick_angles[ROLL] = crandom() * RATTLE_TURN;
    client->kick_origin.x = crandom() * RATTLE_SHIFT;
    // The count is raised after this line, so a burst starts level: 0, then -1.5, -3 and so on,
    // down to -13.5 once the count stands at 9.
    client->kick_angles[PITCH] = float(client->machinegun_shots) * -1.5f;
    // In deathmatch the count does not grow, so a long burst does not climb there.
    if (!IsDeathmatch()) {
        client->machinegun_shots = std::min(client->machinegun_shots + 1, MOST_CLIMB);
    }
    // Comes after the kick is written, because the row sets aims_with_kick.
    FireAloud(ent, MACHINEGUN);
    AnimateBody(ent, BODY_ATTACK, frandom() < 0.75f ? 1 : 0);
}

// These bounds are compared with the frame after SpinChaingun has moved it on, so the shot that
// enters at 9 already counts as 10, the first of medium speed.
constexpr int CHAINGUN_WIND_UP = 5;
constexpr int CHAINGUN_SLOW_LAST = 9;
constexpr int CHAINGUN_MEDIUM_LAST = 14;
constexpr int CHAINGUN_FAST_LAST = 21;

// False when the barrels stop before they have reached full speed.
bool SpinChaingun(edict_t* ent) {
    gclient_t* client = ent->client;
    int& gunframe = client->ps.gunframe;
    if (gunframe == CHAINGUN_WIND_UP) {
        PlaySound(ent, SNDCHAN_AUTO, "weapons/chngnu1a.wav", SNDATTN_IDLE);
    }
    // A trigger released before full speed takes effect here, at 14: the gun skips to 32, past the
    // rest of its firing frames, and fires nothing in this call.
    if (gunframe == CHAINGUN_MEDIUM_LAST && !IsAttackHeld(ent)) {
        gunframe = CHAINGUN_FRAMES.fire_last + 1;
        client->weapon_sound = 0;
        return false;
    }

    // At full speed the frames go round from 21 to 15. Without the trigger or ammunition they go
    // on to 22, where the loop sound gives way to the winding down.
    const bool loops = gunframe == CHAINGUN_FAST_LAST && IsAttackHeld(ent) && AmmoLeft(ent) > 0;
    gunframe = loops ? CHAINGUN_MEDIUM_LAST + 1 : gunframe + 1;
    if (gunframe > CHAINGUN_FAST_LAST) {
        client->weapon_sound = 0;
        PlaySound(ent, SNDCHAN_AUTO, "weapons/chngnd1a.wav", SNDATTN_IDLE);
    } else {
        client->weapon_sound = gi.soundindex("weapons/chngnl1a.wav");
    }
    return true;
}

void Chaingun_Fire(edict_t* ent) {
    if (!SpinChaingun(ent)) {
        return;
    }
    const int gunframe = ent->client->ps.gunframe;
    // Past 14 it is three bullets whether or not the trigger is held, so a gun released at full
    // speed still fires until it reaches 22. From 10 to 14 it is two while held and one when
    // released, and up to 9 it is one.
    const int rate = gunframe > CHAINGUN_MEDIUM_LAST ? 3 : gunframe > CHAINGUN_SLOW_LAST && IsAttackHeld(ent) ? 2 : 1;
    // The last rounds cut the burst short: with 2 left at full speed, 2 are fired. This relies on
    // a bullet costing one round, as in the CHAINGUN row.
    const int shots = std::min(rate, AmmoLeft(ent));
    if (shots < 1) {
        RunDry(ent);
        return;
    }

    // The last bullet's flash and noise stand for all.
    Rattle(ent->client);
    // Starts at 1, leaving one bullet for FireAloud below: of three, two go off here.
    for (int shot = 1; shot < shots; shot++) {
        FireGun(ent, CHAINGUN);
    }
    gun_t last = CHAINGUN;
    // Relies on the flashes for one, two and three bullets having consecutive values.
    last.flash = static_cast<playerflash_t>(PLAYERFLASH_CHAINGUN + shots - 1);
    FireAloud(ent, last);
    AnimateBody(ent, BODY_ATTACK, gunframe % 3);
}

void Weapon_HyperBlaster_Fire(edict_t* ent) {
    constexpr int FRAME_FIRST = 6;
    constexpr int BARRELS = 6;

    gclient_t* client = ent->client;
    int& gunframe = client->ps.gunframe;
    client->weapon_sound = gi.soundindex("weapons/hyprbl1a.wav");
    if (IsAttackHeld(ent) && AmmoLeft(ent) < 1) {
        // The frame still moves on below, so a dry gun finishes its turn without bolts.
        RunDry(ent);
    } else if (IsAttackHeld(ent)) {
        // Each frame turns the barrels by 60 degrees: frame 6 stands at 60 and frame 11 at 360.
        // The muzzle moves on a circle of radius 4, at frame 8 by 4 down and at frame 11 by 4 up.
        const float rotation = float(gunframe - FRAME_FIRST + 1) * 2 * PI / BARRELS;
        gun_t barrel = HYPERBLASTER;
        barrel.muzzle.offset += vec3_t{-4 * std::sin(rotation), 0, 4 * std::cos(rotation)};
        FireAloud(ent, barrel);
    }

    // Frames 6 to 11 make a full turn, and the trigger decides at its end whether another follows.
    // Releasing it midway stops the bolts but not the turn.
    if (++gunframe < FRAME_FIRST + BARRELS) {
        return;
    }
    if (IsAttackHeld(ent) && AmmoLeft(ent) > 0) {
        gunframe = FRAME_FIRST;
    } else {
        PlaySound(ent, SNDCHAN_AUTO, "weapons/hyprbd1a.wav");
        client->weapon_sound = 0;
    }
}

void weapon_bfg_fire(edict_t* ent) {
    constexpr int FRAME_CHARGE = 9;
    // Flash and noise belong to the charge, and no ammunition is asked for yet. The silencer's bit
    // is merged into the flash.
    if (ent->client->ps.gunframe == FRAME_CHARGE) {
        SendMuzzleFlash(VisibleBody(ent), PLAYERFLASH_BFG | is_silenced);
        PlayerNoise(ent, ent->s.origin, PLAYERNOISE_WEAPON);
    } else if (HasEnoughAmmo(ent)) {  // power armour may have drained the cells meanwhile
        FireAloud(ent, BFG);
    }
    ent->client->ps.gunframe++;
}

}  // namespace

// clang-format off
void Weapon_Blaster(edict_t* ent)         { Weapon_Generic(ent, BLASTER_FRAMES, FireOnce<BLASTER>); }
// Frame table and fire function are a pair here: the function knows the pump frame by its number.
void Weapon_Shotgun(edict_t* ent)         { Weapon_Generic(ent, SHOTGUN_FRAMES, weapon_shotgun_fire); }
void Weapon_SuperShotgun(edict_t* ent)    { Weapon_Generic(ent, SUPER_SHOTGUN_FRAMES, FireOnce<SUPER_SHOTGUN>); }
void Weapon_Machinegun(edict_t* ent)      { Weapon_Generic(ent, MACHINEGUN_FRAMES, Machinegun_Fire); }
void Weapon_Chaingun(edict_t* ent)        { Weapon_Generic(ent, CHAINGUN_FRAMES, Chaingun_Fire); }
void Weapon_GrenadeLauncher(edict_t* ent) { Weapon_Generic(ent, GRENADE_LAUNCHER_FRAMES, FireOnce<GRENADE_LAUNCHER>); }
void Weapon_RocketLauncher(edict_t* ent)  { Weapon_Generic(ent, ROCKET_LAUNCHER_FRAMES, FireOnce<ROCKET_LAUNCHER>); }
// Its table has no pause frames, so that field is left empty.
void Weapon_HyperBlaster(edict_t* ent)    { Weapon_Generic(ent, HYPERBLASTER_FRAMES, Weapon_HyperBlaster_Fire); }
void Weapon_Railgun(edict_t* ent)         { Weapon_Generic(ent, RAILGUN_FRAMES, FireOnce<RAILGUN>); }
void Weapon_BFG(edict_t* ent)             { Weapon_Generic(ent, BFG_FRAMES, weapon_bfg_fire); }
// clang-format on
