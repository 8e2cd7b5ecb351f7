// The uberdog throws toxic balls at where its enemy is heading, whenever it has him in view.
#include "monsters/m_ulk2_uberdog.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_boss.h"
#include "monsters/m_ulk_shots.h"

namespace {

constexpr char SOUND_PAIN[] = "ulk2monster/cu/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/cu/death.wav";
constexpr char SOUND_SIGHT[] = "ulk2monster/cu/sight.wav";

constexpr int SKIN_DEAD = 2;

constexpr auto b_frames_stand = Frames<0, 19>(ai_stand);
constexpr mmove_t b_move_stand = Move(b_frames_stand);

void b_stand(edict_t* self) {
    Animate(self, saved<b_move_stand>);
}

constexpr auto b_frames_walk = Frames<20, 39>(ai_walk, 5);
constexpr mmove_t b_move_walk = Move(b_frames_walk);

void b_walk(edict_t* self) {
    Animate(self, saved<b_move_walk>);
}

// Declared ahead because the run calls b_attack, and the attack move in turn ends in the run.
think_fn b_attack;

// The attack is tried on the first frame of each cycle, so once every 60 units of an undisturbed
// run.
constexpr auto b_frames_run = Frames<40, 45>(ai_run, 10).On(40, b_attack);
constexpr mmove_t b_move_run = Move(b_frames_run);

void b_run(edict_t* self) {
    RunOrHold(self, saved<b_move_run>, saved<b_move_walk>);
}

void b_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

// Throws one ball. The enemy is looked up again because it may be gone since the attack was
// chosen.
void b_fire(edict_t* self) {
    const edict_t* enemy = EnemyOf(self);
    if (!enemy) {
        return;
    }

    // Seconds of the enemy's motion over the ground, by range class.
    constexpr float LEADS[] = {0.2f, 0.3f, 0.5f, 1};
    // The class returned by range is the index, so it must lie between 0 and 3. An enemy moving at
    // 300 units a second in class 2 is led by 300 * 0.5 = 150 units.
    vec3_t target = enemy->s.origin + enemy->velocity * LEADS[range(self, enemy)];
    // Undoes the vertical part of the lead, so a jump or a fall does not throw the aim off.
    target.z = enemy->s.origin.z;

    const vec3_t start = ProjectFrom(self, {8, 12, 32});
    PlaySound(self, SNDCHAN_WEAPON, SOUND_TOXIC_BALL);
    d_fire_baron(self, start, Normalized(target - start), 40, 360);
}

// The ball leaves on the third frame. The move ends in the run, whose first frame tries b_attack
// again, so an enemy who stays in view is attacked time after time.
constexpr auto b_frames_attack = Frames<46, 53>(ai_charge, {0, -1, -3, 1, 1, 1, 0, 0}).On(48, b_fire);
constexpr mmove_t b_move_attack = Move(b_frames_attack, b_run);

void b_attack(edict_t* self) {
    AttackOrRoar(self, saved<b_move_attack>, {SOUND_SIGHT, saved<b_move_run>});
}

constexpr auto b_frames_pain = Frames<54, 56>(ai_move, {-3, 1, 1});
constexpr mmove_t b_move_pain = Move(b_frames_pain, b_run);

void b_pain(edict_t* self, edict_t*, float, int damage) {
    // Tested before Bellow, which may itself begin a pain and so make this test fail for the very
    // hit that caused it.
    if (!IsInPain(self)) {
        ShowWounds(self);
    }
    // A hit of 26 makes it flinch, one of 25 only cry out.
    Bellow(self, damage > HEAVY_FLINCH_DAMAGE, {SOUND_PAIN, saved<b_move_pain>});
}

void b_dead(edict_t* self) {
    // Lowers the top of the box from 64 to -8, so that the body no longer blocks at standing
    // height.
    BecomeCorpse(self, {{-24, -24, -24}, {24, 24, -8}});
}

constexpr auto b_frames_death = Frames<57, 65>(ai_move).Steps(59, {-6, -3, -1});
constexpr mmove_t b_move_death = Move(b_frames_death, b_dead);

void b_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // Only a death for which Fall returns true gets the dead skin.
    if (Fall(self, damage, ULK2_FLESH_GIBS, {SOUND_DEATH, saved<b_move_death>, SNDATTN_NONE})) {
        self->s.skinnum = SKIN_DEAD;
    }
}

constexpr monster_kind_t UBERDOG = {
    .spawn = SP_monster_ulk2_cu,
    .model = "models/monsters/ulk2/cu/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_SIGHT},
    .box = {{-28, -28, -16}, {28, 28, 64}},
    .health = 600,
    .gib_health = -80,
    .mass = 600,
    .flags = ENTFLAG_ULK2_HEAVY | ENTFLAG_SLIME_IMMUNE,
    .registered_in_deathmatch = true,
    .stand = saved<b_stand>,
    .walk = saved<b_walk>,
    .run = saved<b_run>,
    .search = saved<b_stand>,
    .sight = saved<b_sight>,
    .attack = saved<b_attack>,
    .pain = saved<b_pain>,
    .die = saved<b_die>,
};

}  // namespace

void SP_monster_ulk2_cu(edict_t* self) {
    SpawnMonster(self, UBERDOG);
}
