// The doctor is slow and tough, and throws needles.
#include "monsters/m_ulk1_doctor.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_shots.h"

namespace {

constexpr char SOUND_PAIN[] = "ulk1monster/doctor/pain.wav";
constexpr char SOUND_DEATH[] = "ulk1monster/doctor/death.wav";
constexpr char SOUND_SIGHT[] = "ulk1monster/doctor/sight.wav";
constexpr char SOUND_ATTACK[] = "ulk1weapons/knifeair.wav";

// Used only to find where the hand is; the needle itself is fired without a flash number.
constexpr int FLASH_HAND = 58;

constexpr auto doctor_frames_stand = Frames<0, 5>(ai_stand);
constexpr mmove_t doctor_move_stand = Move(doctor_frames_stand);

void doctor_stand(edict_t* self) {
    Animate(self, saved<doctor_move_stand>);
}

// Eight frames of 3 units make 24 per cycle, and the run below makes 40 with the same frames.
constexpr auto doctor_frames_walk = Frames<6, 13>(ai_walk, 3);
constexpr mmove_t doctor_move_walk = Move(doctor_frames_walk);

void doctor_walk(edict_t* self) {
    Animate(self, saved<doctor_move_walk>);
}

constexpr auto doctor_frames_run = Frames<6, 13>(ai_run, 5);
// Unlike the bosses' runs this has no end call, so doctor_run needs no declaration ahead and is
// not asked again after each cycle.
constexpr mmove_t doctor_move_run = Move(doctor_frames_run);

void doctor_run(edict_t* self) {
    RunOrHold(self, saved<doctor_move_run>, saved<doctor_move_stand>);
}

void doctor_sight(edict_t* self, edict_t*) {
    // The shout is all there is: no attack starts from here. It has the body channel, so that a
    // needle thrown soon after, on the voice channel, does not cut it short.
    PlaySound(self, SNDCHAN_BODY, SOUND_SIGHT);
}

void doctor_fire(edict_t* self) {
    // The enemy can be lost between the start of the attack and this frame, and then neither sound
    // nor needle follows.
    if (EnemyOf(self)) {
        PlaySound(self, SNDCHAN_VOICE, SOUND_ATTACK);
        // The point is raised by 32 units before the aim is taken from it. Raising it afterwards
        // would send the needle over the target by as much.
        const vec3_t start = MuzzleStart(self, FLASH_HAND) + vec3_t{0, 0, 32};
        ulk1_fire_needle(self, start, AimAtEye(self, start), 30, 300);
    }
}

// The needle leaves on the third of five frames. With frame 18 done the doctor goes back to
// running, so each attack throws one.
constexpr auto doctor_frames_attack = Frames<14, 18>(ai_charge).On(16, doctor_fire);
constexpr mmove_t doctor_move_attack = Move(doctor_frames_attack, doctor_run);

void doctor_attack(edict_t* self) {
    Animate(self, saved<doctor_move_attack>);
}

constexpr auto doctor_frames_pain = Frames<19, 23>(ai_move);
constexpr mmove_t doctor_move_pain = Move(doctor_frames_pain, doctor_run);

void doctor_pain(edict_t* self, edict_t*, float, int damage) {
    // ShrugsOff is asked first, so a hit it ignores does not begin a new pain. A hit of 20 is
    // dropped three times in ten, one of 60 only while the last pain lasts; what gets through
    // holds off the next flinch for the 3 seconds that Wince takes by default.
    if (!ShrugsOff(self, damage)) {
        Wince(self, {SOUND_PAIN, saved<doctor_move_pain>});
    }
}

void doctor_dead(edict_t* self) {
    // The top ends at -8, below the origin, so the box shrinks from 64 units in height to 24 while
    // its bottom stays at -32.
    BecomeThinkingCorpse(self, {{-16, -16, -32}, {16, 16, -8}});
}

// The doctor slips back 4 units in all, on the last three frames.
constexpr auto doctor_frames_death = Frames<24, 29>(ai_move, {0, 0, 0, -1, -2, -1});
constexpr mmove_t doctor_move_death = Move(doctor_frames_death, doctor_dead);

void doctor_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, ULK1_FLESH_GIBS, {SOUND_DEATH, saved<doctor_move_death>});
}

constexpr monster_kind_t DOCTOR = {
    .spawn = SP_monster_ulk1_doctor,
    .model = "models/monsters/ulk1/doctor/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_SIGHT, SOUND_ATTACK},
    .box = {{-16, -16, -32}, {16, 16, 32}},
    .health = 800,
    .gib_health = -80,
    .mass = 200,
    .stand = saved<doctor_stand>,
    .walk = saved<doctor_walk>,
    .run = saved<doctor_run>,
    .sight = saved<doctor_sight>,
    .attack = saved<doctor_attack>,
    .pain = saved<doctor_pain>,
    .die = saved<doctor_die>,
};

}  // namespace

void SP_monster_ulk1_doctor(edict_t* self) {
    SpawnMonster(self, DOCTOR);
}
