// The jorg: the makron's walking war machine, with twin chain guns and a BFG. Its rider outlives it.
#include "monsters/m_jorg.h"

#include "monsters/m_common.h"
#include "monsters/m_makron.h"

namespace {

constexpr int FLASH_GUN_LEFT = 120;
constexpr int FLASH_GUN_RIGHT = 126;
constexpr int FLASH_BFG = 132;

constexpr char SOUND_PAIN1[] = "boss3/bs3pain1.wav";
constexpr char SOUND_PAIN2[] = "boss3/bs3pain2.wav";
constexpr char SOUND_PAIN3[] = "boss3/bs3pain3.wav";
constexpr char SOUND_DEATH[] = "boss3/bs3deth1.wav";
constexpr char SOUND_ATTACK1[] = "boss3/bs3atck1.wav";
constexpr char SOUND_ATTACK2[] = "boss3/bs3atck2.wav";
constexpr char SOUND_SEARCH1[] = "boss3/bs3srch1.wav";
constexpr char SOUND_SEARCH2[] = "boss3/bs3srch2.wav";
constexpr char SOUND_SEARCH3[] = "boss3/bs3srch3.wav";
constexpr char SOUND_IDLE[] = "boss3/bs3idle1.wav";
constexpr char SOUND_STEP_LEFT[] = "boss3/step1.wav";
constexpr char SOUND_STEP_RIGHT[] = "boss3/step2.wav";

// Declared ahead, as the firing move ends in this function and the function may start the firing
// move again.
think_fn jorg_reattack1;

void jorg_idle(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE);
}

void jorg_step_left(edict_t* self) {
    PlaySound(self, SNDCHAN_BODY, SOUND_STEP_LEFT);
}

void jorg_step_right(edict_t* self) {
    PlaySound(self, SNDCHAN_BODY, SOUND_STEP_RIGHT);
}

// He shifts his weight for the last 18 frames, 45 forward and then 45 back, so that he ends where
// he began. The footsteps fall within that stretch.
constexpr auto jorg_frames_stand = Frames<112, 162>(ai_stand)
                                       .Steps(145, {19, 11, 0, 0, 6, 9, 0, 0, 0, 0, 0, 0, 0, -2, -17, 0, -12, -14})
                                       .On(112, jorg_idle)
                                       .On({146, 159}, jorg_step_left)
                                       .On({150, 162}, jorg_step_right);
constexpr mmove_t jorg_move_stand = Move(jorg_frames_stand);

void jorg_stand(edict_t* self) {
    Animate(self, saved<jorg_move_stand>);
}

// One step for each frame from 168 to 181, adding up to 107. Walk and run share the table, so he
// covers the same ground in both.
constexpr float STRIDE[] = {17, 0, 0, 0, 12, 8, 10, 33, 0, 0, 0, 9, 9, 9};

constexpr auto jorg_frames_walk = Frames<168, 181>(ai_walk, STRIDE);
constexpr mmove_t jorg_move_walk = Move(jorg_frames_walk);

void jorg_walk(edict_t* self) {
    Animate(self, saved<jorg_move_walk>);
}

// The same frames as the walk, but only here are the footsteps heard, one at the start of each
// half of the cycle.
constexpr auto jorg_frames_run = Frames<168, 181>(ai_run, STRIDE).On(168, jorg_step_left).On(175, jorg_step_right);
constexpr mmove_t jorg_move_run = Move(jorg_frames_run);

void jorg_run(edict_t* self) {
    RunOrHold(self, saved<jorg_move_run>, saved<jorg_move_stand>);
}

void jorg_search(edict_t* self) {
    // One draw serves both comparisons, so the limits add up: 0.3 for the first sound, 0.3 for the
    // second and the remaining 0.4 for the third.
    const float r = frandom();
    PlaySound(self, SNDCHAN_VOICE, r <= 0.3f ? SOUND_SEARCH1 : r <= 0.6f ? SOUND_SEARCH2 : SOUND_SEARCH3);
}

// Both guns fire on each call, and the move calls this on all six of its frames, which makes
// twelve bullets a round.
void jorg_firebullet(edict_t* self) {
    FireBulletBehindEnemy(self, FLASH_GUN_LEFT, 6);
    FireBulletBehindEnemy(self, FLASH_GUN_RIGHT, 6);
}

constexpr auto jorg_frames_attack1 = Frames<8, 13>(ai_charge).OnEach(8, 13, jorg_firebullet);
constexpr mmove_t jorg_move_attack1 = Move(jorg_frames_attack1, jorg_reattack1);

void jorg_attack1(edict_t* self) {
    Animate(self, saved<jorg_move_attack1>);
}

// The gun attack runs from this lead-in on frames 0 to 7 to the round on 8 to 13, which may
// repeat, and then to the lead-out on 14 to 17.
constexpr auto jorg_frames_start_attack1 = Frames<0, 7>(ai_charge);
constexpr mmove_t jorg_move_start_attack1 = Move(jorg_frames_start_attack1, jorg_attack1);

constexpr auto jorg_frames_end_attack1 = Frames<14, 17>(ai_move);
constexpr mmove_t jorg_move_end_attack1 = Move(jorg_frames_end_attack1, jorg_run);

void jorg_reattack1(edict_t* self) {
    // At 0.9 for each further round, an enemy who stays in view faces ten rounds on average, or
    // 120 bullets.
    if (IsEnemyVisible(self) && frandom() < 0.9f) {
        jorg_attack1(self);
    } else {
        // jorg_attack started the looping sound of the guns. It has to be stopped here, or it
        // would go on after the firing is over.
        self->s.sound = 0;
        Animate(self, saved<jorg_move_end_attack1>);
    }
}

