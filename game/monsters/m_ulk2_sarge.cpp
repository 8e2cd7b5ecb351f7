// The sergeant fires one heavy shot at a time.
#include "monsters/m_ulk2_sarge.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_SIGHT[] = "ulk2monster/sarge/sight.wav";
constexpr char SOUND_PAIN[] = "ulk2monster/sarge/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/sarge/death.wav";
constexpr char SOUND_ATTACK[] = "ulk2weapons/sg.wav";

constexpr auto sarge_frames_stand = Frames<0, 2>(ai_stand);
constexpr mmove_t sarge_move_stand = Move(sarge_frames_stand);

void sarge_stand(edict_t* self) {
    Animate(self, saved<sarge_move_stand>);
}

// One pass of five frames covers 33 units.
constexpr auto sarge_frames_walk = Frames<14, 18>(ai_walk, {6, 7, 7, 7, 6});
constexpr mmove_t sarge_move_walk = Move(sarge_frames_walk);

void sarge_walk(edict_t* self) {
    Animate(self, saved<sarge_move_walk>);
}

// Declared ahead because the run move names sarge_run as its end function, and sarge_run names the
// run move.
think_fn sarge_run;

// Uses just the first three walking frames, covering 32 units a pass. Ending in sarge_run means
// the choice between running and holding is made anew every three frames.
constexpr auto sarge_frames_run = Frames<14, 16>(ai_run, {10, 12, 10});
constexpr mmove_t sarge_move_run = Move(sarge_frames_run, sarge_run);

void sarge_run(edict_t* self) {
    RunOrHold(self, saved<sarge_move_run>, saved<sarge_move_stand>);
}

void sarge_fire(edict_t* self) {
    FirePistol(self, SOUND_ATTACK, 20);
}

// The shot falls in frame 6, the middle of seven, so the sergeant aims for three frames before it
// and recovers for three after it.
constexpr auto sarge_frames_attack = Frames<3, 9>(ai_charge).On(6, sarge_fire);
constexpr mmove_t sarge_move_attack = Move(sarge_frames_attack, sarge_run);

void sarge_attack(edict_t* self) {
    Animate(self, saved<sarge_move_attack>);
}

void sarge_sight(edict_t* self, edict_t*) {
    // Sighting hands over the same move as sarge_attack, so the first shot can follow the shout
    // without a separate attack decision.
    ShoutAndOpenFire(self, SOUND_SIGHT, saved<sarge_move_attack>);
}

constexpr auto sarge_frames_pain = Frames<10, 11>(ai_move, {-1, 1});
constexpr mmove_t sarge_move_pain = Move(sarge_frames_pain, sarge_run);

void sarge_pain(edict_t* self, edict_t*, float, int) {
    // Takes the same SHORT_PAIN setting as the medic, but winces on every skill level as far as
    // this hook is concerned.
    Wince(self, {SOUND_PAIN, saved<sarge_move_pain>}, SHORT_PAIN);
}

void sarge_dead(edict_t* self) {
    // The box keeps its width and its bottom at 0; only its height shrinks, from 56 to 24.
    BecomeThinkingCorpse(self, {{-16, -16, 0}, {16, 16, 24}});
}

// The steps throw the body 19 units back over seven frames.
constexpr auto sarge_frames_death = Frames<19, 25>(ai_move, {-1, -3, -5, -4, -2, -3, -1});
constexpr mmove_t sarge_move_death = Move(sarge_frames_death, sarge_dead);

void sarge_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, ULK2_BONE_GIBS, {SOUND_DEATH, saved<sarge_move_death>});
}

// There is no melee entry, so the single shot is the only attack this table offers. From full
// health it takes 125 damage to reach gib_health.
constexpr monster_kind_t SERGEANT = {
    .spawn = SP_monster_ulk2_sarge,
    .model = "models/monsters/ulk2/sarge/tris.md2",
    .sounds = {SOUND_SIGHT, SOUND_PAIN, SOUND_DEATH, SOUND_ATTACK},
    .box = {{-16, -16, 0}, {16, 16, 56}},
    .health = 70,
    .gib_health = -55,
    .mass = 100,
    .stand = saved<sarge_stand>,
    .walk = saved<sarge_walk>,
    .run = saved<sarge_run>,
    .sight = saved<sarge_sight>,
    .attack = saved<sarge_attack>,
    .pain = saved<sarge_pain>,
    .die = saved<sarge_die>,
};

}  // namespace

void SP_monster_ulk2_sarge(edict_t* self) {
    SpawnMonster(self, SERGEANT);
}
