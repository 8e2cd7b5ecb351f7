// The skeleton fires homing missiles, and punches what comes close.
#include "monsters/m_ulk2_skeleton.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_boss.h"
#include "monsters/m_ulk_shots.h"

namespace {

constexpr char SOUND_PAIN[] = "ulk2monster/skeleton/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/skeleton/death.wav";
constexpr char SOUND_SIGHT[] = "ulk2monster/skeleton/sight.wav";
constexpr char SOUND_PUNCH[] = "ulk2weapons/punch.wav";

constexpr auto ulk2_skeleton_frames_stand = Frames<0, 9>(ai_stand);
constexpr mmove_t ulk2_skeleton_move_stand = Move(ulk2_skeleton_frames_stand);

void ulk2_skeleton_stand(edict_t* self) {
    Animate(self, saved<ulk2_skeleton_move_stand>);
}

constexpr auto ulk2_skeleton_frames_walk = Frames<10, 16>(ai_walk, 5);
constexpr mmove_t ulk2_skeleton_move_walk = Move(ulk2_skeleton_frames_walk);

void ulk2_skeleton_walk(edict_t* self) {
    Animate(self, saved<ulk2_skeleton_move_walk>);
}

// Plays the walking frames 10 to 16 with twice the step, 10 units against 5.
constexpr auto ulk2_skeleton_frames_run = Frames<10, 16>(ai_run, 10);
constexpr mmove_t ulk2_skeleton_move_run = Move(ulk2_skeleton_frames_run);

void ulk2_skeleton_run(edict_t* self) {
    RunOrHold(self, saved<ulk2_skeleton_move_run>, saved<ulk2_skeleton_move_walk>);
}

void ulk2_skeleton_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void ulk2_skeleton_punch(edict_t* self) {
    Nip(self, SOUND_PUNCH);
}

// The punch lands on the last frame, 24, so an enemy has the three frames before it to get out of
// reach. The run function takes over straight after.
constexpr auto ulk2_skeleton_frames_melee = Frames<21, 24>(ai_charge).On(24, ulk2_skeleton_punch);
constexpr mmove_t ulk2_skeleton_move_melee = Move(ulk2_skeleton_frames_melee, ulk2_skeleton_run);

void ulk2_skeleton_melee(edict_t* self) {
    // Starts the punch only for an enemy in reach, and the blow itself comes three frames later.
    MeleeIfInReach(self, saved<ulk2_skeleton_move_melee>);
}

void ulk2_skeleton_fire(edict_t* self) {
    // The enemy can be gone by the time frame 26 comes up. In that case the move plays on without
    // a launch effect or a missile.
    if (const edict_t* enemy = EnemyOf(self)) {
        const vec3_t start = ProjectFrom(self, {8, 16, 32});
        ShowRocketLaunch(self, start, ULK2_SOUND_ROCKET);
        // The direction is taken from the launch point and not from the skeleton's origin. The
        // offset to the side and upward would otherwise make the missile start out parallel to the
        // line to the enemy, not along it.
        revenant_fire_fireball(self, start, Normalized(enemy->s.origin - start), 50, 300, 100, 100);
    }
}

constexpr auto ulk2_skeleton_frames_attack = Frames<25, 29>(ai_charge).On(26, ulk2_skeleton_fire);
constexpr mmove_t ulk2_skeleton_move_attack = Move(ulk2_skeleton_frames_attack, ulk2_skeleton_run);

void ulk2_skeleton_attack(edict_t* self) {
    // Two outcomes are handed over: the missile move, or the sight sound together with the run
    // move. An attack call therefore doesn't promise a missile.
    AttackOrRoar(self, saved<ulk2_skeleton_move_attack>, {SOUND_SIGHT, saved<ulk2_skeleton_move_run>});
}

// The steps add up to 1, so the flinch leaves the skeleton almost in place.
constexpr auto ulk2_skeleton_frames_pain = Frames<17, 20>(ai_move, {-3, 1, 2, 1});
constexpr mmove_t ulk2_skeleton_move_pain = Move(ulk2_skeleton_frames_pain, ulk2_skeleton_run);

void ulk2_skeleton_pain(edict_t* self, edict_t*, float, int damage) {
    // Passes on whether the hit was heavy. The comparison is strict, so damage equal to
    // HEAVY_FLINCH_DAMAGE doesn't count as heavy.
    Bellow(self, damage > HEAVY_FLINCH_DAMAGE, {SOUND_PAIN, saved<ulk2_skeleton_move_pain>});
}

void ulk2_skeleton_dead(edict_t* self) {
    BecomeCorpse(self, WIDE_CORPSE_BOX);
}

// No steps are given, so the skeleton collapses on the spot over twelve frames, and then
// ulk2_skeleton_dead sets the corpse box.
constexpr auto ulk2_skeleton_frames_death = Frames<30, 41>(ai_move);
constexpr mmove_t ulk2_skeleton_move_death = Move(ulk2_skeleton_frames_death, ulk2_skeleton_dead);

void ulk2_skeleton_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // With SNDATTN_NONE the sound doesn't fade with distance, so the death is heard across the
    // level.
    Fall(self, damage, ULK2_FLESH_GIBS, {SOUND_DEATH, saved<ulk2_skeleton_move_death>, SNDATTN_NONE});
}

// The search hook is the stand function, so a search puts the skeleton into its stand move and
// plays no sound of its own. From full health it takes 580 damage to reach gib_health.
constexpr monster_kind_t SKELETON = {
    .spawn = SP_monster_ulk2_skeleton,
    .model = "models/monsters/ulk2/skeleton/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_SIGHT, SOUND_PUNCH, ULK2_SOUND_ROCKET},
    .box = {{-28, -28, -24}, {28, 28, 80}},
    .health = 500,
    .gib_health = -80,
    .mass = 300,
    .flags = ENTFLAG_ULK2_HEAVY,
    .stand = saved<ulk2_skeleton_stand>,
    .walk = saved<ulk2_skeleton_walk>,
    .run = saved<ulk2_skeleton_run>,
    .search = saved<ulk2_skeleton_stand>,
    .sight = saved<ulk2_skeleton_sight>,
    .attack = saved<ulk2_skeleton_attack>,
    .melee = saved<ulk2_skeleton_melee>,
    .pain = saved<ulk2_skeleton_pain>,
    .die = saved<ulk2_skeleton_die>,
};

}  // namespace

void SP_monster_ulk2_skeleton(edict_t* self) {
    SpawnMonster(self, SKELETON);
}
