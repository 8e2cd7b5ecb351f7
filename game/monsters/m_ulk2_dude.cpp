// The trooper has a weak pistol, whose clip he leaves behind.
#include "monsters/m_ulk2_dude.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_SIGHT[] = "ulk2monster/dude/sight.wav";
constexpr char SOUND_PAIN[] = "ulk2monster/dude/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/dude/death.wav";
constexpr char SOUND_ATTACK[] = "ulk2weapons/pistol.wav";

constexpr auto dude_frames_stand = Frames<0, 2>(ai_stand);
constexpr mmove_t dude_move_stand = Move(dude_frames_stand);

void dude_stand(edict_t* self) {
    Animate(self, saved<dude_move_stand>);
}

constexpr auto dude_frames_walk = Frames<3, 7>(ai_walk, {6, 7, 7, 7, 6});
constexpr mmove_t dude_move_walk = Move(dude_frames_walk);

void dude_walk(edict_t* self) {
    Animate(self, saved<dude_move_walk>);
}

// The run move ends in dude_run and dude_run starts the run move, so one has to be declared ahead.
think_fn dude_run;

// Uses the first three walking frames, and covers 32 units in them against 33 in the five of the
// walk.
constexpr auto dude_frames_run = Frames<3, 5>(ai_run, {10, 12, 10});
// Ending in dude_run makes the choice between running and holding afresh every three frames.
constexpr mmove_t dude_move_run = Move(dude_frames_run, dude_run);

void dude_run(edict_t* self) {
    RunOrHold(self, saved<dude_move_run>, saved<dude_move_stand>);
}

void dude_fire(edict_t* self) {
    // The damage is 8 at any distance.
    FirePistol(self, SOUND_ATTACK, 8);
}

// One shot on frame 13 and no RefirePistol, unlike the pistol attacks of the guard and the
// officer.
constexpr auto dude_frames_attack = Frames<10, 16>(ai_charge).On(13, dude_fire);
constexpr mmove_t dude_move_attack = Move(dude_frames_attack, dude_run);

void dude_attack(edict_t* self) {
    Animate(self, saved<dude_move_attack>);
}

void dude_sight(edict_t* self, edict_t*) {
    ShoutAndOpenFire(self, SOUND_SIGHT, saved<dude_move_attack>);
}

constexpr auto dude_frames_pain = Frames<8, 9>(ai_move, {-1, 1});
constexpr mmove_t dude_move_pain = Move(dude_frames_pain, dude_run);

void dude_pain(edict_t* self, edict_t*, float, int) {
    Wince(self, {SOUND_PAIN, saved<dude_move_pain>}, SHORT_PAIN);
}

void dude_dropammoclip(edict_t* self) {
    DropClip(self, ITEM_ULK2_BULLETS_S);
}

void dude_dead(edict_t* self) {
    // His origin is at his feet, so both boxes start at 0: 56 units high alive, 24 dead. A bottom
    // below 0 would hold the body off the floor.
    BecomeThinkingCorpse(self, {{-16, -16, 0}, {16, 16, 24}});
}

// The clip falls on 18, the second frame, while he is still being thrown back; the nine steps add
// up to 19 units.
constexpr auto dude_frames_death =
    Frames<17, 25>(ai_move, {-1, -3, -5, -4, -2, -3, -1, 0, 0}).On(18, dude_dropammoclip);
constexpr mmove_t dude_move_death = Move(dude_frames_death, dude_dead);

void dude_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, ULK2_BONE_GIBS, {SOUND_DEATH, saved<dude_move_death>});
}

// Unhurt to gibbed is 35 + 55 = 90 points of damage.
constexpr monster_kind_t TROOPER = {
    .spawn = SP_monster_ulk2_dude,
    .model = "models/monsters/ulk2/dude/tris.md2",
    .sounds = {SOUND_SIGHT, SOUND_PAIN, SOUND_DEATH, SOUND_ATTACK},
    .box = {{-16, -16, 0}, {16, 16, 56}},
    .health = 35,
    .gib_health = -55,
    .mass = 100,
    .stand = saved<dude_stand>,
    .walk = saved<dude_walk>,
    .run = saved<dude_run>,
    .sight = saved<dude_sight>,
    .attack = saved<dude_attack>,
    .pain = saved<dude_pain>,
    .die = saved<dude_die>,
};

}  // namespace

void SP_monster_ulk2_dude(edict_t* self) {
    SpawnMonster(self, TROOPER);
}
