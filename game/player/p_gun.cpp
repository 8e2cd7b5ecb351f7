/*
 * Carries out a shot as a gun_t describes it. FireGun aims, kicks the view, plays the sound, fires
 * either the gun's own attack or its bullets, then sends the flash, poses the body and takes the
 * ammo. AimGun can also be used alone by a weapon that does the rest itself. Quad and silencer are
 * read from the globals is_quad and is_silenced, which must be right for the shooter before a
 * shot.
 */
#include "player/p_gun.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/q_math.h"
#include "generations/p_dyxcam.h"
#include "player/g_hitscan.h"
#include "player/p_anim.h"
#include "player/p_weapon.h"

namespace {

vec3_t MuzzlePoint(const edict_t* ent, const muzzle_t& muzzle, const axes_t& axes) {
    vec3_t offset = muzzle.offset + vec3_t{0, 0, float(ent->viewheight)};
    // side_jitter switches both: where it is 0, height_jitter has no effect.
    if (muzzle.side_jitter != 0) {
        offset.y += crandom() * muzzle.side_jitter;
        offset.z += crandom() * muzzle.height_jitter;
    }
    return muzzle.handed ? P_ProjectSource(ent->client, ent->s.origin, offset, axes.forward, axes.right)
                         : G_ProjectSource(ent->s.origin, offset, axes.forward, axes.right);
}

int RollDamage(const gun_t& gun) {
    const int base = IsDeathmatch() && gun.dm_damage != 0 ? gun.dm_damage : gun.damage;
    // The random part is added before the quad, so 100 with up to 20 more becomes 400 to 480.
    return WithQuad(gun.random_damage != 0 ? base + Truncate(frandom() * float(gun.random_damage)) : base);
}

void FireBullets(const shot_t& shot, const bullets_t& bullets) {
    // A kick taken from the damage already holds the quad, so WithQuad is not applied a second
    // time.
    const int kick = bullets.kick == 0 ? shot.damage : bullets.quad_kicks ? WithQuad(bullets.kick) : bullets.kick;
    const auto blast = [&](const vec3_t& dir) {
        fire_shotgun(shot.shooter, shot.start, dir, shot.damage, kick, bullets.hspread, bullets.vspread,
                     bullets.pellets, bullets.mod);
    };
    if (bullets.pellets == 0) {
        fire_bullet(shot.shooter, shot.start, shot.dir, shot.damage, kick, bullets.hspread, bullets.vspread,
                    bullets.mod);
    } else if (bullets.fan == 0) {
        blast(shot.dir);
    } else {
        // Both directions come from v_angle and not from shot.dir, so aims_with_kick does not turn
        // them. Each side gets the full number of pellets.
        const vec3_t aim = shot.shooter->client->v_angle;
        blast(AngleVectors(aim - vec3_t{0, bullets.fan, 0}).forward);
        blast(AngleVectors(aim + vec3_t{0, bullets.fan, 0}).forward);
    }
}

}  // namespace

void AnimateBody(edict_t* ent, const body_anim_t& anim, int frames_skipped) {
    if (ent->deadflag) {
        return;
    }
    const body_frames_t& frames = IsCrouched(ent->client) ? anim.ducked : anim.standing;
    ent->client->anim_priority = anim.priority;
    ent->client->anim_end = frames.last;
    ent->s.frame = frames.first + frames_skipped;
}

shot_t AimGun(edict_t* ent, const gun_t& gun) {
    const gclient_t* client = ent->client;
    // FireGun sets the new kick after this, so kick_angles still holds what was there before the
    // shot.
    const axes_t axes = AngleVectors(gun.aims_with_kick ? client->v_angle + client->kick_angles : client->v_angle);
    const vec3_t start = MuzzlePoint(ent, gun.muzzle, axes);
    return {.shooter = ent, .start = start, .dir = axes.forward, .damage = RollDamage(gun)};
}

vec3_t FireGun(edict_t* ent, const gun_t& gun) {
    const shot_t shot = AimGun(ent, gun);
    if (gun.kick_back != 0) {
        ent->client->kick_origin = shot.dir * -gun.kick_back;
    }
    if (gun.kick_pitch != 0) {
        ent->client->kick_angles[PITCH] = gun.kick_pitch;
    }
    if (gun.sound) {
        PlaySound(ent, gun.channel, gun.sound);
    }
    if (gun.attack) {
        gun.attack(shot);
    } else {
        FireBullets(shot, gun.bullets);
    }
    if (gun.flash) {
        SendMuzzleFlash(VisibleBody(ent), *gun.flash | is_silenced);
    }
    // Comes after the attack, which may have killed the shooter; AnimateBody then finds deadflag
    // set.
    if (gun.animation) {
        AnimateBody(ent, *gun.animation);
    }
    SpendAmmo(ent, gun.ammo);
    return shot.start;
}

void SpendAmmo(edict_t* ent, int amount) {
    if (!HasDmFlag(DMFLAG_INFINITE_AMMO)) {
        // With 3 left and 5 to spend, max gives 5 and the count becomes 0; with 10 left it becomes
        // 5.
        ent->client->pers.inventory[ent->client->ammo_index] = std::max(AmmoLeft(ent), amount) - amount;
    }
}

int WithQuad(int amount) {
    return is_quad ? amount * 4 : amount;
}

void ShakeView(edict_t* ent, float pitch, float most_roll) {
    ent->client->v_dmg_pitch = pitch;
    ent->client->v_dmg_roll = crandom() * most_roll;
    ent->client->v_dmg_time = level.time + 0.5f;
}

bool TakeAttackPress(edict_t* ent) {
    gclient_t* client = ent->client;
    const bool pressed = (client->buttons | client->latched_buttons) & CLIENTBUTTON_ATTACK;
    // A latched tap counts for one call, while a button held down goes on counting.
    client->latched_buttons &= ~CLIENTBUTTON_ATTACK;
    return pressed;
}

bool HasEnoughAmmo(const edict_t* ent) {
    const gclient_t* client = ent->client;
    // An ammo_index of 0 stands for a weapon that needs no ammo.
    return client->ammo_index == 0 || AmmoLeft(ent) >= client->pers.weapon->quantity;
}

void ClickEmpty(edict_t* ent) {
    if (level.time >= ent->pain_debounce_time) {
        PlaySound(ent, SNDCHAN_VOICE, "weapons/noammo.wav");
        // The timer is shared with the cries of pain, so a click also holds back CryOut for a
        // second.
        ent->pain_debounce_time = level.time + 1;
    }
}
