// The dog is fast and frail, and has nothing but its teeth.
#include "monsters/m_ulk1_dog.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_ATTACK[] = "ulk1monster/dog/attack.wav";
constexpr char SOUND_DEATH[] = "ulk1monster/dog/death.wav";
constexpr char SOUND_SIGHT[] = "ulk1monster/dog/sight.wav";
constexpr char SOUND_PAIN[] = "ulk1monster/dog/pain.wav";

constexpr gib_list_t GIBS = {.sound = ULK1_SOUND_GIB, .pieces = {{GIB_BONE2}, {GIB_BONE, 2}}, .head = {GIB_BONE}};

// The frame numbers follow the model, where the attack comes first, then death, pain, run, stand
// and walk. The ranges in this code must be changed together with it.
constexpr auto ulk1dog_frames_stand = Frames<35, 43>(ai_stand);
constexpr mmove_t ulk1dog_move_stand = Move(ulk1dog_frames_stand);

void ulk1dog_stand(edict_t* self) {
    Animate(self, saved<ulk1dog_move_stand>);
}

constexpr auto ulk1dog_frames_walk = Frames<44, 51>(ai_walk, 7);
constexpr mmove_t ulk1dog_move_walk = Move(ulk1dog_frames_walk);

void ulk1dog_walk(edict_t* self) {
    Animate(self, saved<ulk1dog_move_walk>);
}

// These are two equal strides of six frames, 110 units each, so a full cycle covers 220.
constexpr auto ulk1dog_frames_run = Frames<23, 34>(ai_run, {12, 20, 20, 16, 22, 20, 12, 20, 20, 16, 22, 20});
constexpr mmove_t ulk1dog_move_run = Move(ulk1dog_frames_run);

void ulk1dog_run(edict_t* self) {
    // When it has to hold, the dog is given the walk animation, not the stand.
    RunOrHold(self, saved<ulk1dog_move_run>, saved<ulk1dog_move_walk>);
}

void ulk1dog_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void ulk1dog_bite(edict_t* self) {
    // Adding up three random numbers makes middling bites common and extreme ones rare. The damage
    // runs from 0 to about 24 with a mean near 12: a luck of 1.7 gives 13.6, which is cut to 13.
    float luck = 0;
    for (int i = 0; i < 3; i++) {
        luck += frandom();
    }
    if (Strike(self, self->maxs.x, 8, Truncate(8 * luck), 100)) {
        PlaySound(self, SNDCHAN_WEAPON, SOUND_ATTACK);
    }
}

void ulk1dog_checkrefire(edict_t* self) {
    // The coin is tossed on skill 2 alone. On every other skill the dog bites again only if a
    // living enemy is still within reach.
    if (IsEnemyAlive(self) && ((SkillLevel() == 2 && frandom() < 0.5f) || IsEnemyInMeleeRange(self))) {
        RestartAnimation(self);
    }
}

// The dog keeps moving 10 units a frame, so backing away does not easily escape the bite on frame
// 3. The check sits on the last frame, where a restart comes before the end call can send it
// running.
constexpr auto ulk1dog_frames_attack = Frames<0, 7>(ai_charge, 10).On(3, ulk1dog_bite).On(7, ulk1dog_checkrefire);
constexpr mmove_t ulk1dog_move_attack = Move(ulk1dog_frames_attack, ulk1dog_run);

void ulk1dog_melee(edict_t* self) {
    Animate(self, saved<ulk1dog_move_attack>);
}

// Takes the place of the usual attack check. The dog has no ranged attack, so anything but a
// living enemy within reach has to be answered with false, and it runs on.
bool ulk1dog_checkattack(edict_t* self) {
    if (!IsEnemyAlive(self) || !IsEnemyInMeleeRange(self)) {
        return false;
    }
    // Only the state is set here. The monster AI acts on it and calls the melee entry, which
    // starts the animation.
    self->monsterinfo.attack_state = ATTACKSTATE_MELEE;
    return true;
}

constexpr auto ulk1dog_frames_pain = Frames<17, 22>(ai_move);
constexpr mmove_t ulk1dog_move_pain = Move(ulk1dog_frames_pain, ulk1dog_run);

void ulk1dog_pain(edict_t* self, edict_t*, float, int) {
    // TakeWound is called before the skill is looked at, so the wound is dealt with on the hardest
    // skill too, where just the yelp and the flinch are left out.
    if (TakeWound(self, 1) && !IsHardestSkill()) {
        React(self, {SOUND_PAIN, saved<ulk1dog_move_pain>, SNDATTN_IDLE});
    }
}

void ulk1dog_dead(edict_t* self) {
    BecomeThinkingCorpse(self, CORPSE_BOX);
}

constexpr auto ulk1dog_frames_death = Frames<8, 16>(ai_move);
constexpr mmove_t ulk1dog_move_death = Move(ulk1dog_frames_death, ulk1dog_dead);

void ulk1dog_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, GIBS, {SOUND_DEATH, saved<ulk1dog_move_death>});
}

// Idle and search both go to the stand animation, so neither makes a sound. The attack entry is
// missing because ulk1dog_checkattack never asks for one.
constexpr monster_kind_t DOG = {
    .spawn = SP_monster_ulk1_dog,
    .model = "models/monsters/ulk1/dog/tris.md2",
    .sounds = {SOUND_ATTACK, SOUND_DEATH, SOUND_SIGHT, SOUND_PAIN},
    .box = {{-32, -16, -24}, {32, 16, 32}},
    .health = 25,
    .gib_health = -60,
    .mass = 80,
    .stand = saved<ulk1dog_stand>,
    .walk = saved<ulk1dog_walk>,
    .run = saved<ulk1dog_run>,
    .idle = saved<ulk1dog_stand>,
    .search = saved<ulk1dog_stand>,
    .sight = saved<ulk1dog_sight>,
    .melee = saved<ulk1dog_melee>,
    .checkattack = saved<ulk1dog_checkattack>,
    .pain = saved<ulk1dog_pain>,
    .die = saved<ulk1dog_die>,
};

}  // namespace

void SP_monster_ulk1_dog(edict_t* self) {
    SpawnMonster(self, DOG);
}
