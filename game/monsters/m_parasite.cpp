// The parasite drains its enemy through a long proboscis.
#include "monsters/m_parasite.h"

#include "core/g_trace.h"
#include "monsters/m_common.h"
#include "player/g_combat.h"

namespace {

constexpr char SOUND_PAIN1[] = "parasite/parpain1.wav";
constexpr char SOUND_PAIN2[] = "parasite/parpain2.wav";
constexpr char SOUND_DIE[] = "parasite/pardeth1.wav";
constexpr char SOUND_LAUNCH[] = "parasite/paratck1.wav";
constexpr char SOUND_IMPACT[] = "parasite/paratck2.wav";
constexpr char SOUND_SUCK[] = "parasite/paratck3.wav";
constexpr char SOUND_REEL_IN[] = "parasite/paratck4.wav";
constexpr char SOUND_SIGHT[] = "parasite/parsght1.wav";
constexpr char SOUND_TAP[] = "parasite/paridle1.wav";
constexpr char SOUND_SCRATCH[] = "parasite/paridle2.wav";

// Declared ahead because each is the end action of a move that it starts itself.
think_fn parasite_stand, parasite_refidget, parasite_walk;

void parasite_tap(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_TAP, SNDATTN_IDLE);
}

constexpr auto parasite_frames_stand = Frames<83, 99>(ai_stand).On({85, 87, 91, 93, 97, 99}, parasite_tap);
constexpr mmove_t parasite_move_stand = Move(parasite_frames_stand, parasite_stand);

void parasite_stand(edict_t* self) {
    Animate(self, saved<parasite_move_stand>);
}

void parasite_scratch(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_SCRATCH, SNDATTN_IDLE);
}

constexpr auto parasite_frames_fidget = Frames<104, 109>(ai_stand).On({104, 107}, parasite_scratch);
constexpr mmove_t parasite_move_fidget = Move(parasite_frames_fidget, parasite_refidget);

void parasite_do_fidget(edict_t* self) {
    Animate(self, saved<parasite_move_fidget>);
}

// The fidget runs in three parts: 100 to 103 once, 104 to 109 repeated, and 110 to 117 once, after
// which parasite_stand takes over.
constexpr auto parasite_frames_start_fidget = Frames<100, 103>(ai_stand);
constexpr mmove_t parasite_move_start_fidget = Move(parasite_frames_start_fidget, parasite_do_fidget);

void parasite_idle(edict_t* self) {
    Animate(self, saved<parasite_move_start_fidget>);
}

constexpr auto parasite_frames_end_fidget = Frames<110, 117>(ai_stand).On(110, parasite_scratch);
constexpr mmove_t parasite_move_end_fidget = Move(parasite_frames_end_fidget, parasite_stand);

// Four times in five the scratching is repeated, so it goes through five times on average.
void parasite_refidget(edict_t* self) {
    AnimateEither(self, frandom() <= 0.8f, saved<parasite_move_fidget>, saved<parasite_move_end_fidget>);
}

// One distance for each of the frames 70 to 76, 178 units in all. Walk and run share it, so a
// change here alters both.
constexpr float STRIDE[] = {30, 30, 22, 19, 24, 28, 25};

constexpr auto parasite_frames_walk = Frames<70, 76>(ai_walk, STRIDE);
constexpr mmove_t parasite_move_walk = Move(parasite_frames_walk, parasite_walk);

void parasite_walk(edict_t* self) {
    Animate(self, saved<parasite_move_walk>);
}

// parasite_walk is a frame action here and not an end action, so the walk is begun from within
// frame 69.
constexpr auto parasite_frames_start_walk = Frames<68, 69>(ai_walk, {0, 30}).On(69, parasite_walk);
constexpr mmove_t parasite_move_start_walk = Move(parasite_frames_start_walk);

void parasite_start_walk(edict_t* self) {
    Animate(self, saved<parasite_move_start_walk>);
}

constexpr auto parasite_frames_run = Frames<70, 76>(ai_run, STRIDE);
constexpr mmove_t parasite_move_run = Move(parasite_frames_run);

void parasite_run(edict_t* self) {
    RunOrHold(self, saved<parasite_move_run>, saved<parasite_move_stand>);
}

constexpr auto parasite_frames_start_run = Frames<68, 69>(ai_run, {0, 30});
constexpr mmove_t parasite_move_start_run = Move(parasite_frames_start_run, parasite_run);

// The way back into motion after a drain or a pain, and the `.run` callback; when its two frames
// are over, parasite_run takes up the steady run.
void parasite_start_run(edict_t* self) {
    RunOrHold(self, saved<parasite_move_start_run>, saved<parasite_move_stand>);
}

void parasite_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_SIGHT);
}

// The first draining frame; the damage and the sound both go by it, so it has to stay the start of
// the OnEach range below.
constexpr int FRAME_IMPACT = 41;
constexpr int FRAME_SUCK = 42;

