// What the bosses and heavyweights of the earlier generations have in common.
#pragma once

#include "monsters/m_react.h"

constexpr char ULK1_SOUND_CHAINGUN[] = "ulk1weapons/ggshot.wav";
constexpr char ULK1_SOUND_ROCKET[] = "ulk1weapons/rlshot.wav";

// It takes more than this to make the uberdog or the skeleton flinch.
constexpr int HEAVY_FLINCH_DAMAGE = 25;

// The sound and the flash.
void ShowRocketLaunch(edict_t* self, const vec3_t& start, const char* sound);

// On the map that ends the game a boss's death fires its targets itself, on top of what every monster's death does.
void FireFinaleTargets(edict_t* self);

// The weapons and the silent pain of generation 1. The chaingun is the firing frame of a burst.
void FireBossChaingun(edict_t* self, const vec3_t& offset);
void FireBossRocket(edict_t* self);
void BossFlinch(edict_t* self, int damage, animation_t pain);

// A generation-2 heavyweight attacks only an enemy in view. Otherwise it runs on, and half the time roars.
void AttackOrRoar(edict_t* self, animation_t attack, const reaction_t& chase);

// It cries out at every hit, until one is hard enough to make it flinch and to begin a pain.
void Bellow(edict_t* self, bool flinches, const reaction_t& pain, float seconds = 3);
