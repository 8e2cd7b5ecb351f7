// What the weapon machines of the three earlier generations share.
#pragma once

#include "player/p_gun.h"

// Unlike the host's, these machines advance the gun frame themselves, before they fire.
struct gen_weapon_t {
    int last_frame;
    int last_fire_frame;  // firing begins on the frame after the machine's first
    think_fn* fire;
    bool animates_itself;  // has no use for the common attack animation
};

struct gen_machine_t {
    int first_frame;     // of the fire sequence
    int lowering_frame;  // on which a weapon that has run dry is put away
    bool clicks;         // when it is empty
    think_fn* powerup_sounds;
    think_fn* idle;
};

// These codes make the flash's light without the host weapon's sound.
constexpr playerflash_t FLASH_LIGHT = PLAYERFLASH_MACHINEGUN | PLAYERFLASH_SILENCED;
constexpr sndchan_t SNDCHAN_WEAPON_RELIABLE = SNDCHAN_WEAPON | SNDCHAN_RELIABLE;

// One step of a weapon that is ready or firing.
void WorkTrigger(edict_t* ent, const gen_machine_t& machine, const gen_weapon_t& weapon);

// One step of a machine that needs no frames to raise and lower a weapon.
void StepQuickDraw(edict_t* ent, const gen_machine_t& machine, const gen_weapon_t& weapon);

// Runs a machine's step, and with haste once more unless the first changed the weapon's state.
void RunWithHaste(edict_t* ent, const gen_weapon_t& weapon, void (*step)(edict_t*, const gen_weapon_t&));

bool IsVisibleOrCloaked(const edict_t* ent);

// The powerups' sounds at most once a second, which suits automatic weapons.
void PlayPacedPowerupSounds(edict_t* ent);

// The fire function of a weapon that needs nothing but its row.
template <const gun_t& Gun>
void Shoot(edict_t* ent) {
    FireGun(ent, Gun);
}

// Rests the weapon on that frame if the button is up.
bool StopIfReleased(edict_t* ent, int rest_frame);

// Keeps an automatic weapon going for as long as it can be fed.
void KeepFiring(edict_t* ent, int from_frame, int to_frame);
