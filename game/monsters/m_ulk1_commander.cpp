// The commander sends rockets to where its enemy is about to be.
#include "monsters/m_ulk1_commander.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_boss.h"

namespace {

constexpr char SOUND_SIGHT[] = "ulk1monster/commander/sight.wav";
constexpr char SOUND_DEATH[] = "ulk1monster/commander/death.wav";

// A single frame is enough for standing; ai_stand still gets its call on it each time round.
constexpr auto commander_frames_stand = Frames<0, 0>(ai_stand);
constexpr mmove_t commander_move_stand = Move(commander_frames_stand);

void commander_stand(edict_t* self) {
    Animate(self, saved<commander_move_stand>);
}

constexpr auto commander_frames_walk = Frames<1, 4>(ai_walk, 8);
constexpr mmove_t commander_move_walk = Move(commander_frames_walk);

void commander_walk(edict_t* self) {
    Animate(self, saved<commander_move_walk>);
}

think_fn commander_run;

// The run uses the walk's frames, and only the distance differs: 48 units per cycle against 32.
constexpr auto commander_frames_run = Frames<1, 4>(ai_run, 12);
// The end call decides again after every four frames whether to run or to hold.
constexpr mmove_t commander_move_run = Move(commander_frames_run, commander_run);

void commander_run(edict_t* self) {
    RunOrHold(self, saved<commander_move_run>, saved<commander_move_stand>);
}

// Frame 5 only turns the commander to its enemy, and the rocket leaves on frame 6. FireBossRocket
// takes just the entity, so it can be hung on the frame without a function around it.
constexpr auto commander_frames_attack = Frames<5, 6>(ai_charge).On(6, FireBossRocket);
constexpr mmove_t commander_move_attack = Move(commander_frames_attack, commander_run);

void commander_attack(edict_t* self) {
    // Three times in ten nothing is started, and the animation under way simply goes on.
    if (frandom() > 0.3f) {
        Animate(self, saved<commander_move_attack>);
    }
}

void commander_sight(edict_t* self, edict_t*) {
    // This does not pass through commander_attack, so its chance of holding back does not apply:
    // when the shout leads to an attack, the rocket animation is certain to start.
    ShoutAndOpenFire(self, SOUND_SIGHT, saved<commander_move_attack>);
}

// The flinch lasts one frame, the standing one, and then the end call sends it running again.
constexpr auto commander_frames_pain = Frames<0, 0>(ai_move);
constexpr mmove_t commander_move_pain = Move(commander_frames_pain, commander_run);

void commander_pain(edict_t* self, edict_t*, float, int damage) {
    BossFlinch(self, damage, saved<commander_move_pain>);
}

void commander_dead(edict_t* self) {
    // The bottom matches the living box at -32, so the corpse stays at the height where the
    // commander stood.
    BecomeThinkingCorpse(self, {{-24, -24, -32}, {24, 24, 0}});
}

constexpr auto commander_frames_death = Frames<7, 10>(ai_move, {0, -5, -3, 0});
constexpr mmove_t commander_move_death = Move(commander_frames_death, commander_dead);

void commander_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // This must be read before Fall, which deals with the death. Read afterwards, it could no
    // longer tell the blow that kills from a later hit on the corpse.
    const bool killing_blow = self->deadflag != DEADSTATE_DEAD;
    if (Fall(self, damage, ULK1_BONE_GIBS, {SOUND_DEATH, saved<commander_move_death>})) {
        self->s.skinnum = 1;
    }
    // This hangs on the killing blow and not on the result of Fall, so the targets are fired even
    // when that result is false. Later hits on the body find it dead already and do not fire them
    // again.
    if (killing_blow) {
        FireFinaleTargets(self);
    }
}

// The limits for the corpse are far from the 2500 health: it takes a further 100 below zero to
// reach gib_health.
constexpr monster_kind_t COMMANDER = {
    .spawn = SP_monster_ulk1_commander,
    .model = "models/monsters/ulk1/commander/tris.md2",
    .model2 = "models/monsters/ulk1/commander/weapon.md2",
    .sounds = {SOUND_SIGHT, SOUND_DEATH, ULK1_SOUND_ROCKET},
    .box = {{-24, -24, -32}, {24, 24, 24}},
    .health = 2500,
    .gib_health = -100,
    .mass = 400,
    .stand = saved<commander_stand>,
    .walk = saved<commander_walk>,
    .run = saved<commander_run>,
    .sight = saved<commander_sight>,
    .attack = saved<commander_attack>,
    .pain = saved<commander_pain>,
    .die = saved<commander_die>,
};

}  // namespace

void SP_monster_ulk1_commander(edict_t* self) {
    SpawnMonster(self, COMMANDER);
}
