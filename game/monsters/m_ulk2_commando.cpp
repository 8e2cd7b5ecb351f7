// The commando fires bursts of six, and has the sergeant's voice.
#include "monsters/m_ulk2_commando.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_PAIN[] = "ulk2monster/sarge/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/sarge/death.wav";
constexpr char SOUND_SIGHT[] = "ulk2monster/sarge/sight.wav";

constexpr auto ulk2_commando_frames_stand = Frames<0, 9>(ai_stand);
constexpr mmove_t ulk2_commando_move_stand = Move(ulk2_commando_frames_stand);

void ulk2_commando_stand(edict_t* self) {
    Animate(self, saved<ulk2_commando_move_stand>);
}

constexpr auto ulk2_commando_frames_walk = Frames<10, 14>(ai_walk, {5, 4, 4, 5, 4});
constexpr mmove_t ulk2_commando_move_walk = Move(ulk2_commando_frames_walk);

void ulk2_commando_walk(edict_t* self) {
    Animate(self, saved<ulk2_commando_move_walk>);
}

// The same five frames as the walk, with longer steps: 50 units a cycle instead of 22.
constexpr auto ulk2_commando_frames_run = Frames<10, 14>(ai_run, {10, 12, 10, 9, 9});
constexpr mmove_t ulk2_commando_move_run = Move(ulk2_commando_frames_run);

void ulk2_commando_run(edict_t* self) {
    // Takes the standing move as well, for when he has to hold his ground instead of running.
    RunOrHold(self, saved<ulk2_commando_move_run>, saved<ulk2_commando_move_stand>);
}

void ulk2_commando_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_BODY, SOUND_SIGHT);
}

void ulk2_commando_fire(edict_t* self) {
    // The figure is a flat 3, where the other machine-gunner's falls with range.
    SprayBullet(self, 3);
}

// Calls the fire function on frames 23 to 28, both ends included, which makes the burst of six: 28
// - 23 + 1. Four frames lead up to it and four follow. No burst count is set up here, so a move
// that replaces this one midway simply ends the burst.
constexpr auto ulk2_commando_frames_attack = Frames<19, 32>(ai_charge).OnEach(23, 28, ulk2_commando_fire);
constexpr mmove_t ulk2_commando_move_attack = Move(ulk2_commando_frames_attack, ulk2_commando_run);

void ulk2_commando_attack(edict_t* self) {
    Animate(self, saved<ulk2_commando_move_attack>);
}

// Backs off 3 and then 2 units, stays put for two frames, and then runs.
constexpr auto ulk2_commando_frames_pain = Frames<15, 18>(ai_move, {-3, -2, 0, 0});
constexpr mmove_t ulk2_commando_move_pain = Move(ulk2_commando_frames_pain, ulk2_commando_run);

void ulk2_commando_pain(edict_t* self, edict_t*, float, int) {
    WinceUnlessHardest(self, {SOUND_PAIN, saved<ulk2_commando_move_pain>});
}

void ulk2_commando_dead(edict_t* self) {
    BecomeThinkingCorpse(self, {{-16, -16, -24}, {16, 16, 0}});
}

// No distances are listed, so he falls on the spot before the end function makes the corpse.
constexpr auto ulk2_commando_frames_death = Frames<33, 45>(ai_move);
constexpr mmove_t ulk2_commando_move_death = Move(ulk2_commando_frames_death, ulk2_commando_dead);

void ulk2_commando_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // Fall gets both the pieces for a gibbing and the cry and move for a whole body.
    Fall(self, damage, ULK2_FLESH_GIBS, {SOUND_DEATH, saved<ulk2_commando_move_death>});
}

// 120 health with a gib mark of -60 makes 180 points from unhurt to pieces.
constexpr monster_kind_t COMMANDO = {
    .spawn = SP_monster_ulk2_commando,
    .model = "models/monsters/ulk2/commando/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_SIGHT},
    .box = HUMAN_BOX,
    .health = 120,
    .gib_health = -60,
    .mass = 200,
    .stand = saved<ulk2_commando_stand>,
    .walk = saved<ulk2_commando_walk>,
    .run = saved<ulk2_commando_run>,
    .sight = saved<ulk2_commando_sight>,
    .attack = saved<ulk2_commando_attack>,
    .pain = saved<ulk2_commando_pain>,
    .die = saved<ulk2_commando_die>,
};

}  // namespace

void SP_monster_ulk2_commando(edict_t* self) {
    SpawnMonster(self, COMMANDO);
}
