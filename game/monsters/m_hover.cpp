// The hover: a flying gunner that crashes when it is killed.
#include "monsters/m_hover.h"

#include "monsters/m_common.h"

namespace {

constexpr int FLASH_BLASTER = 62;

constexpr char SOUND_PAIN1[] = "hover/hovpain1.wav";
constexpr char SOUND_PAIN2[] = "hover/hovpain2.wav";
constexpr char SOUND_DEATH1[] = "hover/hovdeth1.wav";
constexpr char SOUND_DEATH2[] = "hover/hovdeth2.wav";
constexpr char SOUND_SIGHT[] = "hover/hovsght1.wav";
constexpr char SOUND_SEARCH1[] = "hover/hovsrch1.wav";
constexpr char SOUND_SEARCH2[] = "hover/hovsrch2.wav";

// Declared ahead because the attack move names this function and the function names the attack
// move.
think_fn hover_reattack;

constexpr auto hover_frames_stand = Frames<0, 29>(ai_stand);
constexpr mmove_t hover_move_stand = Move(hover_frames_stand);

void hover_stand(edict_t* self) {
    Animate(self, saved<hover_move_stand>);
}

constexpr auto hover_frames_walk = Frames<30, 64>(ai_walk, 4);
constexpr mmove_t hover_move_walk = Move(hover_frames_walk);

void hover_walk(edict_t* self) {
    Animate(self, saved<hover_move_walk>);
}

// Walking and running share the same 35 frames; only the AI function and the step differ, 4
// against 10 a frame.
constexpr auto hover_frames_run = Frames<30, 64>(ai_run, 10);
constexpr mmove_t hover_move_run = Move(hover_frames_run);

void hover_run(edict_t* self) {
    RunOrHold(self, saved<hover_move_run>, saved<hover_move_stand>);
}

void hover_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, frandom() < 0.5f ? SOUND_SEARCH1 : SOUND_SEARCH2);
}

void hover_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void hover_fire_blaster(edict_t* self) {
    // The first shot of a round, on frame 200, carries the hyperblaster effect, and the second, on
    // 201, has none. The number must follow the frames at which the attack move calls this.
    FireBlasterAtEnemy(self, FLASH_BLASTER, 1, 1000, self->s.frame == 200 ? EFFECT_HYPERBLASTER : EFFECT_NONE);
}

// One round of the attack: two shots with a step of -10 each, then the decision on frame 202. The
// move needs no end function, because hover_reattack starts another move whichever way it decides.
constexpr auto hover_frames_attack1 =
    Frames<200, 202>(ai_charge, {-10, -10, 0}).On({200, 201}, hover_fire_blaster).On(202, hover_reattack);
constexpr mmove_t hover_move_attack1 = Move(hover_frames_attack1);

void hover_attack(edict_t* self) {
    Animate(self, saved<hover_move_attack1>);
}

// An attack has three parts: this lead-in on 197 to 199, the round on 200 to 202, which may
// repeat, and the lead-out on 203 and 204 that returns to running.
constexpr auto hover_frames_start_attack = Frames<197, 199>(ai_charge, 1);
constexpr mmove_t hover_move_start_attack = Move(hover_frames_start_attack, hover_attack);

void hover_start_attack(edict_t* self) {
    Animate(self, saved<hover_move_start_attack>);
}

constexpr auto hover_frames_end_attack = Frames<203, 204>(ai_charge, 1);
constexpr mmove_t hover_move_end_attack = Move(hover_frames_end_attack, hover_run);

void hover_reattack(edict_t* self) {
    // The chance is drawn only while the enemy is alive and in view. At 0.6 for each further
    // round, an attack on such an enemy lasts 2.5 rounds on average, or five shots.
    const bool again = IsEnemyAlive(self) && IsEnemyVisible(self) && frandom() <= 0.6f;
    AnimateEither(self, again, saved<hover_move_attack1>, saved<hover_move_end_attack>);
}

// One step for each of the 28 frames. He is thrown back first and then recovers, and the steps add
// up to 11 forward.
constexpr auto hover_frames_pain1 = Frames<113, 140>(
    ai_move, {0, 0, 2, -8, -4, -6, -4, -3, 1, 0, 0, 0, 3, 1, 0, 2, 3, 2, 7, 1, 0, 0, 2, 0, 0, 5, 3, 4});
constexpr mmove_t hover_move_pain1 = Move(hover_frames_pain1, hover_run);

constexpr auto hover_frames_pain2 = Frames<141, 152>(ai_move);
constexpr mmove_t hover_move_pain2 = Move(hover_frames_pain2, hover_run);

constexpr auto hover_frames_pain3 = Frames<153, 161>(ai_move);
constexpr mmove_t hover_move_pain3 = Move(hover_frames_pain3, hover_run);

void hover_pain(edict_t* self, edict_t*, float, int damage) {
    // TakeWound is called first, so it does its part on the hardest skill too, where no sound or
    // flinch follows.
    if (!TakeWound(self) || IsHardestSkill()) {
        return;
    }
    // A hit of 26 starts the long flinch of 28 frames; a hit of 25 gets one of the short ones, of
    // 9 or 12 frames, with even odds.
    if (damage > 25) {
        React(self, {SOUND_PAIN1, saved<hover_move_pain1>});
    } else if (frandom() < 0.5f) {
        React(self, {SOUND_PAIN1, saved<hover_move_pain3>});
    } else {
        React(self, {SOUND_PAIN2, saved<hover_move_pain2>});
    }
}

void hover_deadthink(edict_t* self) {
    ContinueCrash(self, ExplodeMonster);
}

// Reached at the end of the death move. It starts the crash and hands over hover_deadthink to
// carry it on, which in turn passes ExplodeMonster along for the finish.
void hover_dead(edict_t* self) {
    BeginCrash(self, CORPSE_BOX, saved<hover_deadthink>);
}

constexpr auto hover_frames_death1 = Frames<162, 172>(ai_move, {0, 0, 0, 0, 0, 0, -10, 3, 5, 4, 7});
constexpr mmove_t hover_move_death1 = Move(hover_frames_death1, hover_dead);

void hover_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // When BeginDeath returns false, no death move starts, and so hover_dead is not reached from
    // here.
    if (BeginDeath(self, damage, HEADLESS_GIBS)) {
        React(self, {frandom() < 0.5f ? SOUND_DEATH1 : SOUND_DEATH2, saved<hover_move_death1>});
    }
}

// He starts as a flying monster. The attack entry is the lead-in, and hover_attack is entered only
// from the end of that move.
constexpr monster_kind_t HOVER = {
    .spawn = SP_monster_hover,
    .model = "models/monsters/hover/tris.md2",
    .loop_sound = "hover/hovidle1.wav",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH1, SOUND_DEATH2, SOUND_SIGHT, SOUND_SEARCH1, SOUND_SEARCH2,
               "hover/hovatck1.wav"},
    .box = {{-24, -24, -24}, {24, 24, 32}},
    .health = 240,
    .gib_health = -100,
    .mass = 150,
    .start = flymonster_start,
    .stand = saved<hover_stand>,
    .walk = saved<hover_walk>,
    .run = saved<hover_run>,
    .search = saved<hover_search>,
    .sight = saved<hover_sight>,
    .attack = saved<hover_start_attack>,
    .pain = saved<hover_pain>,
    .die = saved<hover_die>,
};

}  // namespace

void SP_monster_hover(edict_t* self) {
    SpawnMonster(self, HOVER);
}
