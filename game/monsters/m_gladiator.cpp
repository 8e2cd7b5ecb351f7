// The gladiator: a cleaver up close, a railgun from afar.
#include "monsters/m_gladiator.h"

#include "monsters/m_common.h"

namespace {

constexpr int FLASH_RAILGUN = 61;
// Compared with EnemyDistance. At exactly 112 the gun is still refused.
constexpr float TOO_CLOSE_FOR_GUN = 112;

constexpr char SOUND_PAIN1[] = "gladiator/pain.wav";
constexpr char SOUND_PAIN2[] = "gladiator/gldpain2.wav";
constexpr char SOUND_DEATH[] = "gladiator/glddeth2.wav";
constexpr char SOUND_GUN[] = "gladiator/railgun.wav";
constexpr char SOUND_CLEAVER_SWING[] = "gladiator/melee1.wav";
constexpr char SOUND_CLEAVER_HIT[] = "gladiator/melee2.wav";
constexpr char SOUND_CLEAVER_MISS[] = "gladiator/melee3.wav";
constexpr char SOUND_IDLE[] = "gladiator/gldidle1.wav";
constexpr char SOUND_SEARCH[] = "gladiator/gldsrch1.wav";
constexpr char SOUND_SIGHT[] = "gladiator/sight.wav";

constexpr auto gladiator_frames_stand = Frames<0, 6>(ai_stand);
constexpr mmove_t gladiator_move_stand = Move(gladiator_frames_stand);

void gladiator_stand(edict_t* self) {
    Animate(self, saved<gladiator_move_stand>);
}

// The uneven distances follow the stride and add up to 88 for one cycle. There must be 16 of them,
// one for each frame from 7 to 22, or the table does not compile.
constexpr auto gladiator_frames_walk = Frames<7, 22>(ai_walk, {15, 7, 6, 5, 2, 0, 2, 8, 12, 8, 5, 5, 2, 2, 1, 8});
constexpr mmove_t gladiator_move_walk = Move(gladiator_frames_walk);

void gladiator_walk(edict_t* self) {
    Animate(self, saved<gladiator_move_walk>);
}

// Six frames cover 97, more than the sixteen of the walk.
constexpr auto gladiator_frames_run = Frames<23, 28>(ai_run, {23, 14, 14, 21, 12, 13});
constexpr mmove_t gladiator_move_run = Move(gladiator_frames_run);

void gladiator_run(edict_t* self) {
    RunOrHold(self, saved<gladiator_move_run>, saved<gladiator_move_stand>);
}

void gladiator_idle(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE, SNDATTN_IDLE);
}

void gladiator_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SEARCH);
}

void gladiator_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void gladiator_cleaver_swing(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_CLEAVER_SWING);
}

// A blow is worth 20 to 24, as RandomBelow(5) gives 0 to 4. The sound waits for the result of
// Strike, which tells a hit from a miss. It goes to the automatic channel, so it does not cut off
// the swing still playing on the weapon channel.
void GaldiatorMelee(edict_t* self) {
    const bool hit = Strike(self, self->mins.x, -4, 20 + RandomBelow(5), 300);
    PlaySound(self, SNDCHAN_AUTO, hit ? SOUND_CLEAVER_HIT : SOUND_CLEAVER_MISS);
}

// Two swings in one attack. Each is heard a little before it lands: sound on 33 and blow on 35,
// then sound on 39 and blow on 42.
constexpr auto gladiator_frames_attack_melee =
    Frames<29, 45>(ai_charge).On({33, 39}, gladiator_cleaver_swing).On({35, 42}, GaldiatorMelee);
constexpr mmove_t gladiator_move_attack_melee = Move(gladiator_frames_attack_melee, gladiator_run);

void gladiator_melee(edict_t* self) {
    Animate(self, saved<gladiator_move_attack_melee>);
}

// Uses the mark that gladiator_attack set when the animation began. Frame 49 is the fourth of that
// animation, so the enemy has a moment to leave the marked spot.
void GladiatorGun(edict_t* self) {
    FireRailAtMark(self, FLASH_RAILGUN);
}

