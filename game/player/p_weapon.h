// The weapon in a player's hands: its state machine, and changing it.
#pragma once

#include <span>

#include "core/g_local.h"

enum playernoise_t { PLAYERNOISE_SELF, PLAYERNOISE_WEAPON, PLAYERNOISE_IMPACT };

// Set before each weapon think, for the fire functions.
inline bool is_quad;
inline playerflash_t is_silenced;

// The last gun frame of each phase of a view model, and the frames on which it may pause or fires.
struct weapon_frames_t {
    int activate_last, fire_last, idle_last, deactivate_last;
    std::span<const int> pause_frames, fire_frames;
};

void Think_Weapon(edict_t* ent);
void Weapon_Generic(edict_t* ent, const weapon_frames_t& frames, think_fn* fire);
void ChangeWeapon(edict_t* ent);
void ShowGun(edict_t* ent);

inline void SetWeaponState(edict_t* ent, weaponstate_t state, int gunframe) {
    ent->client->weaponstate = state;
    ent->client->ps.gunframe = gunframe;
}

// False for a player who is only a head or a watcher.
inline bool HasWeaponHand(const edict_t* ent) {
    return ent->s.modelindex == MODELINDEX_PLAYER || (ent->flags & ENTFLAG_INVISIBLE);
}

// True, most of the time, on the frames where an idle weapon rests.
bool LingersOn(std::span<const int> pause_frames, int gunframe);

// The quad's and the techs' sounds that go with a shot.
void PlayPowerupFireSounds(edict_t* ent);

// The muzzle point, on the side of the player's weapon hand.
vec3_t P_ProjectSource(const gclient_t* client, const vec3_t& point, vec3_t distance, const vec3_t& forward,
                       const vec3_t& right);

// Lets monsters hear the player. Does nothing for anyone else.
void PlayerNoise(edict_t* who, const vec3_t& where, playernoise_t type);
