// The berserk has no gun: it runs its enemy down, with a spike on one arm and a club on the other.
#include "monsters/m_berserk.h"

#include "monsters/m_common.h"

namespace {

constexpr char SOUND_PAIN[] = "berserk/berpain2.wav";
constexpr char SOUND_DEATH[] = "berserk/berdeth2.wav";
constexpr char SOUND_IDLE[] = "berserk/beridle1.wav";
constexpr char SOUND_PUNCH[] = "berserk/attack.wav";
constexpr char SOUND_SEARCH[] = "berserk/bersrch1.wav";
constexpr char SOUND_SIGHT[] = "berserk/sight.wav";

// The stand frames name berserk_fidget, and the fidget plays a move that ends in berserk_stand, so
// this circle needs one function declared ahead of the tables.
think_fn berserk_fidget;

constexpr auto berserk_frames_stand = Frames<0, 4>(ai_stand).On(0, berserk_fidget);
constexpr mmove_t berserk_move_stand = Move(berserk_frames_stand);

void berserk_stand(edict_t* self) {
    Animate(self, saved<berserk_move_stand>);
}

constexpr auto berserk_frames_stand_fidget = Frames<5, 24>(ai_stand);
constexpr mmove_t berserk_move_stand_fidget = Move(berserk_frames_stand_fidget, berserk_stand);

// Runs at frame 0, once per pass through the five stand frames. A monster that holds its position
// skips the draw; otherwise each pass has a 15% chance of the fidget, whose end function,
// berserk_stand, starts the loop again.
void berserk_fidget(edict_t* self) {
    if (!HoldsPosition(self) && frandom() <= 0.15f) {
        Animate(self, saved<berserk_move_stand_fidget>);
        PlaySound(self, SNDCHAN_WEAPON, SOUND_IDLE, SNDATTN_IDLE);
    }
}

constexpr auto berserk_frames_walk = Frames<25, 35>(ai_walk, {9.1, 6.3, 4.9, 6.7, 6, 8.2, 7.2, 6.1, 4.9, 4.7, 4.7});
constexpr mmove_t berserk_move_walk = Move(berserk_frames_walk);

void berserk_walk(edict_t* self) {
    Animate(self, saved<berserk_move_walk>);
}

// The six steps add up to 115 units a cycle, so a change to one of them changes the running speed
// too.
constexpr auto berserk_frames_run1 = Frames<36, 41>(ai_run, {21, 11, 21, 25, 18, 19});
constexpr mmove_t berserk_move_run1 = Move(berserk_frames_run1);

void berserk_run(edict_t* self) {
    RunOrHold(self, saved<berserk_move_run1>, saved<berserk_move_stand>);
}

void berserk_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SEARCH);
}

void berserk_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void berserk_swing(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_PUNCH);
}

// Deals 15 to 20 damage, since RandomBelow(6) adds 0 to 5 to the base.
void berserk_attack_spike(edict_t* self) {
    Strike(self, 0, -24, 15 + RandomBelow(6), 400);
}

// Aims from the left edge of the body instead of its middle, and deals 5 to 10 damage with the
// same kick of 400 as the spike.
void berserk_attack_club(edict_t* self) {
    Strike(self, self->mins.x, -4, 5 + RandomBelow(6), 400);
}

// The sound leads the blow by one frame, and the hit is decided at frame 79, not when the attack
// starts.
constexpr auto berserk_frames_attack_spike =
    Frames<76, 83>(ai_charge).On(78, berserk_swing).On(79, berserk_attack_spike);
constexpr mmove_t berserk_move_attack_spike = Move(berserk_frames_attack_spike, berserk_run);

// A slower blow than the spike: the sound at frame 88 gives four frames of warning before the hit
// at 92.
constexpr auto berserk_frames_attack_club = Frames<84, 95>(ai_charge).On(88, berserk_swing).On(92, berserk_attack_club);
constexpr mmove_t berserk_move_attack_club = Move(berserk_frames_attack_club, berserk_run);

// An even draw: 1 picks the club, 0 the spike.
void berserk_melee(edict_t* self) {
    AnimateEither(self, RandomBelow(2), saved<berserk_move_attack_club>, saved<berserk_move_attack_spike>);
}

constexpr auto berserk_frames_pain1 = Frames<199, 202>(ai_move);
constexpr mmove_t berserk_move_pain1 = Move(berserk_frames_pain1, berserk_run);

constexpr auto berserk_frames_pain2 = Frames<203, 222>(ai_move);
constexpr mmove_t berserk_move_pain2 = Move(berserk_frames_pain2, berserk_run);

// On the hardest skill the cry is heard but the current move goes on. Otherwise damage below 20
// gives the four-frame flinch, while 20 or more has an even chance of that or the twenty-frame
// one.
void berserk_pain(edict_t* self, edict_t*, float, int damage) {
    if (!TakeWound(self)) {
        return;
    }
    PlaySound(self, SNDCHAN_VOICE, SOUND_PAIN);
    if (!IsHardestSkill()) {
        AnimateEither(self, damage < 20 || frandom() < 0.5f, saved<berserk_move_pain1>, saved<berserk_move_pain2>);
    }
}

// M_Dead as end function turns the body into a corpse; without it the fall would start over.
constexpr auto berserk_frames_death1 = Frames<223, 235>(ai_move);
constexpr mmove_t berserk_move_death1 = Move(berserk_frames_death1, M_Dead);

constexpr auto berserk_frames_death2 = Frames<236, 243>(ai_move);
constexpr mmove_t berserk_move_death2 = Move(berserk_frames_death2, M_Dead);

// BeginDeath returns false for a body that was gibbed or was already dead, so neither cries or
// falls again. A final hit of 50 picks death1, one of 49 picks death2.
void berserk_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    if (BeginDeath(self, damage, FLESH_GIBS)) {
        PlaySound(self, SNDCHAN_VOICE, SOUND_DEATH);
        AnimateEither(self, damage >= 50, saved<berserk_move_death1>, saved<berserk_move_death2>);
    }
}

// One hit of 300 at full health gibs it, as 240 - 300 reaches the gib_health of -60.
constexpr monster_kind_t BERSERK = {
    .spawn = SP_monster_berserk,
    .model = "models/monsters/berserk/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_IDLE, SOUND_PUNCH, SOUND_SEARCH, SOUND_SIGHT},
    .box = HUMAN_BOX,
    .health = 240,
    .gib_health = -60,
    .mass = 250,
    .stand = saved<berserk_stand>,
    .walk = saved<berserk_walk>,
    .run = saved<berserk_run>,
    .search = saved<berserk_search>,
    .sight = saved<berserk_sight>,
    .melee = saved<berserk_melee>,
    .pain = saved<berserk_pain>,
    .die = saved<berserk_die>,
};

}  // namespace

void SP_monster_berserk(edict_t* self) {
    SpawnMonster(self, BERSERK);
}
