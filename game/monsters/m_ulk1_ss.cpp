// The machine-gunner fires long bursts of weak bullets.
#include "monsters/m_ulk1_ss.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_PAIN[] = "ulk1monster/ss/pain.wav";
constexpr char SOUND_DEATH[] = "ulk1monster/ss/death.wav";
constexpr char SOUND_SIGHT[] = "ulk1monster/ss/sight.wav";

constexpr auto ss_frames_stand = Frames<1, 17>(ai_stand);
constexpr mmove_t ss_move_stand = Move(ss_frames_stand);

void ss_stand(edict_t* self) {
    Animate(self, saved<ss_move_stand>);
}

constexpr auto ss_frames_walk = Frames<48, 56>(ai_walk, {5, 4, 4, 5, 4, 5, 6, 4, 4});
constexpr mmove_t ss_move_walk = Move(ss_frames_walk);

void ss_walk(edict_t* self) {
    Animate(self, saved<ss_move_walk>);
}

// Eight frames cover 81 units, about ten each; walking covers 41 in nine.
constexpr auto ss_frames_run = Frames<18, 25>(ai_run, {10, 12, 10, 9, 9, 11, 10, 10});
constexpr mmove_t ss_move_run = Move(ss_frames_run);

void ss_run(edict_t* self) {
    RunOrHold(self, saved<ss_move_run>, saved<ss_move_stand>);
}

void ss_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_BODY, SOUND_SIGHT);
}

void ss_prepare_fire(edict_t* self) {
    // Has to run before ss_fire, which draws on the burst set up here; the attack move puts them
    // on frames 27 and 29.
    StartBurst(self, 10);
}

void ss_fire(edict_t* self) {
    // The damage is worked out anew at each call, so it follows the range during a burst.
    SprayBurst(self, DamageByRange(self, {4, 3, 2, 1}));
}

constexpr auto ss_frames_attack = Frames<26, 30>(ai_charge, {2, -2, 1, 1, 5}).On(27, ss_prepare_fire).On(29, ss_fire);
constexpr mmove_t ss_move_attack = Move(ss_frames_attack, ss_run);

void ss_attack(edict_t* self) {
    Animate(self, saved<ss_move_attack>);
}

constexpr auto ss_frames_pain1 = Frames<31, 33>(ai_move, {-3, -2, -1});
constexpr mmove_t ss_move_pain1 = Move(ss_frames_pain1, ss_run);

constexpr auto ss_frames_pain2 = Frames<34, 40>(ai_move, {-3, -3, 0, -1, -2, 0, 2});
constexpr mmove_t ss_move_pain2 = Move(ss_frames_pain2, ss_run);

void ss_pain(edict_t* self, edict_t*, float, int) {
    // TakeWound comes first so that it runs on the hardest skill too; there just the flinch and
    // the cry are left out. With the two tests swapped, it would be skipped on that skill.
    if (TakeWound(self) && !IsHardestSkill()) {
        // An even chance between a flinch of three frames that takes him 6 units back and one of
        // seven frames that takes him 7.
        AnimateEither(self, RandomBelow(2) == 0, saved<ss_move_pain1>, saved<ss_move_pain2>);
        PlaySound(self, SNDCHAN_VOICE, SOUND_PAIN);
    }
}

void ss_dead(edict_t* self) {
    // Keeps the living box's bottom of -35, or the body would lie at another height than he stood
    // at; the top comes down from 30 to 0.
    BecomeThinkingCorpse(self, {{-16, -16, -35}, {16, 16, 0}});
}

constexpr auto ss_frames_death = Frames<41, 47>(ai_move, {-4, 0, 0, -1, -4, 0, 0});
constexpr mmove_t ss_move_death = Move(ss_frames_death, ss_dead);

void ss_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, ULK1_FLESH_GIBS, {SOUND_DEATH, saved<ss_move_death>});
}

// From full health it takes 140 points of damage to reach -40.
constexpr monster_kind_t MACHINE_GUNNER = {
    .spawn = SP_monster_ulk1_ss,
    .model = "models/monsters/ulk1/ss/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_SIGHT, "ulk1weapons/mgshot.wav"},
    .box = {{-16, -16, -35}, {16, 16, 30}},
    .health = 100,
    .gib_health = -40,
    .mass = 200,
    .stand = saved<ss_stand>,
    .walk = saved<ss_walk>,
    .run = saved<ss_run>,
    .sight = saved<ss_sight>,
    .attack = saved<ss_attack>,
    .pain = saved<ss_pain>,
    .die = saved<ss_die>,
};

}  // namespace

void SP_monster_ulk1_ss(edict_t* self) {
    SpawnMonster(self, MACHINE_GUNNER);
}
