/*
 * Moves a weapon on by one step per call, with its progress kept in the client's weapon state and
 * gun frame. A generation supplies a machine with frames and an idle function, and each weapon a
 * row with its last frames and a fire function. RunWithHaste calls the step, the step sees to
 * changes of weapon, and WorkTrigger does the ready and firing part. A fire function may move the
 * frame or end the firing, and the next step goes on from there.
 */
#include "generations/p_dyxweap.h"

#include <algorithm>

#include "generations/g_dyxtech.h"
#include "player/p_arsenal.h"
#include "player/p_weapon.h"

namespace {

void PutAwayEmpty(edict_t* ent, const gen_machine_t& machine) {
    SetWeaponState(ent, WEAPON_DROPPING, machine.lowering_frame);
    NoAmmoWeaponChange(ent);
}

// A fire function therefore always has the ammunition for a shot.
void AdvanceFiring(edict_t* ent, const gen_machine_t& machine, const gen_weapon_t& weapon) {
    if (!HasEnoughAmmo(ent)) {
        PutAwayEmpty(ent, machine);
        return;
    }
    int& gunframe = ent->client->ps.gunframe;
    // The frame moves before it is tested. With first frame 27, last firing frame 28 and last
    // frame 33, a press fires on 28, waits through 29 to 32 and is ready on 33.
    gunframe = std::max(gunframe, machine.first_frame) + 1;
    if (gunframe <= weapon.last_fire_frame) {
        machine.powerup_sounds(ent);
        weapon.fire(ent);
    } else if (gunframe >= weapon.last_frame) {
        SetWeaponState(ent, WEAPON_READY, machine.first_frame);
    }
}

}  // namespace

void WorkTrigger(edict_t* ent, const gen_machine_t& machine, const gen_weapon_t& weapon) {
    if (ent->client->weaponstate == WEAPON_FIRING) {
        AdvanceFiring(ent, machine, weapon);
    } else if (!TakeAttackPress(ent)) {
        ent->client->oldweapon = 0;
        machine.idle(ent);
    } else if (HasEnoughAmmo(ent)) {
        SetWeaponState(ent, WEAPON_FIRING, machine.first_frame);
        if (!weapon.animates_itself) {
            AnimateBody(ent, BODY_ATTACK);
        }
        // The press and the first firing frame share one step.
        AdvanceFiring(ent, machine, weapon);
    } else {
        if (machine.clicks) {
            ClickEmpty(ent);
        }
        PutAwayEmpty(ent, machine);
    }
}

// Putting away, changing and making ready take a step each. A new weapon is noticed only in the
// ready state, so a firing sequence ends first.
void StepQuickDraw(edict_t* ent, const gen_machine_t& machine, const gen_weapon_t& weapon) {
    gclient_t* client = ent->client;
    if (ent->deadflag) {
        return;
    }
    if (client->weaponstate == WEAPON_DROPPING) {
        ChangeWeapon(ent);
    } else if (client->weaponstate == WEAPON_ACTIVATING) {
        SetWeaponState(ent, WEAPON_READY, machine.first_frame);
    } else if (client->weaponstate == WEAPON_READY && client->newweapon) {
        client->weaponstate = WEAPON_DROPPING;
    } else {
        WorkTrigger(ent, machine, weapon);
    }
}

void RunWithHaste(edict_t* ent, const gen_weapon_t& weapon, void (*step)(edict_t*, const gen_weapon_t&)) {
    const weaponstate_t state = ent->client->weaponstate;
    step(ent, weapon);
    // After a change of state the row may no longer fit, since ChangeWeapon can have put in
    // another weapon.
    if (CTFApplyHaste(ent) && ent->client->weaponstate == state) {
        step(ent, weapon);
    }
}

bool IsVisibleOrCloaked(const edict_t* ent) {
    return ent->s.modelindex == MODELINDEX_PLAYER || ent->client->invis_framenum >= float(level.framenum);
}

void PlayPacedPowerupSounds(edict_t* ent) {
    // The field serves here as the time before which the sounds are not repeated.
    if (ent->client->super_damage_finished < level.time) {
        PlayPowerupFireSounds(ent);
        ent->client->super_damage_finished = level.time + 1;
    }
}

bool StopIfReleased(edict_t* ent, int rest_frame) {
    if (IsAttackHeld(ent)) {
        return false;
    }
    SetWeaponState(ent, WEAPON_READY, rest_frame);
    return true;
}

void KeepFiring(edict_t* ent, int from_frame, int to_frame) {
    // The next step adds one before it fires, so the loop resumes on the frame after to_frame.
    if (ent->client->ps.gunframe == from_frame && HasEnoughAmmo(ent)) {
        ent->client->ps.gunframe = to_frame;
    }
}
