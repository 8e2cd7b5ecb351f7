// The gunship boss: two machine guns and a salvo of four rockets.
#include "monsters/m_boss2.h"

#include "monsters/m_common.h"

namespace {

constexpr int FLASH_GUN_LEFT = 73;
constexpr int FLASH_GUN_RIGHT = 133;
constexpr int FLASHES_ROCKET[] = {78, 79, 80, 81};
// Compared with a strict greater-than, so at exactly 125 units the boss still uses its guns.
constexpr float TOO_CLOSE_FOR_ROCKETS = 125;

constexpr char SOUND_PAIN1[] = "bosshovr/bhvpain1.wav";
constexpr char SOUND_PAIN2[] = "bosshovr/bhvpain2.wav";
constexpr char SOUND_PAIN3[] = "bosshovr/bhvpain3.wav";
constexpr char SOUND_DEATH[] = "bosshovr/bhvdeth1.wav";
constexpr char SOUND_SEARCH1[] = "bosshovr/bhvunqv1.wav";

// The gun loop names this function at its last frame, and the function in turn names the gun loop,
// so it is declared first.
think_fn boss2_reattack_mg;

constexpr auto boss2_frames_stand = Frames<0, 20>(ai_stand);
constexpr mmove_t boss2_move_stand = Move(boss2_frames_stand);

void boss2_stand(edict_t* self) {
    Animate(self, saved<boss2_move_stand>);
}

// Walk and run share the same twenty frames and the same step of 8; they differ in the AI function
// called on each frame.
constexpr auto boss2_frames_walk = Frames<50, 69>(ai_walk, 8);
constexpr mmove_t boss2_move_walk = Move(boss2_frames_walk);

void boss2_walk(edict_t* self) {
    Animate(self, saved<boss2_move_walk>);
}

constexpr auto boss2_frames_run = Frames<50, 69>(ai_run, 8);
constexpr mmove_t boss2_move_run = Move(boss2_frames_run);

void boss2_run(edict_t* self) {
    RunOrHold(self, saved<boss2_move_run>, saved<boss2_move_stand>);
}

// Half of the calls stay silent. SNDATTN_NONE lets the sound carry across the whole level without
// fading.
void boss2_search(edict_t* self) {
    if (frandom() < 0.5f) {
        PlaySound(self, SNDCHAN_VOICE, SOUND_SEARCH1, SNDATTN_NONE);
    }
}

void Boss2MachineGun(edict_t* self) {
    FireBulletBehindEnemy(self, FLASH_GUN_LEFT, 6);
    FireBulletBehindEnemy(self, FLASH_GUN_RIGHT, 6);
}

// Both guns fire on frames 79 to 83, ten bullets a pass, and frame 84 decides what follows. The
// move has no end function, so the way out is through boss2_reattack_mg.
constexpr auto boss2_frames_attack_mg =
    Frames<79, 84>(ai_charge, 1).OnEach(79, 83, Boss2MachineGun).On(84, boss2_reattack_mg);
constexpr mmove_t boss2_move_attack_mg = Move(boss2_frames_attack_mg);

void boss2_attack_mg(edict_t* self) {
    Animate(self, saved<boss2_move_attack_mg>);
}

// Wind-up before the guns: frame 78 hands over to the firing loop, so repeated bursts don't go
// through these frames again.
constexpr auto boss2_frames_attack_pre_mg = Frames<70, 78>(ai_charge, 1).On(78, boss2_attack_mg);
constexpr mmove_t boss2_move_attack_pre_mg = Move(boss2_frames_attack_pre_mg);

constexpr auto boss2_frames_attack_post_mg = Frames<85, 88>(ai_charge, 1);
constexpr mmove_t boss2_move_attack_post_mg = Move(boss2_frames_attack_post_mg, boss2_run);

// Another burst needs the enemy in front and a 70% draw. With the enemy staying in front, that
// averages about 3.3 bursts, or 33 bullets, before the wind-down at frame 85.
void boss2_reattack_mg(edict_t* self) {
    const bool again = IsEnemyInFront(self) && frandom() <= 0.7f;
    AnimateEither(self, again, saved<boss2_move_attack_mg>, saved<boss2_move_attack_post_mg>);
}

void Boss2Rocket(edict_t* self) {
    for (const int flash : FLASHES_ROCKET) {
        FireRocketAtEnemy(self, flash, 50, 500);
    }
}

// Frame 101 swaps ai_charge for ai_move and steps back 20 units, a recoil on the very frame that
// launches the four rockets. The other frames creep forward by 1 while facing the enemy.
constexpr auto boss2_frames_attack_rocket =
    Frames<89, 109>(ai_charge, 1).Ai(101, 101, ai_move).Steps(101, {-20}).On(101, Boss2Rocket);
constexpr mmove_t boss2_move_attack_rocket = Move(boss2_frames_attack_rocket, boss2_run);

// Beyond 125 units rockets come up 40% of the time; nearer, or on a lower draw, the guns start
// with their wind-up.
void boss2_attack(edict_t* self) {
    const bool rockets = EnemyDistance(self) > TOO_CLOSE_FOR_ROCKETS && frandom() > 0.6f;
    AnimateEither(self, rockets, saved<boss2_move_attack_rocket>, saved<boss2_move_attack_pre_mg>);
}

// The shared boss check makes the decision; this function supplies just the odds that suit this
// boss.
bool Boss2_CheckAttack(edict_t* self) {
    return BossCheckAttack(self, {.holding_position = 0.4f, .near_range = 0.8f, .mid_range = 0.8f});
}

constexpr auto boss2_frames_pain_heavy = Frames<110, 127>(ai_move);
constexpr mmove_t boss2_move_pain_heavy = Move(boss2_frames_pain_heavy, boss2_run);

constexpr auto boss2_frames_pain_light = Frames<128, 131>(ai_move);
constexpr mmove_t boss2_move_pain_light = Move(boss2_frames_pain_light, boss2_run);

// Indexed by Severity, mildest first, so the order of the rows matters. The first two share the
// four-frame flinch and differ in sound; the last plays the eighteen-frame one.
constexpr reaction_t PAINS[] = {
    {SOUND_PAIN3, saved<boss2_move_pain_light>, SNDATTN_NONE},
    {SOUND_PAIN1, saved<boss2_move_pain_light>, SNDATTN_NONE},
    {SOUND_PAIN2, saved<boss2_move_pain_heavy>, SNDATTN_NONE},
};

void boss2_pain(edict_t* self, edict_t*, float, int damage) {
    if (TakeWound(self)) {
        React(self, PAINS[Severity(damage, 9, 29)]);
    }
}

// BossExplode takes over the entity's thinking at the last frame, which keeps the animation from
// looping back to 132.
constexpr auto boss2_frames_death = Frames<132, 180>(ai_move).On(180, BossExplode);
constexpr mmove_t boss2_move_death = Move(boss2_frames_death);

// Skips BeginDeath, so even a huge final hit plays the full fall instead of gibbing at once.
// BeginBossDeath must come before the animation, because BossExplode later counts up from the zero
// it stores.
void boss2_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    BeginBossDeath(self);
    React(self, {SOUND_DEATH, saved<boss2_move_death>, SNDATTN_NONE});
}

// flymonster_start makes this a flyer, in place of the default start that kinds without the entry
// get.
constexpr monster_kind_t BOSS2 = {
    .spawn = SP_monster_boss2,
    .model = "models/monsters/boss2/tris.md2",
    .loop_sound = "bosshovr/bhvengn1.wav",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3, SOUND_DEATH, SOUND_SEARCH1},
    .box = {{-56, -56, 0}, {56, 56, 80}},
    .health = 2000,
    .gib_health = -200,
    .mass = 1000,
    .flags = ENTFLAG_LASER_IMMUNE,
    .start = flymonster_start,
    .stand = saved<boss2_stand>,
    .walk = saved<boss2_walk>,
    .run = saved<boss2_run>,
    .search = saved<boss2_search>,
    .attack = saved<boss2_attack>,
    .checkattack = saved<Boss2_CheckAttack>,
    .pain = saved<boss2_pain>,
    .die = saved<boss2_die>,
};

}  // namespace

void SP_monster_boss2(edict_t* self) {
    SpawnMonster(self, BOSS2);
}
