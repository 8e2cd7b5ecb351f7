// How monsters take a hit, and how they get out of the way of one.
#pragma once

#include "core/g_local.h"
#include "monsters/m_frames.h"

// On the hardest skill most monsters do not flinch, and some press their attacks.
bool IsHardestSkill();

// 0, 1 or 2, about equally often.
int RandomThird();

// 0 for damage up to `light`, 1 up to `medium`, 2 above.
constexpr int Severity(int damage, int light, int medium) {
    return damage <= light ? 0 : damage <= medium ? 1 : 2;
}

inline bool IsThrownUpward(const edict_t* self) {
    return self->velocity.z > 100;
}

// Below half health the monster shows the damaged skin, which is the odd one after its own.
void ShowWounds(edict_t* self);

inline bool IsInPain(const edict_t* self) {
    return level.time < self->pain_debounce_time;
}

// False while the last pain lasts; otherwise a new one begins.
bool BeginPain(edict_t* self, float seconds = 3);

// How most pain callbacks open: ShowWounds, then BeginPain.
bool TakeWound(edict_t* self, float seconds = 3);

// Plays the animation, except on the hardest skill.
void Flinch(edict_t* self, animation_t animation);

// A cry and the animation that goes with it, for pain, death or a fidget.
struct reaction_t {
    const char* sound;
    animation_t animation;
    float attenuation = SNDATTN_NORMAL;
};

void React(edict_t* self, const reaction_t& reaction);

// For a dodge operation: true one time in four, and then the attacker is the enemy of a monster that had none.
bool DecideToDodge(edict_t* self, edict_t* attacker);

// The three frame actions of a duck, which is held for a second.
void DuckDown(edict_t* self);
void DuckHold(edict_t* self);
void DuckUp(edict_t* self);

// In place of DuckDown for a duck whose end the dodge operation has put into `pausetime`. False when already down.
bool DuckDownUntilPause(edict_t* self);
