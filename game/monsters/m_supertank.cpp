// The supertank: a boss on tracks, with a chain gun and rockets.
#include "monsters/m_supertank.h"

#include "monsters/m_common.h"
#include "monsters/m_flash.h"

namespace {

// The first of one for each shot of the animation.
constexpr int FLASH_CHAIN_GUN = 64;
// The six chain gun shots use flashes 64 to 69, so the three rockets follow at 70 to 72.
constexpr int FLASH_ROCKET = 70;

// At this distance or nearer, supertank_attack uses only the chain gun.
constexpr float TOO_CLOSE_FOR_ROCKETS = 160;

constexpr char SOUND_PAIN1[] = "bosstank/btkpain1.wav";
constexpr char SOUND_PAIN2[] = "bosstank/btkpain2.wav";
constexpr char SOUND_PAIN3[] = "bosstank/btkpain3.wav";
constexpr char SOUND_DEATH[] = "bosstank/btkdeth1.wav";
constexpr char SOUND_SEARCH1[] = "bosstank/btkunqv1.wav";
constexpr char SOUND_SEARCH2[] = "bosstank/btkunqv2.wav";
constexpr char SOUND_TREAD[] = "bosstank/btkengn1.wav";

// Declared early because the two refer to each other: the first attack move ends in this function,
// which may play that move again.
think_fn supertank_reattack1;

constexpr auto supertank_frames_stand = Frames<194, 253>(ai_stand);
constexpr mmove_t supertank_move_stand = Move(supertank_frames_stand);

void supertank_stand(edict_t* self) {
    Animate(self, saved<supertank_move_stand>);
}

void TreadSound(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_TREAD);
}

// Eighteen frames of 4 units carry it 72 units a cycle, with the tread heard once, on the first
// frame.
constexpr auto supertank_frames_forward = Frames<128, 145>(ai_walk, 4).On(128, TreadSound);
constexpr mmove_t supertank_move_forward = Move(supertank_frames_forward);

void supertank_walk(edict_t* self) {
    Animate(self, saved<supertank_move_forward>);
}

// The same frames as the walk at three times the distance, 216 units a cycle.
constexpr auto supertank_frames_run = Frames<128, 145>(ai_run, 12).On(128, TreadSound);
constexpr mmove_t supertank_move_run = Move(supertank_frames_run);

void supertank_run(edict_t* self) {
    RunOrHold(self, saved<supertank_move_run>, saved<supertank_move_stand>);
}

void supertank_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, frandom() < 0.5f ? SOUND_SEARCH1 : SOUND_SEARCH2);
}

// The gun stays level even when the hull does not.
void supertankMachineGun(edict_t* self) {
    // The frame number serves as the shot number because the attack begins at frame 0: frame 0
    // gives flash 64 and frame 5 gives 69. Moving the animation to other frames would need an
    // offset here.
    const int flash = FLASH_CHAIN_GUN + self->s.frame;
    // Only the yaw is taken from the hull; pitch and roll are left at zero.
    const axes_t axes = AngleVectors({0, self->s.angles[YAW], 0});
    const vec3_t start = G_ProjectSource(self->s.origin, monster_flash_offset[flash], axes.forward, axes.right);
    // With no enemy left the burst goes on straight ahead.
    FireMachineGun(self, start, EnemyOf(self) ? AimAtEye(self, start) : axes.forward, 6, flash);
}

constexpr auto supertank_frames_attack1 = Frames<0, 5>(ai_charge).OnEach(0, 5, supertankMachineGun);
constexpr mmove_t supertank_move_attack1 = Move(supertank_frames_attack1, supertank_reattack1);

constexpr auto supertank_frames_end_attack1 = Frames<6, 19>(ai_move);
constexpr mmove_t supertank_move_end_attack1 = Move(supertank_frames_end_attack1, supertank_run);

void supertank_reattack1(edict_t* self) {
    // The chance is drawn only while the enemy is in sight. As long as it stays there, a burst
    // follows another nine times in ten, which makes about ten bursts on average.
    const bool again = IsEnemyVisible(self) && frandom() < 0.9f;
    AnimateEither(self, again, saved<supertank_move_attack1>, saved<supertank_move_end_attack1>);
}

