// One shot of a player's weapon, described by a row of numbers, and the steps that all weapon machines share.
#pragma once

#include <optional>

#include "core/g_local.h"
#include "player/g_combat.h"

struct body_frames_t {
    int first, last;
};

// What others see the player's model do.
struct body_anim_t {
    animprio_t priority;
    body_frames_t standing, ducked;
};

constexpr body_anim_t BODY_ATTACK = {.priority = ANIMPRIO_ATTACK, .standing = {45, 53}, .ducked = {159, 168}};
constexpr body_anim_t BODY_WEAPON_UP = {.priority = ANIMPRIO_PAIN, .standing = {62, 65}, .ducked = {169, 172}};
constexpr body_anim_t BODY_WEAPON_DOWN = {.priority = ANIMPRIO_REVERSE, .standing = {66, 62}, .ducked = {173, 169}};

// Does nothing for a player whom his own shot has just killed.
void AnimateBody(edict_t* ent, const body_anim_t& anim, int frames_skipped = 0);

struct muzzle_t {
    vec3_t offset;  // forward, right, and up from the eyes
    float side_jitter, height_jitter;
    bool handed;  // follows the player's weapon hand
};

struct shot_t {
    edict_t* shooter;
    vec3_t start, dir;
    int damage;  // with the quad, if it runs
};

struct bullets_t {
    int pellets;  // 0 for a single bullet
    float fan;    // if set, two blasts go this many degrees to either side
    int kick;     // 0 for as much as the damage
    bool quad_kicks;
    int hspread, vspread;
    means_of_death_t mod;
};

struct gun_t {
    int damage;
    int dm_damage;      // 0 when it is the same in deathmatch
    int random_damage;  // up to this much more
    muzzle_t muzzle;
    bool aims_with_kick;
    bullets_t bullets;
    void (*attack)(const shot_t& shot);  // in place of bullets
    float kick_back, kick_pitch;         // of the view
    std::optional<playerflash_t> flash;
    const char* sound;
    sndchan_t channel;
    const body_anim_t* animation;
    int ammo;
};

shot_t AimGun(edict_t* ent, const gun_t& gun);

// The whole shot. Returns where it began.
vec3_t FireGun(edict_t* ent, const gun_t& gun);

// A last burst may need more than is left; the count stops at 0.
void SpendAmmo(edict_t* ent, int amount);

int WithQuad(int amount);

// A big gun's jolt to the view.
void ShakeView(edict_t* ent, float pitch, float most_roll);

inline bool IsAttackHeld(const edict_t* ent) {
    return ent->client->buttons & CLIENTBUTTON_ATTACK;
}

// True when the button is down, or was tapped since the last call.
bool TakeAttackPress(edict_t* ent);

inline int AmmoLeft(const edict_t* ent) {
    return ent->client->pers.inventory[ent->client->ammo_index];
}

// Enough for one shot of the weapon in hand.
bool HasEnoughAmmo(const edict_t* ent);

// The click of an empty weapon, at most once a second.
void ClickEmpty(edict_t* ent);
