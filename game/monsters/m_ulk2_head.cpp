// The head floats, spits fireballs and bites, and drops to the floor when it dies.
#include "monsters/m_ulk2_head.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_shots.h"

namespace {

constexpr char SOUND_SIGHT[] = "ulk2monster/head/sight.wav";
constexpr char SOUND_PAIN[] = "ulk2monster/head/pain.wav";
constexpr char SOUND_BITE[] = "ulk2monster/monkey/attack1.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/head/death.wav";

// Standing, walking and running share frames 0 to 3; what differs is the AI function and the step.
constexpr auto ulk2_head_frames_stand = Frames<0, 3>(ai_stand);
constexpr mmove_t ulk2_head_move_stand = Move(ulk2_head_frames_stand);

void ulk2_head_stand(edict_t* self) {
    Animate(self, saved<ulk2_head_move_stand>);
}

// A single number gives the same step to each frame: four times 5 is 20 units a cycle, and 40 when
// running.
constexpr auto ulk2_head_frames_walk = Frames<0, 3>(ai_walk, 5);
constexpr mmove_t ulk2_head_move_walk = Move(ulk2_head_frames_walk);

void ulk2_head_walk(edict_t* self) {
    Animate(self, saved<ulk2_head_move_walk>);
}

constexpr auto ulk2_head_frames_run = Frames<0, 3>(ai_run, 10);
constexpr mmove_t ulk2_head_move_run = Move(ulk2_head_frames_run);

void ulk2_head_run(edict_t* self) {
    // Passes the walk move where the other monsters pass their standing move.
    RunOrHold(self, saved<ulk2_head_move_run>, saved<ulk2_head_move_walk>);
}

void ulk2_head_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void ulk2_head_bite(edict_t* self) {
    Nip(self, SOUND_BITE);
}

// Bite and fireball use the same frames and differ in what happens on frame 11.
constexpr auto ulk2_head_frames_attack1 = Frames<7, 13>(ai_charge).On(11, ulk2_head_bite);
constexpr mmove_t ulk2_head_move_attack1 = Move(ulk2_head_frames_attack1, ulk2_head_run);

void ulk2_head_melee(edict_t* self) {
    MeleeIfInReach(self, saved<ulk2_head_move_attack1>);
}

void ulk2_head_fire(edict_t* self) {
    // The offset puts the start 4 units to the side and 12 below the origin.
    ThrowFireball(self, ulk2_head_fireball, {0, 4, -12}, 40, 200);
}

constexpr auto ulk2_head_frames_attack2 = Frames<7, 13>(ai_charge).On(11, ulk2_head_fire);
constexpr mmove_t ulk2_head_move_attack2 = Move(ulk2_head_frames_attack2, ulk2_head_run);

void ulk2_head_attack(edict_t* self) {
    Animate(self, saved<ulk2_head_move_attack2>);
}

constexpr auto ulk2_head_frames_pain = Frames<4, 6>(ai_move);
constexpr mmove_t ulk2_head_move_pain = Move(ulk2_head_frames_pain, ulk2_head_run);

void ulk2_head_pain(edict_t* self, edict_t*, float, int) {
    WinceUnlessHardest(self, {SOUND_PAIN, saved<ulk2_head_move_pain>});
}

void ulk2_head_dead(edict_t* self) {
    // Keeps the box the body has by now instead of naming a new one.
    BecomeCorpse(self, {self->mins, self->maxs});
}

void ulk2_head_deadthink(edict_t* self) {
    // Runs as the think function during the fall, with ulk2_head_dead handed on for the end of it.
    ContinueCrash(self, ulk2_head_dead);
}

void ulk2_head_falling_dead(edict_t* self) {
    // The death move can end in the air, so its last pose is held for the way down.
    HoldFrame(self, true);
    // Dying goes in steps: the death move ends here, the fall goes on in ulk2_head_deadthink, and
    // ulk2_head_dead makes the corpse. The box for the fall is flat, 16 units high from -24 to -8.
    BeginCrash(self, {{-32, -32, -24}, {32, 32, -8}}, saved<ulk2_head_deadthink>);
}

constexpr auto ulk2_head_frames_death = Frames<14, 19>(ai_move);
constexpr mmove_t ulk2_head_move_death = Move(ulk2_head_frames_death, ulk2_head_falling_dead);

void ulk2_head_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, HEADLESS_GIBS, {SOUND_DEATH, saved<ulk2_head_move_death>});
}

// The start function is the one for flying monsters. With both attack and melee set, it can spit
// from afar and bite up close.
constexpr monster_kind_t HEAD = {
    .spawn = SP_monster_ulk2_head,
    .model = "models/monsters/ulk2/head/tris.md2",
    .sounds = {SOUND_SIGHT, SOUND_PAIN, SOUND_BITE, SOUND_DEATH, SOUND_FIREBALL},
    .box = WIDE_BOX,
    .health = 400,
    .gib_health = -70,
    .mass = 50,
    .start = flymonster_start,
    .stand = saved<ulk2_head_stand>,
    .walk = saved<ulk2_head_walk>,
    .run = saved<ulk2_head_run>,
    .sight = saved<ulk2_head_sight>,
    .attack = saved<ulk2_head_attack>,
    .melee = saved<ulk2_head_melee>,
    .pain = saved<ulk2_head_pain>,
    .die = saved<ulk2_head_die>,
};

}  // namespace

void SP_monster_ulk2_head(edict_t* self) {
    SpawnMonster(self, HEAD);
}
