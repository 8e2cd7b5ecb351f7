// The imp squats until it is roused, then throws fireballs and claws at what comes close.
#include "monsters/m_ulk2_monkey.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_shots.h"

namespace {

constexpr char SOUND_DEATH1[] = "ulk2monster/monkey/dead1.wav";
constexpr char SOUND_DEATH2[] = "ulk2monster/monkey/dead2.wav";
constexpr char SOUND_PAIN[] = "ulk2monster/monkey/pain.wav";
constexpr char SOUND_IDLE[] = "ulk2monster/monkey/idle.wav";
constexpr char SOUND_SIGHT1[] = "ulk2monster/monkey/sight1.wav";
constexpr char SOUND_SIGHT2[] = "ulk2monster/monkey/sight2.wav";
constexpr char SOUND_MELEE[] = "ulk2monster/monkey/attack1.wav";

void i_idle_sound(edict_t* self) {
    Mutter(self, SOUND_IDLE, 0.2f);
}

// The mutter hangs on frame 1, so it gets one chance per pass through the eight frames.
constexpr auto i_frames_stand = Frames<1, 8>(ai_stand).On(1, i_idle_sound);
constexpr mmove_t i_move_stand = Move(i_frames_stand);

void i_stand(edict_t* self) {
    Animate(self, saved<i_move_stand>);
}

constexpr auto i_frames_walk = Frames<18, 23>(ai_walk, 5);
constexpr mmove_t i_move_walk = Move(i_frames_walk);

void i_walk(edict_t* self) {
    Animate(self, saved<i_move_walk>);
}

// Declared ahead because i_move_rise ends in i_run, while i_run itself refers to i_move_rise.
think_fn i_run;

// Uses ai_stand and gives no steps, so the imp gets up on the spot before it gives chase.
constexpr auto i_frames_rise = Frames<9, 17>(ai_stand);
constexpr mmove_t i_move_rise = Move(i_frames_rise, i_run);

constexpr auto i_frames_run = Frames<18, 23>(ai_run, 9);
constexpr mmove_t i_move_run = Move(i_frames_run);

void i_run(edict_t* self) {
    if (HoldsPosition(self)) {
        i_walk(self);
    } else {
        // An imp roused from its squat is still playing i_move_stand, so it rises first. When the
        // rise ends, i_run is called again, the stand move is no longer playing, and the run
        // begins.
        AnimateEither(self, IsPlaying(self, i_move_stand), saved<i_move_rise>, saved<i_move_run>);
    }
}

void imp_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE);
}

void i_sight(edict_t* self, edict_t*) {
    // The first sound is picked about 40 times in 100, the second about 60.
    PlaySound(self, SNDCHAN_VOICE, frandom() < 0.4f ? SOUND_SIGHT1 : SOUND_SIGHT2);
}

void i_fire(edict_t* self) {
    ThrowFireball(self, d_fire_imp, {6, 4, 26}, 20, 300);
}

constexpr auto i_frames_attack1 = Frames<24, 26>(ai_charge, {1, -3, 2}).On(25, i_fire);
constexpr mmove_t i_move_attack1 = Move(i_frames_attack1, i_run);

void i_attack(edict_t* self) {
    // About half the calls with prey do nothing, and the current move goes on. This thins out the
    // fireballs.
    if (HasPrey(self) && frandom() > 0.5f) {
        Animate(self, saved<i_move_attack1>);
    }
}

void i_rip(edict_t* self) {
    Nip(self, SOUND_MELEE);
}

// The claw lands in frame 30, the fourth of five. The steps 1, -3 and 2 cancel out, so the imp
// ends the swing with no net advance from them.
constexpr auto i_frames_attack2 = Frames<27, 31>(ai_charge, {1, -3, 2, 0, 0}).On(30, i_rip);
constexpr mmove_t i_move_attack2 = Move(i_frames_attack2, i_run);

void i_attack2(edict_t* self) {
    MeleeIfInReach(self, saved<i_move_attack2>);
}

constexpr auto i_frames_pain1 = Frames<32, 33>(ai_move, {-3, 1});
constexpr mmove_t i_move_pain1 = Move(i_frames_pain1, i_run);

constexpr auto i_frames_pain2 = Frames<34, 37>(ai_move, {-2, -1, 2, 1});
constexpr mmove_t i_move_pain2 = Move(i_frames_pain2, i_run);

void i_pain(edict_t* self, edict_t*, float, int) {
    // When BeginPain refuses, the hit gets neither sound nor flinch, and the move in progress
    // isn't interrupted.
    if (BeginPain(self)) {
        PlaySound(self, SNDCHAN_VOICE, SOUND_PAIN);
        // An even choice between a two-frame flinch that drifts 2 units back and a four-frame one
        // whose steps cancel out.
        AnimateEither(self, frandom() > 0.5f, saved<i_move_pain1>, saved<i_move_pain2>);
    }
}

void i_dead(edict_t* self) {
    // The living box also starts at height 0, so the body stays at floor level while its top drops
    // from 50 to 30 and its sides widen from 20 to 24.
    BecomeCorpse(self, {{-24, -24, 0}, {24, 24, 30}});
}

constexpr auto i_frames_death = Frames<38, 45>(ai_move, {0, 0, -3, -3, -1, -1, -1, 0});
constexpr mmove_t i_move_death = Move(i_frames_death, i_dead);

void i_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // The death move starts only if BeginDeath returns true; otherwise nothing further is done to
    // the body here.
    if (BeginDeath(self, damage, ULK2_FLESH_GIBS)) {
        React(self, {frandom() > 0.5f ? SOUND_DEATH1 : SOUND_DEATH2, saved<i_move_death>});
    }
}

// The attack hook throws and the melee hook claws, the latter through i_attack2.
constexpr monster_kind_t IMP = {
    .spawn = SP_monster_ulk2_monkey,
    .model = "models/monsters/ulk2/monkey/tris.md2",
    .sounds = {SOUND_DEATH1, SOUND_DEATH2, SOUND_PAIN, SOUND_IDLE, SOUND_SIGHT1, SOUND_SIGHT2, SOUND_MELEE},
    .box = {{-20, -20, 0}, {20, 20, 50}},
    .health = 40,
    .gib_health = -40,
    .mass = 80,
    .registered_in_deathmatch = true,
    .stand = saved<i_stand>,
    .walk = saved<i_walk>,
    .run = saved<i_run>,
    .search = saved<imp_search>,
    .sight = saved<i_sight>,
    .attack = saved<i_attack>,
    .melee = saved<i_attack2>,
    .pain = saved<i_pain>,
    .die = saved<i_die>,
};

}  // namespace

void SP_monster_ulk2_monkey(edict_t* self) {
    SpawnMonster(self, IMP);
}
