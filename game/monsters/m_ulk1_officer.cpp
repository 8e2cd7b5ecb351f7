// The officer is quick on his feet and with his pistol.
#include "monsters/m_ulk1_officer.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_SIGHT[] = "ulk1monster/officer/sight.wav";
constexpr char SOUND_DEATH[] = "ulk1monster/officer/death.wav";

constexpr auto officer_frames_stand = Frames<0, 16>(ai_stand);
constexpr mmove_t officer_move_stand = Move(officer_frames_stand);

void officer_stand(edict_t* self) {
    Animate(self, saved<officer_move_stand>);
}

constexpr auto officer_frames_walk = Frames<37, 43>(ai_walk, {1, 1, 2, 3, 4, 3, 2});
constexpr mmove_t officer_move_walk = Move(officer_frames_walk);

void officer_walk(edict_t* self) {
    Animate(self, saved<officer_move_walk>);
}

// Declared early because the run move names officer_run as its end function, while officer_run in
// turn starts that move.
think_fn officer_run;

// Four frames cover 11 + 15 + 10 + 10 = 46 units, about 11.5 a frame, against 16 units over the
// seven walking frames.
constexpr auto officer_frames_run = Frames<17, 20>(ai_run, {11, 15, 10, 10});
constexpr mmove_t officer_move_run = Move(officer_frames_run, officer_run);

void officer_run(edict_t* self) {
    RunOrHold(self, saved<officer_move_run>, saved<officer_move_stand>);
}

void officer_fire(edict_t* self) {
    // The four damage figures drop from 28 to 6, and each beats the guard's 20, 12, 6 and 4.
    FirePistol(self, ULK1_SOUND_PISTOL, DamageByRange(self, {28, 16, 8, 6}));
}

// The shot falls on frame 34, the fifth of seven, and RefirePistol follows on 35, before
// officer_run takes over at the end.
constexpr auto officer_frames_attack = Frames<30, 36>(ai_charge).On(34, officer_fire).On(35, RefirePistol);
constexpr mmove_t officer_move_attack = Move(officer_frames_attack, officer_run);

void officer_attack(edict_t* self) {
    Animate(self, saved<officer_move_attack>);
}

void officer_sight(edict_t* self, edict_t*) {
    // He goes straight into the attack move on sight, without waiting for a call to
    // officer_attack.
    ShoutAndOpenFire(self, SOUND_SIGHT, saved<officer_move_attack>);
}

constexpr auto officer_frames_pain = Frames<21, 22>(ai_move, {-2, 2});
constexpr mmove_t officer_move_pain = Move(officer_frames_pain, officer_run);

void officer_pain(edict_t* self, edict_t*, float, int) {
    if (BeginPain(self, SHORT_PAIN)) {
        Animate(self, saved<officer_move_pain>);
    }
}

void officer_dropammoclip(edict_t* self) {
    DropClip(self, ITEM_ULK1_BULLETS_S);
}

void officer_dead(edict_t* self) {
    // The bottom stays at -31 as in the living box, so the body keeps its height above the floor;
    // just the top drops, from 24 to 0.
    BecomeThinkingCorpse(self, {{-16, -16, -31}, {16, 16, 0}});
}

// The clip drops on frame 24, so a death that doesn't reach that frame leaves none.
constexpr auto officer_frames_death =
    Frames<23, 29>(ai_move, {0, -10, -10, -10, -5, 0, 0}).On(24, officer_dropammoclip);
constexpr mmove_t officer_move_death = Move(officer_frames_death, officer_dead);

void officer_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, ULK1_BONE_GIBS, {SOUND_DEATH, saved<officer_move_death>});
}

constexpr monster_kind_t OFFICER = {
    .spawn = SP_monster_ulk1_officer,
    .model = "models/monsters/ulk1/officer/tris.md2",
    .sounds = {SOUND_SIGHT, SOUND_DEATH, ULK1_SOUND_PISTOL},
    .box = {{-16, -16, -31}, {16, 16, 24}},
    .health = 60,
    .gib_health = -55,
    .mass = 100,
    .stand = saved<officer_stand>,
    .walk = saved<officer_walk>,
    .run = saved<officer_run>,
    .sight = saved<officer_sight>,
    .attack = saved<officer_attack>,
    .pain = saved<officer_pain>,
    .die = saved<officer_die>,
};

}  // namespace

void SP_monster_ulk1_officer(edict_t* self) {
    SpawnMonster(self, OFFICER);
}
