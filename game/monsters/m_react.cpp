/*
 * Keeps the pain timer, the damaged skin and the duck of a monster for its callbacks to share. A
 * wound sets the skin before it asks the timer, so a hit during an earlier pain still shows.
 * AIFLAG_DUCKED records whether the box is lowered; going down and coming up both test it first,
 * which keeps the two changes paired.
 */
#include "monsters/m_react.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/q_math.h"

namespace {

constexpr float DUCK_DEPTH = 32;

}  // namespace

bool IsHardestSkill() {
    return SkillLevel() == 3;
}

int RandomThird() {
    const float r = frandom();
    return r < 0.33f ? 0 : r < 0.66f ? 1 : 2;
}

void ShowWounds(edict_t* self) {
    if (self->health < self->max_health / 2) {
        // Skin 2 becomes 3, and 3 stays 3, so further wounds change nothing.
        self->s.skinnum |= 1;
    }
}

bool BeginPain(edict_t* self, float seconds) {
    if (IsInPain(self)) {
        return false;
    }
    self->pain_debounce_time = level.time + seconds;
    return true;
}

bool TakeWound(edict_t* self, float seconds) {
    ShowWounds(self);
    return BeginPain(self, seconds);
}

void Flinch(edict_t* self, animation_t animation) {
    if (!IsHardestSkill()) {
        Animate(self, animation);
    }
}

void React(edict_t* self, const reaction_t& reaction) {
    PlaySound(self, SNDCHAN_VOICE, reaction.sound, reaction.attenuation);
    Animate(self, reaction.animation);
}

bool DecideToDodge(edict_t* self, edict_t* attacker) {
    if (frandom() > 0.25f) {
        return false;
    }
    if (!self->enemy) {
        self->enemy = attacker;
    }
    return true;
}

bool DuckDownUntilPause(edict_t* self) {
    if (self->monsterinfo.aiflags & AIFLAG_DUCKED) {
        return false;
    }
    self->monsterinfo.aiflags |= AIFLAG_DUCKED;
    // Without the test above, a second call would take another 32 off. The entity is linked again
    // because its box has changed.
    self->maxs.z -= DUCK_DEPTH;
    self->takedamage = DAMAGE_YES;
    gi.linkentity(self);
    return true;
}

void DuckDown(edict_t* self) {
    if (DuckDownUntilPause(self)) {
        self->monsterinfo.pausetime = level.time + 1;
    }
}

void DuckHold(edict_t* self) {
    HoldUntilPause(self);
}

void DuckUp(edict_t* self) {
    if (!(self->monsterinfo.aiflags & AIFLAG_DUCKED)) {
        return;
    }
    self->monsterinfo.aiflags &= ~AIFLAG_DUCKED;
    self->maxs.z += DUCK_DEPTH;
    self->takedamage = DAMAGE_AIM;
    gi.linkentity(self);
}