void jorgBFG(edict_t* self) {
    FireBfgAtEnemy(self, FLASH_BFG, 200, SOUND_ATTACK2);
}

// He keeps turning to the enemy through frame 24, where the BFG goes off. From 25 on ai_move takes
// over, and he no longer follows the target.
constexpr auto jorg_frames_attack2 = Frames<18, 30>(ai_charge).Ai(25, 30, ai_move).On(24, jorgBFG);
constexpr mmove_t jorg_move_attack2 = Move(jorg_frames_attack2, jorg_run);

void jorg_attack(edict_t* self) {
    if (frandom() <= 0.75f) {
        // Three attacks in four use the guns. The loop is set on the entity, so it keeps sounding
        // through the lead-in and all the rounds until something resets it to 0.
        self->s.sound = gi.soundindex("boss3/w_loop.wav");
        React(self, {SOUND_ATTACK1, saved<jorg_move_start_attack1>});
    } else {
        React(self, {SOUND_ATTACK2, saved<jorg_move_attack2>});
    }
}

bool Jorg_CheckAttack(edict_t* self) {
    return BossCheckAttack(self, MAKRON_CHANCES);
}

constexpr auto jorg_frames_pain1 = Frames<81, 83>(ai_move);
constexpr mmove_t jorg_move_pain1 = Move(jorg_frames_pain1, jorg_run);

constexpr auto jorg_frames_pain2 = Frames<84, 86>(ai_move);
constexpr mmove_t jorg_move_pain2 = Move(jorg_frames_pain2, jorg_run);

// He staggers 67 back by frame 98 and has made up 68 by frame 108, so he ends one step ahead of
// where he was hit.
constexpr auto jorg_frames_pain3 =
    Frames<87, 111>(ai_move, {-28, -6, -3, -9, 0, 0, 0, 0, -7, 1, -11, -4, 0, 0, 10, 11, 0, 10, 3, 10, 7, 17, 0, 0, 0})
        .On({89, 107}, jorg_step_left)
        .On({91, 111}, jorg_step_right);
constexpr mmove_t jorg_move_pain3 = Move(jorg_frames_pain3, jorg_run);

bool ShrugsOff(const edict_t* self, int damage) {
    // A hit of 40 or less is ignored three times in five, whatever he is doing; a hit of 41 skips
    // this draw.
    if (damage <= 40 && frandom() <= 0.6f) {
        return true;
    }
    if (IsOnFrames(self, 0, 7) || IsOnFrames(self, 18, 25)) {
        return frandom() <= 0.005f;
    }
    return IsOnFrames(self, 8, 13) && frandom() <= 0.00005f;
}

void jorg_pain(edict_t* self, edict_t*, float, int damage) {
    // Comes before the tests below, so it runs for a hit he shrugs off as well.
    ShowWounds(self);
    self->s.sound = 0;
    // The order matters: a hit during pain draws no chance, and a hit he shrugs off never reaches
    // BeginPain. On the hardest skill BeginPain is still called, but no reaction follows.
    if (IsInPain(self) || ShrugsOff(self, damage) || !BeginPain(self) || IsHardestSkill()) {
        return;
    }
    // A hit of 50 gives the first flinch and one of 100 the second, three frames each. From 101 on
    // it is the long stagger of 25 frames, but only in three cases out of ten; otherwise he does
    // not react.
    if (damage <= 50) {
        React(self, {SOUND_PAIN1, saved<jorg_move_pain1>});
    } else if (damage <= 100) {
        React(self, {SOUND_PAIN2, saved<jorg_move_pain2>});
    } else if (frandom() <= 0.3f) {
        React(self, {SOUND_PAIN3, saved<jorg_move_pain3>});
    }
}

// The rider is thrown out on frame 79, one frame before BossExplode is called for the machine.
// Both hang on the last frames, so a change to the range must move them too.
constexpr auto jorg_frames_death = Frames<31, 80>(ai_move).On(79, MakronToss).On(80, BossExplode);
constexpr mmove_t jorg_move_death = Move(jorg_frames_death);

// The damage is not looked at, so however hard the last hit was, he goes through the whole death
// move and the rider gets out.
void jorg_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    BeginBossDeath(self);
    // He may die in the middle of firing, with the gun loop still set.
    self->s.sound = 0;
    React(self, {SOUND_DEATH, saved<jorg_move_death>});
}

// Two models make up the figure: the rider is the main one and the walking machine the second. The
// box is 160 wide and deep and 140 high.
constexpr monster_kind_t JORG = {
    .spawn = SP_monster_jorg,
    .model = MODEL_RIDER,
    .model2 = "models/monsters/boss3/jorg/tris.md2",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3, SOUND_DEATH, SOUND_ATTACK1, SOUND_ATTACK2, SOUND_SEARCH1,
               SOUND_SEARCH2, SOUND_SEARCH3, SOUND_IDLE, SOUND_STEP_LEFT, SOUND_STEP_RIGHT, "boss3/d_hit.wav",
               "boss3/xfire.wav"},
    .box = {{-80, -80, 0}, {80, 80, 140}},
    .health = 3000,
    .gib_health = -2000,
    .mass = 1000,
    .stand = saved<jorg_stand>,
    .walk = saved<jorg_walk>,
    .run = saved<jorg_run>,
    .search = saved<jorg_search>,
    .attack = saved<jorg_attack>,
    .checkattack = saved<Jorg_CheckAttack>,
    .pain = saved<jorg_pain>,
    .die = saved<jorg_die>,
};

}  // namespace

void SP_monster_jorg(edict_t* self) {
    if (SpawnMonster(self, JORG)) {
        // The makron appears only when the jorg dies, so what he needs is loaded now, provided
        // that the jorg was spawned at all.
        MakronPrecache();
    }
}
