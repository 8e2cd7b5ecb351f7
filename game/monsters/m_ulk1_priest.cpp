// The priest throws slow fireballs, and always leaves a body.
#include "monsters/m_ulk1_priest.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_shots.h"

namespace {

constexpr char SOUND_PAIN[] = "ulk1monster/priest/pain.wav";
constexpr char SOUND_DEATH[] = "ulk1monster/priest/death.wav";
constexpr char SOUND_SIGHT[] = "ulk1monster/priest/sight.wav";

constexpr auto ulk1_priest_frames_stand = Frames<0, 9>(ai_stand);
constexpr mmove_t ulk1_priest_move_stand = Move(ulk1_priest_frames_stand);

void ulk1_priest_stand(edict_t* self) {
    Animate(self, saved<ulk1_priest_move_stand>);
}

constexpr auto ulk1_priest_frames_walk = Frames<10, 17>(ai_walk, {5, 4, 4, 5, 4, 4, 5, 5});
constexpr mmove_t ulk1_priest_move_walk = Move(ulk1_priest_frames_walk);

void ulk1_priest_walk(edict_t* self) {
    Animate(self, saved<ulk1_priest_move_walk>);
}

// Running reuses the walking frames 10 to 17 and just moves him further: 61 units a cycle instead
// of 36.
constexpr auto ulk1_priest_frames_run = Frames<10, 17>(ai_run, {8, 7, 8, 8, 7, 7, 8, 8});
// With no end function the move loops by itself, so the end of a cycle doesn't lead back through
// ulk1_priest_run.
constexpr mmove_t ulk1_priest_move_run = Move(ulk1_priest_frames_run);

void ulk1_priest_run(edict_t* self) {
    RunOrHold(self, saved<ulk1_priest_move_run>, saved<ulk1_priest_move_stand>);
}

void ulk1_priest_sight(edict_t* self, edict_t*) {
    // Sight is just a cry here; the move he was in goes on.
    PlaySound(self, SNDCHAN_BODY, SOUND_SIGHT);
}

void ulk1_priest_fire(edict_t* self) {
    ThrowFireball(self, d_fire_imp, {0, 0, 16}, 20, 200);
}

// The fireball leaves on frame 25, the fourth of seven, so a wince or death that replaces this
// move earlier cancels the throw.
constexpr auto ulk1_priest_frames_attack = Frames<22, 28>(ai_charge).On(25, ulk1_priest_fire);
constexpr mmove_t ulk1_priest_move_attack = Move(ulk1_priest_frames_attack, ulk1_priest_run);

void ulk1_priest_attack(edict_t* self) {
    Animate(self, saved<ulk1_priest_move_attack>);
}

// The steps add up to -5, so a wince pushes him back five units before he runs again.
constexpr auto ulk1_priest_frames_pain = Frames<18, 21>(ai_move, {-3, -2, 0, 0});
constexpr mmove_t ulk1_priest_move_pain = Move(ulk1_priest_frames_pain, ulk1_priest_run);

void ulk1_priest_pain(edict_t* self, edict_t*, float, int) {
    WinceUnlessHardest(self, {SOUND_PAIN, saved<ulk1_priest_move_pain>});
}

void ulk1_priest_dead(edict_t* self) {
    BecomeThinkingCorpse(self, WIDE_CORPSE_BOX);
}

constexpr auto ulk1_priest_frames_death = Frames<29, 40>(ai_move);
constexpr mmove_t ulk1_priest_move_death = Move(ulk1_priest_frames_death, ulk1_priest_dead);

// Ignores the damage and passes no gib list, unlike the Fall calls of the other monsters, so
// however hard the last hit, the death move plays and ends in ulk1_priest_dead.
void ulk1_priest_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    // Set by hand, since this path goes through neither Fall nor BeginDeath.
    self->deadflag = DEADSTATE_DEAD;
    // Further hits on the falling body do nothing, so they can't start the cry and the move again.
    self->takedamage = DAMAGE_NO;
    React(self, {SOUND_DEATH, saved<ulk1_priest_move_death>});
}

constexpr monster_kind_t PRIEST = {
    .spawn = SP_monster_ulk1_priest,
    .model = "models/monsters/ulk1/priest/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_SIGHT},
    .box = WIDE_BOX,
    .health = 300,
    .gib_health = -666,
    .mass = 300,
    .stand = saved<ulk1_priest_stand>,
    .walk = saved<ulk1_priest_walk>,
    .run = saved<ulk1_priest_run>,
    .sight = saved<ulk1_priest_sight>,
    .attack = saved<ulk1_priest_attack>,
    .pain = saved<ulk1_priest_pain>,
    .die = saved<ulk1_priest_die>,
};

}  // namespace

void SP_monster_ulk1_priest(edict_t* self) {
    SpawnMonster(self, PRIEST);
}
