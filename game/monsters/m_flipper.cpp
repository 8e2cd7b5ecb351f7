// The flipper: a fish that bites.
#include "monsters/m_flipper.h"

#include "monsters/m_common.h"

namespace {

constexpr char SOUND_PAIN1[] = "flipper/flppain1.wav";
constexpr char SOUND_PAIN2[] = "flipper/flppain2.wav";
constexpr char SOUND_DEATH[] = "flipper/flpdeth1.wav";
constexpr char SOUND_CHOMP[] = "flipper/flpatck1.wav";
constexpr char SOUND_SIGHT[] = "flipper/flpsght1.wav";

// A single frame serves as the whole stand. With no end callback it repeats, and ai_stand still
// runs on it each time.
constexpr auto flipper_frames_stand = Frames<41, 41>(ai_stand);
constexpr mmove_t flipper_move_stand = Move(flipper_frames_stand);

void flipper_stand(edict_t* self) {
    Animate(self, saved<flipper_move_stand>);
}

constexpr auto flipper_frames_walk = Frames<41, 64>(ai_walk, 4);
constexpr mmove_t flipper_move_walk = Move(flipper_frames_walk);

void flipper_walk(edict_t* self) {
    Animate(self, saved<flipper_move_walk>);
}

// The last stage of the run, and the only one at full speed: 24 a frame against 8 in the two
// stages before it. Having no end callback, it loops until something else sets another animation.
constexpr auto flipper_frames_run_loop = Frames<70, 93>(ai_run, 24);
constexpr mmove_t flipper_move_run_loop = Move(flipper_frames_run_loop);

void flipper_run_loop(edict_t* self) {
    Animate(self, saved<flipper_move_run_loop>);
}

// Frame 70 ends this stage and also begins the loop, so the two animations meet on the same pose.
constexpr auto flipper_frames_run_start = Frames<65, 70>(ai_run, 8);
constexpr mmove_t flipper_move_run_start = Move(flipper_frames_run_start, flipper_run_loop);

void flipper_run(edict_t* self) {
    Animate(self, saved<flipper_move_run_start>);
}

// The first of three stages: 41 to 45, then 65 to 70, then the loop from 70 to 93. The action on
// frame 45 is the only way onward from here. Without it this move, which has no end callback,
// would loop at the slow pace.
constexpr auto flipper_frames_start_run = Frames<41, 45>(ai_run, 8).On(45, flipper_run);
constexpr mmove_t flipper_move_start_run = Move(flipper_frames_start_run);

void flipper_start_run(edict_t* self) {
    Animate(self, saved<flipper_move_start_run>);
}

void flipper_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void flipper_preattack(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_CHOMP);
}

void flipper_bite(edict_t* self) {
    Strike(self, 0, 0, 5, 0);
}

// The chomp is heard on frame 0, long before the teeth close. The two bites follow on frames 13
// and 18, so one attack can hurt twice.
constexpr auto flipper_frames_attack = Frames<0, 19>(ai_charge).On(0, flipper_preattack).On({13, 18}, flipper_bite);
constexpr mmove_t flipper_move_attack = Move(flipper_frames_attack, flipper_run);

void flipper_melee(edict_t* self) {
    Animate(self, saved<flipper_move_attack>);
}

constexpr auto flipper_frames_pain1 = Frames<99, 103>(ai_move);
constexpr mmove_t flipper_move_pain1 = Move(flipper_frames_pain1, flipper_run);

constexpr auto flipper_frames_pain2 = Frames<94, 98>(ai_move);
constexpr mmove_t flipper_move_pain2 = Move(flipper_frames_pain2, flipper_run);

constexpr reaction_t PAINS[] = {{SOUND_PAIN2, saved<flipper_move_pain2>}, {SOUND_PAIN1, saved<flipper_move_pain1>}};

// TakeWound comes first in the condition, so it is called on the hardest skill too. There the
// flipper neither cries nor breaks off what it is doing.
void flipper_pain(edict_t* self, edict_t*, float, int) {
    if (TakeWound(self) && !IsHardestSkill()) {
        React(self, RandomOf(PAINS));
    }
}

constexpr auto flipper_frames_death = Frames<104, 159>(ai_move);
constexpr mmove_t flipper_move_death = Move(flipper_frames_death, M_Dead);

// HEADLESS_GIBS makes the body itself turn into a lump of meat instead of a head, besides the two
// bones and two lumps that it throws.
void flipper_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, HEADLESS_GIBS, {SOUND_DEATH, saved<flipper_move_death>});
}

// The run operation is flipper_start_run, the slow start. Attacks and pains end in flipper_run
// instead, which enters at the second stage. Designated initializers must keep the order in which
// the struct declares its fields.
constexpr monster_kind_t FLIPPER = {
    .model = "models/monsters/flipper/tris.md2",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH, SOUND_CHOMP, SOUND_SIGHT, "flipper/flpatck2.wav",
               "flipper/flpidle1.wav", "flipper/flpsrch1.wav"},
    .box = {{-16, -16, 0}, {16, 16, 32}},
    .health = 50,
    .gib_health = -30,
    .mass = 100,
    .start = swimmonster_start,
    .stand = saved<flipper_stand>,
    .walk = saved<flipper_walk>,
    .run = saved<flipper_start_run>,
    .sight = saved<flipper_sight>,
    .melee = saved<flipper_melee>,
    .pain = saved<flipper_pain>,
    .die = saved<flipper_die>,
};

}  // namespace

void SP_monster_flipper(edict_t* self) {
    SpawnMonster(self, FLIPPER);
}
