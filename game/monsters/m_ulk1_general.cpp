// The general has both the commander's rockets and the guard boss's chaingun.
#include "monsters/m_ulk1_general.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_boss.h"

namespace {

constexpr char SOUND_SIGHT[] = "ulk1monster/general/sight.wav";
constexpr char SOUND_DEATH[] = "ulk1monster/general/death.wav";

// It stands on frame 0 alone, the same frame that the flinch uses.
constexpr auto general_frames_stand = Frames<0, 0>(ai_stand);
constexpr mmove_t general_move_stand = Move(general_frames_stand);

void general_stand(edict_t* self) {
    Animate(self, saved<general_move_stand>);
}

constexpr auto general_frames_walk = Frames<1, 4>(ai_walk, 8);
constexpr mmove_t general_move_walk = Move(general_frames_walk);

void general_walk(edict_t* self) {
    Animate(self, saved<general_move_walk>);
}

// Declared ahead for the animations that end in it: the run itself, both attacks and the flinch.
think_fn general_run;

// The cycle covers 48 units against the walk's 32 on the same four frames, after which general_run
// chooses again between running and holding.
constexpr auto general_frames_run = Frames<1, 4>(ai_run, 12);
constexpr mmove_t general_move_run = Move(general_frames_run, general_run);

void general_run(edict_t* self) {
    RunOrHold(self, saved<general_move_run>, saved<general_move_stand>);
}

// Frame 5 goes by before the rocket leaves on frame 6, and one attack fires one rocket.
constexpr auto general_frames_attack_rocket = Frames<5, 6>(ai_charge).On(6, FireBossRocket);
constexpr mmove_t general_move_attack_rocket = Move(general_frames_attack_rocket, general_run);

void general_prepare_fire_machinegun(edict_t* self) {
    // The burst is given 10, twice what the guard boss gives its own.
    StartBurst(self, 10);
}

void general_fire_machinegun(edict_t* self) {
    // The gun sits at -16 in the second place, on the other side from the guard boss's.
    FireBossChaingun(self, {8, -16, 0});
}

// The burst has to be started on frame 7 before the gun fires on frame 9. An attack that began any
// later in the range would miss the start.
constexpr auto general_frames_attack_machinegun =
    Frames<7, 10>(ai_charge).On(7, general_prepare_fire_machinegun).On(9, general_fire_machinegun);
constexpr mmove_t general_move_attack_machinegun = Move(general_frames_attack_machinegun, general_run);

// One time in three it runs on.
void general_attack(edict_t* self) {
    // RandomThird picks the outcome: 0 is the rocket, 1 the chaingun, and 2 starts nothing, so the
    // animation under way goes on.
    if (const int choice = RandomThird(); choice < 2) {
        AnimateEither(self, choice == 0, saved<general_move_attack_rocket>, saved<general_move_attack_machinegun>);
    }
}

void general_sight(edict_t* self, edict_t*) {
    // On sight it is the chaingun every time; the rocket comes only from general_attack. Starting
    // at the animation's first frame makes sure that the burst is prepared.
    ShoutAndOpenFire(self, SOUND_SIGHT, saved<general_move_attack_machinegun>);
}

// One frame without movement is the whole flinch, and the end call then makes it run. An attack
// that was under way is not taken up again.
constexpr auto general_frames_pain = Frames<0, 0>(ai_move);
constexpr mmove_t general_move_pain = Move(general_frames_pain, general_run);

void general_pain(edict_t* self, edict_t*, float, int damage) {
    BossFlinch(self, damage, saved<general_move_pain>);
}

void general_dead(edict_t* self) {
    // Only the top of the living box comes down, from 24 to 0. Raising the bottom from -32 would
    // let the body sink into the floor.
    BecomeThinkingCorpse(self, {{-24, -24, -32}, {24, 24, 0}});
}

// It staggers back 8 units, on the two middle frames, and general_dead then turns it into a
// corpse.
constexpr auto general_frames_death = Frames<11, 14>(ai_move, {0, -5, -3, 0});
constexpr mmove_t general_move_death = Move(general_frames_death, general_dead);

void general_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // Skin 1 goes with a true result from Fall only. Unlike the commander's death, this one fires
    // no finale targets.
    if (Fall(self, damage, ULK1_BONE_GIBS, {SOUND_DEATH, saved<general_move_death>})) {
        self->s.skinnum = 1;
    }
}

// Its sounds name both the rocket and the chaingun, as it uses both weapons. There is no melee
// entry, so general_attack has to serve at every range.
constexpr monster_kind_t GENERAL = {
    .spawn = SP_monster_ulk1_general,
    .model = "models/monsters/ulk1/general/tris.md2",
    .model2 = "models/monsters/ulk1/general/weapon.md2",
    .sounds = {SOUND_SIGHT, SOUND_DEATH, ULK1_SOUND_ROCKET, ULK1_SOUND_CHAINGUN},
    .box = {{-24, -24, -32}, {24, 24, 24}},
    .health = 3500,
    .gib_health = -150,
    .mass = 400,
    .stand = saved<general_stand>,
    .walk = saved<general_walk>,
    .run = saved<general_run>,
    .sight = saved<general_sight>,
    .attack = saved<general_attack>,
    .pain = saved<general_pain>,
    .die = saved<general_die>,
};

}  // namespace

// Nothing has to be set up beyond what the table says, so the result of SpawnMonster is not
// needed.
void SP_monster_ulk1_general(edict_t* self) {
    SpawnMonster(self, GENERAL);
}
