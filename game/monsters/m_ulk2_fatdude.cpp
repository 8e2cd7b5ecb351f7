// The fat demon does not aim: it throws a fan of three fireballs the way it faces.
#include "monsters/m_ulk2_fatdude.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_shots.h"

namespace {

constexpr char SOUND_PAIN[] = "ulk2monster/fatdude/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/fatdude/death.wav";
constexpr char SOUND_SIGHT[] = "ulk2monster/fatdude/sight.wav";

constexpr auto ulk2_fatdude_frames_stand = Frames<0, 9>(ai_stand);
constexpr mmove_t ulk2_fatdude_move_stand = Move(ulk2_fatdude_frames_stand);

void ulk2_fatdude_stand(edict_t* self) {
    Animate(self, saved<ulk2_fatdude_move_stand>);
}

constexpr auto ulk2_fatdude_frames_walk = Frames<10, 16>(ai_walk, {5, 4, 4, 5, 4, 4, 5});
constexpr mmove_t ulk2_fatdude_move_walk = Move(ulk2_fatdude_frames_walk);

void ulk2_fatdude_walk(edict_t* self) {
    Animate(self, saved<ulk2_fatdude_move_walk>);
}

// Shares the walking frames, with steps that add up to 67 units instead of 31.
constexpr auto ulk2_fatdude_frames_run = Frames<10, 16>(ai_run, {10, 9, 10, 10, 9, 9, 10});
constexpr mmove_t ulk2_fatdude_move_run = Move(ulk2_fatdude_frames_run);

void ulk2_fatdude_run(edict_t* self) {
    RunOrHold(self, saved<ulk2_fatdude_move_run>, saved<ulk2_fatdude_move_stand>);
}

void ulk2_fatdude_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_BODY, SOUND_SIGHT);
}

void ulk2_fatdude_fire(edict_t* self) {
    // Without an enemy there is no throw and no sound, although the directions don't depend on
    // where the enemy is.
    if (!EnemyOf(self)) {
        return;
    }
    // Side 0 goes straight ahead, and -1 and 1 mirror each other to either side.
    for (const float side : {0.0f, -1.0f, 1.0f}) {
        const vec3_t start = ProjectFrom(self, {32, 16 * side, 0});
        // The direction runs from a point 32 units ahead to one 64 ahead. For side 1 the step is
        // from (32, 16) to (64, 48), which is 32 forward and 32 sideways, or 45 degrees; for side
        // 0 it is 32 forward and nothing sideways.
        const vec3_t ahead = ProjectFrom(self, {64, 48 * side, 0});
        // The outer steps are about 45 units long and the middle one 32; Normalized makes them all
        // 1, so that difference doesn't reach the throw.
        d_fire_imp(self, start, Normalized(ahead - start), 30, 300);
    }
    // Played after the loop, so the three fireballs share one sound.
    PlaySound(self, SNDCHAN_WEAPON, ULK2_SOUND_ROCKET);
}

// ai_charge keeps turning him to the enemy, and that is what points the fan by frame 24.
constexpr auto ulk2_fatdude_frames_attack = Frames<21, 25>(ai_charge).On(24, ulk2_fatdude_fire);
constexpr mmove_t ulk2_fatdude_move_attack = Move(ulk2_fatdude_frames_attack, ulk2_fatdude_run);

void ulk2_fatdude_attack(edict_t* self) {
    Animate(self, saved<ulk2_fatdude_move_attack>);
}

constexpr auto ulk2_fatdude_frames_pain = Frames<17, 20>(ai_move, {-3, -2, 0, 0});
constexpr mmove_t ulk2_fatdude_move_pain = Move(ulk2_fatdude_frames_pain, ulk2_fatdude_run);

void ulk2_fatdude_pain(edict_t* self, edict_t*, float, int) {
    WinceUnlessHardest(self, {SOUND_PAIN, saved<ulk2_fatdude_move_pain>});
}

void ulk2_fatdude_dead(edict_t* self) {
    BecomeThinkingCorpse(self, WIDE_CORPSE_BOX);
}

constexpr auto ulk2_fatdude_frames_death = Frames<26, 33>(ai_move);
constexpr mmove_t ulk2_fatdude_move_death = Move(ulk2_fatdude_frames_death, ulk2_fatdude_dead);

void ulk2_fatdude_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, ULK2_FLESH_GIBS, {SOUND_DEATH, saved<ulk2_fatdude_move_death>});
}

// It takes 240 + 100 = 340 points of damage to bring him from full health to the gib mark.
constexpr monster_kind_t FAT_DEMON = {
    .spawn = SP_monster_ulk2_fatdude,
    .model = "models/monsters/ulk2/fatdude/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_SIGHT},
    .box = WIDE_BOX,
    .health = 240,
    .gib_health = -100,
    .mass = 500,
    .stand = saved<ulk2_fatdude_stand>,
    .walk = saved<ulk2_fatdude_walk>,
    .run = saved<ulk2_fatdude_run>,
    .sight = saved<ulk2_fatdude_sight>,
    .attack = saved<ulk2_fatdude_attack>,
    .pain = saved<ulk2_fatdude_pain>,
    .die = saved<ulk2_fatdude_die>,
};

}  // namespace

void SP_monster_ulk2_fatdude(edict_t* self) {
    SpawnMonster(self, FAT_DEMON);
}