void supertankRocket(edict_t* self) {
    // The shots are three frames apart, so frames 27, 30 and 33 give flashes 70, 71 and 72.
    FireRocketAtEnemy(self, FLASH_ROCKET + (self->s.frame - 27) / 3, 50, 500);
}

// The second range replaces ai_charge from frame 28 on. Only the first rocket leaves while the
// tank still charges; the other two are fired during ai_move.
constexpr auto supertank_frames_attack2 =
    Frames<20, 46>(ai_charge).Ai(28, 46, ai_move).On({27, 30, 33}, supertankRocket);
constexpr mmove_t supertank_move_attack2 = Move(supertank_frames_attack2, supertank_run);

void supertank_attack(edict_t* self) {
    // Beyond 160 units the rockets are chosen seven times in ten, the chain gun otherwise.
    const bool chain_gun = EnemyDistance(self) <= TOO_CLOSE_FOR_ROCKETS || frandom() < 0.3f;
    AnimateEither(self, chain_gun, saved<supertank_move_attack1>, saved<supertank_move_attack2>);
}

constexpr auto supertank_frames_pain1 = Frames<164, 167>(ai_move);
constexpr mmove_t supertank_move_pain1 = Move(supertank_frames_pain1, supertank_run);

constexpr auto supertank_frames_pain2 = Frames<168, 171>(ai_move);
constexpr mmove_t supertank_move_pain2 = Move(supertank_frames_pain2, supertank_run);

constexpr auto supertank_frames_pain3 = Frames<172, 175>(ai_move);
constexpr mmove_t supertank_move_pain3 = Move(supertank_frames_pain3, supertank_run);

// Indexed by Severity, so the order of the entries matters. The sounds are not numbered in step
// with the moves.
constexpr reaction_t PAINS[] = {
    {SOUND_PAIN1, saved<supertank_move_pain1>},
    {SOUND_PAIN3, saved<supertank_move_pain2>},
    {SOUND_PAIN2, saved<supertank_move_pain3>},
};

// A blow of 25 or less is ignored one time in five. From skill 2 up nothing interrupts frames 20
// to 33, which run from the start of the rocket attack to its last shot.
bool ShrugsOff(const edict_t* self, int damage) {
    return IsInPain(self) || (damage <= 25 && frandom() < 0.2f) || (SkillLevel() >= 2 && IsOnFrames(self, 20, 33));
}

void supertank_pain(edict_t* self, edict_t*, float, int damage) {
    ShowWounds(self);
    // BeginPain is called before the skill is tested, so on the hardest skill the pain still
    // begins but brings neither sound nor animation.
    if (!ShrugsOff(self, damage) && BeginPain(self) && !IsHardestSkill()) {
        React(self, PAINS[Severity(damage, 10, 25)]);
    }
}

// The explosion waits for the last frame, so the whole collapse is seen first.
constexpr auto supertank_frames_death = Frames<98, 121>(ai_move).On(121, BossExplode);
constexpr mmove_t supertank_move_death = Move(supertank_frames_death);

void supertank_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    BeginBossDeath(self);
    React(self, {SOUND_DEATH, saved<supertank_move_death>});
}

// The box starts at height 0, so the origin lies at the tracks. No start function is named, so the
// default walkmonster_start applies, and with no first_move the stand operation picks the opening
// animation.
constexpr monster_kind_t SUPERTANK = {
    .spawn = SP_monster_supertank,
    .model = "models/monsters/boss1/tris.md2",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3, SOUND_DEATH, SOUND_SEARCH1, SOUND_SEARCH2, SOUND_TREAD},
    .box = {{-64, -64, 0}, {64, 64, 112}},
    .health = 1500,
    .gib_health = -500,
    .mass = 800,
    .stand = saved<supertank_stand>,
    .walk = saved<supertank_walk>,
    .run = saved<supertank_run>,
    .search = saved<supertank_search>,
    .attack = saved<supertank_attack>,
    .pain = saved<supertank_pain>,
    .die = saved<supertank_die>,
};

}  // namespace

// The result can be ignored, because nothing is left to set up whether the monster was spawned,
// swapped or removed.
void SP_monster_supertank(edict_t* self) {
    SpawnMonster(self, SUPERTANK);
}