constexpr auto gladiator_frames_attack_gun = Frames<46, 54>(ai_charge).On(49, GladiatorGun);
constexpr mmove_t gladiator_move_attack_gun = Move(gladiator_frames_attack_gun, gladiator_run);

// With no enemy, or one too near, nothing happens and the current animation goes on. The enemy is
// checked before its distance is asked for.
void gladiator_attack(edict_t* self) {
    if (EnemyOf(self) && EnemyDistance(self) > TOO_CLOSE_FOR_GUN) {
        PlaySound(self, SNDCHAN_WEAPON, SOUND_GUN);
        // The mark has to be set before the gun animation reaches frame 49, where GladiatorGun
        // relies on it.
        MarkRailTarget(self);
        Animate(self, saved<gladiator_move_attack_gun>);
    }
}

constexpr auto gladiator_frames_pain = Frames<55, 60>(ai_move);
constexpr mmove_t gladiator_move_pain = Move(gladiator_frames_pain, gladiator_run);

// For a gladiator thrown off its feet. Its frames lie after those of the death animation, not
// beside the other pain.
constexpr auto gladiator_frames_pain_air = Frames<83, 89>(ai_move);
constexpr mmove_t gladiator_move_pain_air = Move(gladiator_frames_pain_air, gladiator_run);

// Unlike the flyer, the gladiator still cries out on the hardest skill, and only the animation is
// left out. The sound and the animation are drawn apart, so either cry can go with either pain.
void gladiator_pain(edict_t* self, edict_t*, float, int) {
    if (TakeWound(self)) {
        PlaySound(self, SNDCHAN_VOICE, frandom() < 0.5f ? SOUND_PAIN1 : SOUND_PAIN2);
        if (!IsHardestSkill()) {
            AnimateEither(self, IsThrownUpward(self), saved<gladiator_move_pain_air>, saved<gladiator_move_pain>);
        }
    } else if (IsThrownUpward(self) && IsPlaying(self, gladiator_move_pain)) {
        // A blow that does not count as a new wound can still lift a gladiator that is already
        // flinching. It then changes to the airborne pain without a second cry. The test for the
        // ground pain keeps this from interrupting a run or an attack, or from setting the
        // airborne pain again.
        Animate(self, saved<gladiator_move_pain_air>);
    }
}

constexpr auto gladiator_frames_death = Frames<61, 82>(ai_move);
constexpr mmove_t gladiator_move_death = Move(gladiator_frames_death, M_Dead);

// Fall handles both outcomes, the gibs and the cry with the fall. If the death animation plays to
// its end on frame 82, M_Dead makes the corpse.
void gladiator_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, FLESH_GIBS, {SOUND_DEATH, saved<gladiator_move_death>});
}

// The box is 64 wide and 88 high, far larger than the flipper's.
constexpr monster_kind_t GLADIATOR = {
    .spawn = SP_monster_gladiator,
    .model = "models/monsters/gladiatr/tris.md2",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_DEATH, SOUND_GUN, SOUND_CLEAVER_SWING, SOUND_CLEAVER_HIT,
               SOUND_CLEAVER_MISS, SOUND_IDLE, SOUND_SEARCH, SOUND_SIGHT},
    .box = {{-32, -32, -24}, {32, 32, 64}},
    .health = 400,
    .gib_health = -175,
    .mass = 400,
    .stand = saved<gladiator_stand>,
    .walk = saved<gladiator_walk>,
    .run = saved<gladiator_run>,
    .idle = saved<gladiator_idle>,
    .search = saved<gladiator_search>,
    .sight = saved<gladiator_sight>,
    .attack = saved<gladiator_attack>,
    .melee = saved<gladiator_melee>,
    .pain = saved<gladiator_pain>,
    .die = saved<gladiator_die>,
};

}  // namespace

void SP_monster_gladiator(edict_t* self) {
    SpawnMonster(self, GLADIATOR);
}
