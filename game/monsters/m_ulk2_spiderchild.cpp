// The small spider fires plasma balls, three at a time.
#include "monsters/m_ulk2_spiderchild.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_shots.h"

namespace {

constexpr char SOUND_PAIN[] = "ulk2monster/spiderchild/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/spiderchild/death.wav";
constexpr char SOUND_SIGHT[] = "ulk2monster/spiderchild/sight.wav";
constexpr char SOUND_ATTACK[] = "ulk2weapons/plasma.wav";

constexpr gib_list_t GIBS = {.sound = ULK2_SOUND_GIB, .pieces = {{GIB_MEAT, 3}, {GIB_METAL, 3, GIBKIND_METALLIC, 500}}};

// The looping moves (stand, walk and run) name no end function. Attack and pain name the run as
// theirs, and death names the corpse step.
constexpr auto ulk2_spiderchild_frames_stand = Frames<0, 9>(ai_stand);
constexpr mmove_t ulk2_spiderchild_move_stand = Move(ulk2_spiderchild_frames_stand);

void ulk2_spiderchild_stand(edict_t* self) {
    Animate(self, saved<ulk2_spiderchild_move_stand>);
}

// A frame range includes both ends, so 10 to 14 is five frames and the list must hold five
// distances, one for each.
constexpr auto ulk2_spiderchild_frames_walk = Frames<10, 14>(ai_walk, {5, 4, 4, 5, 4});
constexpr mmove_t ulk2_spiderchild_move_walk = Move(ulk2_spiderchild_frames_walk);

void ulk2_spiderchild_walk(edict_t* self) {
    Animate(self, saved<ulk2_spiderchild_move_walk>);
}

// The run plays the same five frames as the walk and differs only in its AI function and stride:
// 56 units a cycle against 22.
constexpr auto ulk2_spiderchild_frames_run = Frames<10, 14>(ai_run, {12, 12, 10, 10, 12});
constexpr mmove_t ulk2_spiderchild_move_run = Move(ulk2_spiderchild_frames_run);

void ulk2_spiderchild_run(edict_t* self) {
    RunOrHold(self, saved<ulk2_spiderchild_move_run>, saved<ulk2_spiderchild_move_stand>);
}

void ulk2_spiderchild_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_BODY, SOUND_SIGHT);
}

// The ball leaves from the spider's own origin, with no muzzle offset, and the aim is taken from
// that same point. 12 is the damage and 300 the speed.
void ulk2_spiderchild_fire(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_ATTACK);
    spiderchild_plasma(self, self->s.origin, TrailingAim(self, self->s.origin), 12, 300);
}

// Firing on the first, middle and last of the five frames puts one idle frame between balls. An
// attack played to its end carries 3 x 12 = 36 damage, then hands over to the run.
constexpr auto ulk2_spiderchild_frames_attack = Frames<19, 23>(ai_charge).On({19, 21, 23}, ulk2_spiderchild_fire);
constexpr mmove_t ulk2_spiderchild_move_attack = Move(ulk2_spiderchild_frames_attack, ulk2_spiderchild_run);

void ulk2_spiderchild_attack(edict_t* self) {
    Animate(self, saved<ulk2_spiderchild_move_attack>);
}

// Negative distances push the spider back, here by 5 units in all, before it runs again.
constexpr auto ulk2_spiderchild_frames_pain = Frames<15, 18>(ai_move, {-3, -2, 0, 0});
constexpr mmove_t ulk2_spiderchild_move_pain = Move(ulk2_spiderchild_frames_pain, ulk2_spiderchild_run);

void ulk2_spiderchild_pain(edict_t* self, edict_t*, float, int) {
    WinceUnlessHardest(self, {SOUND_PAIN, saved<ulk2_spiderchild_move_pain>});
}

// Runs as the end function of the death move, so the corpse box replaces the living one only after
// the last death frame, 29.
void ulk2_spiderchild_dead(edict_t* self) {
    BecomeThinkingCorpse(self, WIDE_CORPSE_BOX);
}

constexpr auto ulk2_spiderchild_frames_death = Frames<24, 29>(ai_move);
constexpr mmove_t ulk2_spiderchild_move_death = Move(ulk2_spiderchild_frames_death, ulk2_spiderchild_dead);

void ulk2_spiderchild_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, GIBS, {SOUND_DEATH, saved<ulk2_spiderchild_move_death>});
}

// The living box is 64 units wide and 40 high. Fields left out, such as search, keep their
// defaults.
constexpr monster_kind_t SMALL_SPIDER = {
    .spawn = SP_monster_ulk2_spiderchild,
    .model = "models/monsters/ulk2/spiderchild/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_SIGHT, SOUND_ATTACK},
    .box = {{-32, -32, -24}, {32, 32, 16}},
    .health = 300,
    .gib_health = -100,
    .mass = 400,
    .stand = saved<ulk2_spiderchild_stand>,
    .walk = saved<ulk2_spiderchild_walk>,
    .run = saved<ulk2_spiderchild_run>,
    .sight = saved<ulk2_spiderchild_sight>,
    .attack = saved<ulk2_spiderchild_attack>,
    .pain = saved<ulk2_spiderchild_pain>,
    .die = saved<ulk2_spiderchild_die>,
};

}  // namespace

void SP_monster_ulk2_spiderchild(edict_t* self) {
    SpawnMonster(self, SMALL_SPIDER);
}
