// The guard boss fires its chaingun in bursts.
#include "monsters/m_ulk1_bd19.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_boss.h"

namespace {

constexpr char SOUND_SIGHT[] = "ulk1monster/bd19/sight.wav";
constexpr char SOUND_DEATH[] = "ulk1monster/bd19/death.wav";

constexpr auto grosse_frames_stand = Frames<0, 6>(ai_stand);
constexpr mmove_t grosse_move_stand = Move(grosse_frames_stand);

void grosse_stand(edict_t* self) {
    Animate(self, saved<grosse_move_stand>);
}

// Each frame has its own distance, so the list needs seven entries for frames 7 to 13. A full
// cycle covers 67 units.
constexpr auto grosse_frames_walk = Frames<7, 13>(ai_walk, {7, 9, 11, 12, 11, 9, 8});
constexpr mmove_t grosse_move_walk = Move(grosse_frames_walk);

void grosse_walk(edict_t* self) {
    Animate(self, saved<grosse_move_walk>);
}

// Declared ahead, since the run animation and this function refer to each other.
think_fn grosse_run;

constexpr auto grosse_frames_run = Frames<7, 13>(ai_run, {13, 15, 18, 20, 19, 15, 10});
// With grosse_run as the end call, the choice between running and holding is made anew after every
// seven frames, which cover 110 units.
constexpr mmove_t grosse_move_run = Move(grosse_frames_run, grosse_run);

void grosse_run(edict_t* self) {
    RunOrHold(self, saved<grosse_move_run>, saved<grosse_move_stand>);
}

void grosse_prepare_fire(edict_t* self) {
    StartBurst(self, 5);
}

void grosse_fire(edict_t* self) {
    // The muzzle is on the other side from the general's, whose offset has -16 in the second
    // place.
    FireBossChaingun(self, {8, 16, 0});
}

// The order of the two actions matters: frame 17 starts the burst that frame 19 then fires. Moving
// the shot ahead of it would leave the burst without its start.
constexpr auto grosse_frames_attack = Frames<14, 20>(ai_charge).On(17, grosse_prepare_fire).On(19, grosse_fire);
constexpr mmove_t grosse_move_attack = Move(grosse_frames_attack, grosse_run);

void grosse_attack(edict_t* self) {
    Animate(self, saved<grosse_move_attack>);
}

void grosse_sight(edict_t* self, edict_t*) {
    // It is given the whole attack animation and not just its firing frame, so that an attack on
    // sight also passes through grosse_prepare_fire.
    ShoutAndOpenFire(self, SOUND_SIGHT, saved<grosse_move_attack>);
}

// Pain has no frames of its own: it borrows the first five of the stand, and ai_move without
// distances keeps the boss in place.
constexpr auto grosse_frames_pain = Frames<0, 4>(ai_move);
constexpr mmove_t grosse_move_pain = Move(grosse_frames_pain, grosse_run);

void grosse_pain(edict_t* self, edict_t*, float, int damage) {
    BossFlinch(self, damage, saved<grosse_move_pain>);
}

void grosse_dead(edict_t* self) {
    // The bottom stays at -43 as in the living box, so the body neither sinks nor hops when it
    // becomes a corpse. Only the top comes down, from 24 to 0.
    BecomeThinkingCorpse(self, {{-24, -24, -43}, {24, 24, 0}});
}

// Negative distances carry it backward while it falls, 35 units in all.
constexpr auto grosse_frames_death = Frames<21, 26>(ai_move, {0, -10, -10, -10, -5, 0});
constexpr mmove_t grosse_move_death = Move(grosse_frames_death, grosse_dead);

void grosse_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, ULK1_BONE_GIBS, {SOUND_DEATH, saved<grosse_move_death>});
}

// There is no melee entry, so the chaingun has to serve at close range too.
constexpr monster_kind_t GUARD_BOSS = {
    .spawn = SP_monster_ulk1_bd19,
    .model = "models/monsters/ulk1/bd19/tris.md2",
    .model2 = "models/monsters/ulk1/bd19/weapon.md2",
    .sounds = {SOUND_SIGHT, SOUND_DEATH, ULK1_SOUND_CHAINGUN},
    .box = {{-24, -24, -43}, {24, 24, 24}},
    .health = 2000,
    .gib_health = -100,
    .mass = 400,
    .stand = saved<grosse_stand>,
    .walk = saved<grosse_walk>,
    .run = saved<grosse_run>,
    .sight = saved<grosse_sight>,
    .attack = saved<grosse_attack>,
    .pain = saved<grosse_pain>,
    .die = saved<grosse_die>,
};

}  // namespace

void SP_monster_ulk1_bd19(edict_t* self) {
    SpawnMonster(self, GUARD_BOSS);
}
