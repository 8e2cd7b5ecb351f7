/*
 * Runs the weapon in a player's hands: raising, idling, firing and lowering it, changing it, and
 * making the noises that monsters hear. Think_Weapon calls the current weapon's own think
 * function, and Weapon_Generic steps through a table of gun frames laid out in the order raise,
 * fire, idle, lower. A change is requested by setting newweapon; the state machine lowers the old
 * gun and, on its last frame, ChangeWeapon makes the new one current. The view model's frame and
 * the weapon state move together, so code that sets one has to keep the other in step.
 */
#include "player/p_weapon.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxtech.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/p_arsenal.h"
#include "player/p_gun.h"
#include "player/p_handgrenade.h"
#include "player/p_timers.h"

namespace {

// The body puts a weapon away in this many frames, and should end together with the view model.
constexpr int BODY_DOWN_FRAMES = 4;

bool Contains(std::span<const int> frames, int frame) {
    return std::ranges::count(frames, frame) > 0;
}

void Lower(edict_t* ent, const weapon_frames_t& frames) {
    int& gunframe = ent->client->ps.gunframe;
    if (gunframe == frames.deactivate_last) {
        ChangeWeapon(ent);
        return;
    }
    // With the last frame at 50, the body starts its move when the gun is at 46. The test is for
    // equality, so it starts once.
    if (frames.deactivate_last - gunframe == BODY_DOWN_FRAMES) {
        AnimateBody(ent, BODY_WEAPON_DOWN);
    }
    gunframe++;
}

void BeginLowering(edict_t* ent, const weapon_frames_t& frames) {
    SetWeaponState(ent, WEAPON_DROPPING, frames.idle_last + 1);
    // A short lowering never has exactly four frames to go, so Lower would miss it. From 47 to 49
    // only two remain, and the body must start at once.
    if (frames.deactivate_last - ent->client->ps.gunframe < BODY_DOWN_FRAMES) {
        AnimateBody(ent, BODY_WEAPON_DOWN);
    }
}

void Raise(edict_t* ent, const weapon_frames_t& frames) {
    if (ent->client->ps.gunframe == frames.activate_last) {
        // The frame after the last firing frame is the first idle one, and Idle returns there at
        // the end of its loop.
        SetWeaponState(ent, WEAPON_READY, frames.fire_last + 1);
    } else {
        ent->client->ps.gunframe++;
    }
}

void Idle(edict_t* ent, const weapon_frames_t& frames) {
    int& gunframe = ent->client->ps.gunframe;
    if (gunframe == frames.idle_last) {
        gunframe = frames.fire_last + 1;
    } else if (!LingersOn(frames.pause_frames, gunframe)) {
        gunframe++;
    }
}

// The fire function advances the gun frame itself.
void Fire(edict_t* ent, const weapon_frames_t& frames, think_fn* fire) {
    gclient_t* client = ent->client;
    // On a firing frame a fire function that leaves the gun frame alone is called again at the
    // next think, which is how a gun can keep firing on one frame.
    if (Contains(frames.fire_frames, client->ps.gunframe)) {
        PlayPowerupFireSounds(ent);
        fire(ent);
    } else {
        client->ps.gunframe++;
    }
    // This is the second idle frame. The test is for equality, so a fire function that skips past
    // it has to end the firing state itself.
    if (client->ps.gunframe == frames.fire_last + 2) {
        client->weaponstate = WEAPON_READY;
    }
}

void Weapon_Generic2(edict_t* ent, const weapon_frames_t& frames, think_fn* fire) {
    if (ent->deadflag || !HasWeaponHand(ent)) {
        return;
    }
    const gclient_t* client = ent->client;
    if (client->weaponstate == WEAPON_DROPPING) {
        Lower(ent, frames);
    } else if (client->weaponstate == WEAPON_ACTIVATING) {
        Raise(ent, frames);
    } else if (client->weaponstate == WEAPON_FIRING) {
        Fire(ent, frames, fire);
    } else if (client->newweapon) {
        // A requested change comes before a new attack press, but waits until a raise or a burst
        // of firing has ended.
        BeginLowering(ent, frames);
    } else if (!TakeAttackPress(ent)) {
        Idle(ent, frames);
    } else if (HasEnoughAmmo(ent)) {
        SetWeaponState(ent, WEAPON_FIRING, frames.activate_last + 1);
        AnimateBody(ent, BODY_ATTACK);
        // Fires in the same think as the press, so a weapon whose first frame is a firing frame
        // shoots without delay.
        Fire(ent, frames, fire);
    } else {
        ClickEmpty(ent);
        NoAmmoWeaponChange(ent);
    }
}

void AnimateWeaponChange(edict_t* ent) {
    const gitem_t* weapon = ent->client->pers.weapon;
    const player_class_t player_class = RulesClassOf(ent);
    if (IsAttackHeld(ent) && !IsItem(weapon, ITEM_ULK3_AXE) && !IsItem(weapon, ITEM_ULK1_DGATLINGG)) {
        AnimateBody(ent, BODY_ATTACK);
    } else if (player_class != CLASS_BRIK && player_class != CLASS_ZW) {  // these two change in an instant
        AnimateBody(ent, BODY_WEAPON_UP);
    }
}

edict_t* SpawnNoise(edict_t* player) {
    edict_t* noise = G_Spawn();
    noise->classname = "player_noise";
    noise->mins = {-8, -8, -8};
    noise->maxs = {8, 8, 8};
    noise->owner = player;
    noise->svflags = SVFLAG_NOT_SENT;
    return noise;
}

}  // namespace

