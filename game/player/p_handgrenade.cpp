/*
 * Runs the hand grenade as a machine of view frames, driven by Weapon_Grenade. Throw walks from
 * frame 1 to the idle frames and stops at FRAME_HOLD while Hold keeps the arm back. grenade_time
 * changes its meaning on the way: 0 until the fuse is lit, then the moment of the blast, and after
 * the throw the earliest time for the next one. LetGoOfGrenade breaks this off and throws a
 * grenade that is still live.
 */
#include "player/p_handgrenade.h"

#include "core/g_messages.h"
#include "player/g_weapon.h"
#include "player/p_arsenal.h"
#include "player/p_gun.h"
#include "player/p_weapon.h"

namespace {

constexpr int FRAME_PULL_PIN = 5;
constexpr int FRAME_HOLD = 11;
constexpr int FRAME_THROW = 12;
constexpr int FRAME_EMPTY_HAND = 15;
constexpr int FRAME_IDLE_FIRST = 16;
constexpr int FRAME_IDLE_LAST = 48;
constexpr int PAUSE_FRAMES[] = {29, 34, 39, 48};

constexpr float FUSE = 3;
constexpr float LEAST_SPEED = 400;
constexpr float MOST_SPEED = 800;

// The priority belongs to a whole row, and standing plays 119 down to 112 while ducking plays
// forward, so there are two rows with one pose each.
constexpr body_anim_t BODY_THROW = {.priority = ANIMPRIO_REVERSE, .standing = {119, 112}};
constexpr body_anim_t BODY_THROW_DUCKED = {.priority = ANIMPRIO_ATTACK, .ducked = {159, 162}};

constexpr gun_t HAND_GRENADE = {.damage = 125, .muzzle = {.offset = {8, 8, -8}, .handed = true}};

// The longer it was held, the farther it flies.
void weapon_grenade_fire(edict_t* ent, bool held) {
    gclient_t* client = ent->client;
    const float timer = client->grenade_time - level.time;
    // With 3 seconds left the speed is 400, with 1.5 it is 600 and with none 800. Hold lights the
    // fuse at 0.2 above FUSE, so a very quick throw can fall a little below LEAST_SPEED.
    const int speed = Truncate(LEAST_SPEED + (FUSE - timer) * (MOST_SPEED - LEAST_SPEED) / FUSE);

    // It has left the hand, even if the blast kills the thrower.
    client->grenade_time = 0;
    client->weapon_sound = 0;
    const shot_t shot = AimGun(ent, HAND_GRENADE);
    fire_grenade2(ent, shot.start, shot.dir, shot.damage, speed, timer, 165, held);

    AnimateBody(ent, client->ps.pmove.pm_flags & PMFLAG_DUCKED ? BODY_THROW_DUCKED : BODY_THROW);
    SpendAmmo(ent, 1);
    client->grenade_time = level.time + 1;
}

// True for as long as the arm stays drawn back.
bool Hold(edict_t* ent) {
    gclient_t* client = ent->client;
    if (client->grenade_time == 0) {
        client->grenade_time = level.time + FUSE + 0.2f;
        client->weapon_sound = gi.soundindex("weapons/hgrenc1b.wav");
    }
    // Held past its fuse, the grenade is fired with no time left on it. That sets grenade_time a
    // second ahead, and the arm stays back until the second is over and the button is up.
    if (!client->grenade_blew_up && level.time >= client->grenade_time) {
        client->grenade_blew_up = true;
        weapon_grenade_fire(ent, true);
    }
    if (IsAttackHeld(ent) || (client->grenade_blew_up && level.time < client->grenade_time)) {
        return true;
    }
    if (client->grenade_blew_up) {
        client->grenade_blew_up = false;
        // Jumps over FRAME_THROW, where a second grenade would be fired.
        client->ps.gunframe = FRAME_EMPTY_HAND;
    }
    return false;
}

void Throw(edict_t* ent) {
    gclient_t* client = ent->client;
    int& gunframe = client->ps.gunframe;
    if (gunframe == FRAME_PULL_PIN) {
        PlaySound(ent, SNDCHAN_WEAPON, "weapons/hgrena1b.wav");
    }
    if (gunframe == FRAME_HOLD && Hold(ent)) {
        return;
    }
    if (gunframe == FRAME_THROW) {
        weapon_grenade_fire(ent, false);
    }
    // The empty hand waits out the second that weapon_grenade_fire has set.
    if (gunframe == FRAME_EMPTY_HAND && level.time < client->grenade_time) {
        return;
    }
    if (++gunframe == FRAME_IDLE_FIRST) {
        client->grenade_time = 0;
        client->weaponstate = WEAPON_READY;
    }
}

void Idle(edict_t* ent) {
    int& gunframe = ent->client->ps.gunframe;
    if (!LingersOn(PAUSE_FRAMES, gunframe) && ++gunframe > FRAME_IDLE_LAST) {
        gunframe = FRAME_IDLE_FIRST;
    }
}

}  // namespace

void Weapon_Grenade(edict_t* ent) {
    gclient_t* client = ent->client;
    if (client->weaponstate == WEAPON_ACTIVATING) {
        SetWeaponState(ent, WEAPON_READY, FRAME_IDLE_FIRST);
    } else if (client->weaponstate == WEAPON_FIRING) {
        Throw(ent);
    } else if (client->newweapon) {
        // Tested after the firing state, so a change of weapon waits until the throw is over.
        ChangeWeapon(ent);
    } else if (!TakeAttackPress(ent)) {
        Idle(ent);
    } else if (AmmoLeft(ent) > 0) {
        SetWeaponState(ent, WEAPON_FIRING, 1);
        // Hold lights the fuse when it finds 0 here.
        client->grenade_time = 0;
    } else {
        ClickEmpty(ent);
        NoAmmoWeaponChange(ent);
    }
}

void LetGoOfGrenade(edict_t* ent) {
    // After the throw or the blast, grenade_time only paces the next one.
    gclient_t* client = ent->client;
    if (client->grenade_time != 0 && !client->grenade_blew_up && client->ps.gunframe <= FRAME_THROW) {
        // Leaves no time on the fuse, which by the speed formula also means the full 800.
        client->grenade_time = level.time;
        weapon_grenade_fire(ent, false);
    }
    client->grenade_time = 0;
}