// It may latch on to the middle, the head or the feet.
bool ProboscisReaches(const edict_t* self, const vec3_t& start, const edict_t* enemy) {
    // Heights are from the enemy's origin: with maxs.z 32 and mins.z -24, the head is tried at 24
    // and the feet at -16.
    const auto reaches = [&](float height) { return TetherReaches(start, enemy->s.origin + vec3_t{0, 0, height}, 30); };
    // One reachable height is enough, but whichever it is, the line to the enemy's origin must be
    // clear: the first thing the trace hits has to be the enemy itself.
    return (reaches(0) || reaches(enemy->maxs.z - 8) || reaches(enemy->mins.z + 8)) &&
           TraceLine(start, enemy->s.origin, self, TRACEMASK_SHOT).ent == enemy;
}

// Called on each of the frames 41 to 51, and checks the reach anew each time, so an enemy who gets
// out of it is spared only while he stays out. One held throughout is dealt 5 on the first frame
// and 2 on each of the ten others, 25 in all.
void parasite_drain_attack(edict_t* self) {
    edict_t* enemy = EnemyOf(self);
    const vec3_t start = ProjectFrom(self, {24, 0, 6});
    // A missing enemy has to be ruled out first, as ProboscisReaches looks into it.
    if (!enemy || !ProboscisReaches(self, start, enemy)) {
        return;
    }

    const bool impact = self->s.frame == FRAME_IMPACT;
    if (impact) {
        PlaySound(enemy, SNDCHAN_AUTO, SOUND_IMPACT);
    } else if (self->s.frame == FRAME_SUCK) {
        PlaySound(self, SNDCHAN_WEAPON, SOUND_SUCK);
    }

    const vec3_t end = enemy->s.origin;
    SendBeam(TE_PARASITE_ATTACK, self, start, end);
    T_Damage(enemy, self, self, start - end, end, vec3_origin, impact ? 5 : 2, 0, DMGFLAG_NO_KNOCKBACK,
             DEATH_UNSPECIFIED);
}

void parasite_launch(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_LAUNCH);
}

void parasite_reel_in(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_REEL_IN);
}

// The parasite lunges 15 units on frame 41, where the proboscis first strikes, and then backs away
// 17 over the rest of the move.
constexpr auto parasite_frames_drain =
    Frames<39, 56>(ai_charge, {0, 0, 15, 0, 0, 0, 0, -2, -2, -3, -2, 0, -1, 0, -2, -2, -3, 0})
        .On(39, parasite_launch)
        .OnEach(FRAME_IMPACT, 51, parasite_drain_attack)
        .On(52, parasite_reel_in);
constexpr mmove_t parasite_move_drain = Move(parasite_frames_drain, parasite_start_run);

void parasite_attack(edict_t* self) {
    Animate(self, saved<parasite_move_drain>);
}

constexpr auto parasite_frames_pain1 = Frames<57, 67>(ai_move, {0, 0, 0, 0, 0, 0, 6, 16, -6, -7, 0});
constexpr mmove_t parasite_move_pain1 = Move(parasite_frames_pain1, parasite_start_run);

// TakeWound runs even on the hardest skill, so there the skin still changes; only the cry and the
// flinch are left out.
void parasite_pain(edict_t* self, edict_t*, float, int) {
    if (TakeWound(self) && !IsHardestSkill()) {
        React(self, {frandom() < 0.5f ? SOUND_PAIN1 : SOUND_PAIN2, saved<parasite_move_pain1>});
    }
}

constexpr auto parasite_frames_death = Frames<32, 38>(ai_move);
constexpr mmove_t parasite_move_death = Move(parasite_frames_death, M_Dead);

void parasite_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, FLESH_GIBS, {SOUND_DIE, saved<parasite_move_death>});
}

constexpr monster_kind_t PARASITE = {
    .spawn = SP_monster_parasite,
    .model = "models/monsters/parasite/tris.md2",
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_DIE, SOUND_LAUNCH, SOUND_IMPACT, SOUND_SUCK, SOUND_REEL_IN, SOUND_SIGHT,
               SOUND_TAP, SOUND_SCRATCH, "parasite/parsrch1.wav"},
    .box = {{-16, -16, -24}, {16, 16, 24}},
    .health = 175,
    .gib_health = -50,
    .mass = 250,
    .stand = saved<parasite_stand>,
    .walk = saved<parasite_start_walk>,
    .run = saved<parasite_start_run>,
    .idle = saved<parasite_idle>,
    .sight = saved<parasite_sight>,
    .attack = saved<parasite_attack>,
    .pain = saved<parasite_pain>,
    .die = saved<parasite_die>,
};

}  // namespace

void SP_monster_parasite(edict_t* self) {
    SpawnMonster(self, PARASITE);
}