void Think_Weapon(edict_t* ent) {
    gclient_t* client = ent->client;
    if (ent->health < 1) {
        // Cleared first, so that ChangeWeapon leaves the dead player with no weapon at all and the
        // test below fails.
        client->newweapon = nullptr;
        ChangeWeapon(ent);
    }
    if (client->pers.weapon && client->pers.weapon->weaponthink) {
        // These two are shared by all players, so they have to be set anew before each weapon
        // thinks.
        is_quad = IsRunning(client->quad_framenum);
        is_silenced = client->silencer_shots != 0 ? PLAYERFLASH_SILENCED : playerflash_t{};
        client->pers.weapon->weaponthink(ent);
    }
}

void Weapon_Generic(edict_t* ent, const weapon_frames_t& frames, think_fn* fire) {
    const weaponstate_t state = ent->client->weaponstate;
    Weapon_Generic2(ent, frames, fire);

    // The grapple is always quick to draw, and never quicker to fire.
    const bool is_quick = IsItem(ent->client->pers.weapon, ITEM_GRAPPLE) ? state != WEAPON_FIRING : CTFApplyHaste(ent);
    // The second step is taken only if the first left the state as it was. Haste thus doubles the
    // speed within a state, but a gun that has just become ready does not also fire in that think.
    if (is_quick && ent->client->weaponstate == state) {
        Weapon_Generic2(ent, frames, fire);
    }
}

bool LingersOn(std::span<const int> pause_frames, int gunframe) {
    // A pause frame is left with a chance of one in sixteen, so it lasts sixteen thinks on
    // average. Other frames are never held.
    return Contains(pause_frames, gunframe) && RandomBelow(16) != 0;
}

void PlayPowerupFireSounds(edict_t* ent) {
    if (!CTFApplyStrengthSound(ent) && IsRunning(ent->client->quad_framenum)) {
        PlaySound(ent, SNDCHAN_ITEM, "items/damage3.wav");
    }
    if (IsCtf()) {
        CTFApplyHasteSound(ent);
    }
}

void ChangeWeapon(edict_t* ent) {
    // Has to come while the old weapon is still the current one.
    LetGoOfGrenade(ent);

    gclient_t* client = ent->client;
    const gitem_t* weapon = client->newweapon;
    client->pers.lastweapon = client->pers.weapon;
    client->pers.weapon = weapon;
    client->newweapon = nullptr;
    client->machinegun_shots = 0;
    ShowGun(ent);

    const gitem_t* ammo = weapon ? AmmoOf(weapon) : nullptr;
    client->ammo_index = ammo ? ItemIndex(ammo) : ITEM_NONE;
    if (!weapon) {
        // With empty hands the view model is removed, and the weapon state stays as it was.
        client->ps.gunindex = 0;
        return;
    }

    if (IsItem(weapon, ITEM_ULK2_SAW)) {
        PlaySound(ent, SNDCHAN_WEAPON, "ulk2weapons/sawup.wav");
    }
    SetWeaponState(ent, WEAPON_ACTIVATING, 0);
    // A player in the chase view sees himself from outside, so no gun is drawn in front of him.
    if (!client->chasetoggle) {
        client->ps.gunindex = gi.modelindex(weapon->view_model);
    }
    AnimateWeaponChange(ent);
}

void ShowGun(edict_t* ent) {
    if (ent->s.modelindex == MODELINDEX_PLAYER) {
        const gitem_t* weapon = ent->client->pers.weapon;
        // The player's number is in the low byte and the weapon model above it: player 3 with
        // model 2 gives 3 + 512 = 515. Other models do not use this packing, hence the test.
        ent->s.skinnum = PlayerNumberOf(ent) | (weapon ? weapon->weapmodel << 8 : 0);
    }
}

vec3_t P_ProjectSource(const gclient_t* client, const vec3_t& point, vec3_t distance, const vec3_t& forward,
                       const vec3_t& right) {
    if (client->pers.hand == HAND_LEFT) {
        // The y of distance is the offset to the right, so a left-handed player gets it mirrored
        // and a centred one gets none. It is a copy, and the caller's vector stays as it is.
        distance.y = -distance.y;
    } else if (client->pers.hand == HAND_CENTER) {
        distance.y = 0;
    }
    return G_ProjectSource(point, distance, forward, right);
}

void PlayerNoise(edict_t* who, const vec3_t& where, playernoise_t type) {
    if (!who || !who->client) {
        return;
    }
    // Each muffled shot uses up a charge. This comes before the deathmatch test, so charges run
    // down there as well.
    if (type == PLAYERNOISE_WEAPON && who->client->silencer_shots != 0) {
        who->client->silencer_shots--;
        return;
    }
    if (IsDeathmatch() || (who->flags & ENTFLAG_NOTARGET)) {
        return;
    }
    // Both markers are made at the first noise and then moved about for later ones, so testing one
    // is enough.
    if (!who->mynoise) {
        who->mynoise = SpawnNoise(who);
        who->mynoise2 = SpawnNoise(who);
    }

    edict_t* noise = type == PLAYERNOISE_IMPACT ? who->mynoise2 : who->mynoise;
    // Impacts have a marker and a level slot of their own, so a shot's impact does not overwrite
    // the sound made at the player's own position.
    if (type == PLAYERNOISE_IMPACT) {
        level.sound2_entity = noise;
        level.sound2_entity_framenum = level.framenum;
    } else {
        level.sound_entity = noise;
        level.sound_entity_framenum = level.framenum;
    }
    noise->s.origin = where;
    noise->teleport_time = level.time;
    gi.linkentity(noise);
}
