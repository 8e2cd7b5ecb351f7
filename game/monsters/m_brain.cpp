// The brain walks behind a power screen, which it must drop to pull its victim in with the tentacles in its chest.
#include "monsters/m_brain.h"

#include "monsters/m_common.h"

namespace {

// Kept among the spawn flags while the tentacles have hold of something: the claws come next.
constexpr int BRAINSPAWN_REATTACK = 0x10000;

constexpr char SOUND_CHEST_OPEN[] = "brain/brnatck1.wav";
constexpr char SOUND_TENTACLES_RETRACT[] = "brain/brnatck3.wav";
constexpr char SOUND_DEATH[] = "brain/brndeth1.wav";
constexpr char SOUND_IDLE[] = "brain/brnlens1.wav";
constexpr char SOUND_PAIN1[] = "brain/brnpain1.wav";
constexpr char SOUND_PAIN2[] = "brain/brnpain2.wav";
constexpr char SOUND_SIGHT[] = "brain/brnsght1.wav";
constexpr char SOUND_SEARCH[] = "brain/brnsrch1.wav";
constexpr char SOUND_MELEE1[] = "brain/melee1.wav";
constexpr char SOUND_MELEE2[] = "brain/melee2.wav";
constexpr char SOUND_MELEE3[] = "brain/melee3.wav";

constexpr auto brain_frames_stand = Frames<162, 191>(ai_stand);
constexpr mmove_t brain_move_stand = Move(brain_frames_stand);

void brain_stand(edict_t* self) {
    Animate(self, saved<brain_move_stand>);
}

// Unlike the stand loop this has an end function, so the idle plays once and goes back to
// standing.
constexpr auto brain_frames_idle = Frames<192, 221>(ai_stand);
constexpr mmove_t brain_move_idle = Move(brain_frames_idle, brain_stand);

void brain_idle(edict_t* self) {
    PlaySound(self, SNDCHAN_AUTO, SOUND_IDLE, SNDATTN_IDLE);
    Animate(self, saved<brain_move_idle>);
}

constexpr auto brain_frames_walk1 = Frames<0, 10>(ai_walk, {7, 2, 3, 3, 1, 0, 0, 9, -4, -1, 2});
constexpr mmove_t brain_move_walk1 = Move(brain_frames_walk1);

void brain_walk(edict_t* self) {
    Animate(self, saved<brain_move_walk1>);
}

// The same frames as the walk with two longer steps: 25 units a cycle against 22. The negative
// steps are part of the shuffle and count towards both totals.
constexpr auto brain_frames_run = Frames<0, 10>(ai_run, {9, 2, 3, 3, 1, 0, 0, 10, -4, -1, 2});
constexpr mmove_t brain_move_run = Move(brain_frames_run);

// Raises the screen again as well as choosing the move. If pain interrupts the tentacle attack
// between frames 75 and 81, brain_chest_closed doesn't run, and the pain move's end function
// brings control here, where the screen is restored.
void brain_run(edict_t* self) {
    self->monsterinfo.power_armor_type = POWERARMORKIND_SCREEN;
    RunOrHold(self, saved<brain_move_run>, saved<brain_move_stand>);
}

void brain_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SEARCH);
}

void brain_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

// Deals 15 to 19 damage. The swing has its own sound on an earlier frame; this one is heard just
// when the claw connects.
void Claw(edict_t* self, float side) {
    if (Strike(self, side, 8, 15 + RandomBelow(5), 40)) {
        PlaySound(self, SNDCHAN_WEAPON, SOUND_MELEE3);
    }
}

void brain_swing_right(edict_t* self) {
    PlaySound(self, SNDCHAN_BODY, SOUND_MELEE1);
}

void brain_hit_right(edict_t* self) {
    Claw(self, self->maxs.x);
}

void brain_swing_left(edict_t* self) {
    PlaySound(self, SNDCHAN_BODY, SOUND_MELEE2);
}

void brain_hit_left(edict_t* self) {
    Claw(self, self->mins.x);
}

// Right claw, then left, each with its swing sound a few frames before the hit. The eighteen steps
// add up to zero, so the brain lunges and draws back by equal amounts.
constexpr auto brain_frames_attack1 =
    Frames<53, 70>(ai_charge, {8, 3, 5, 0, -3, 0, -5, -7, 0, 6, 1, 2, -3, 6, -1, -3, 2, -11})
        .On(57, brain_swing_right)
        .On(60, brain_hit_right)
        .On(62, brain_swing_left)
        .On(64, brain_hit_left);
constexpr mmove_t brain_move_attack1 = Move(brain_frames_attack1, brain_run);

// Drops the screen by changing its type and leaves its remaining power alone. The flag is cleared
// because a hit taken after frame 77 may have cut off the last attack with the flag still set.
void brain_chest_open(edict_t* self) {
    self->spawnflags &= ~BRAINSPAWN_REATTACK;
    self->monsterinfo.power_armor_type = POWERARMORKIND_NONE;
    PlaySound(self, SNDCHAN_BODY, SOUND_CHEST_OPEN);
}

// The negative kick of -600 pulls the victim in, where the claws push with 40. Strike comes first
// in the condition, so damage of 10 to 14 is dealt on every skill, but on skill 0 the claws don't
// follow. The retract sound plays on a miss too.
void brain_tentacle_attack(edict_t* self) {
    if (Strike(self, 0, 8, 10 + RandomBelow(5), -600) && SkillLevel() > 0) {
        self->spawnflags |= BRAINSPAWN_REATTACK;
    }
    PlaySound(self, SNDCHAN_WEAPON, SOUND_TENTACLES_RETRACT);
}

// Puts the screen back before anything else, so the claw attack that may follow is made behind it.
// The flag is used up here, and switching to attack1 skips frames 82 to 87 of this move.
void brain_chest_closed(edict_t* self) {
    self->monsterinfo.power_armor_type = POWERARMORKIND_SCREEN;
    if (self->spawnflags & BRAINSPAWN_REATTACK) {
        self->spawnflags &= ~BRAINSPAWN_REATTACK;
        Animate(self, saved<brain_move_attack1>);
    }
}

// The order open, strike, close is what keeps the screen down for the strike. The longest step,
// 13, falls on frame 77 with the tentacles, and the step of -9 on frame 81 as the chest closes.
constexpr auto brain_frames_attack2 =
    Frames<71, 87>(ai_charge, {5, -4, -4, -3, 0, 0, 13, 0, 2, 0, -9, 0, 4, 3, 2, -3, -6})
        .On(75, brain_chest_open)
        .On(77, brain_tentacle_attack)
        .On(81, brain_chest_closed);
constexpr mmove_t brain_move_attack2 = Move(brain_frames_attack2, brain_run);

// An even draw between claws and tentacles; a tentacle hit can still lead on to the claws.
void brain_melee(edict_t* self) {
    AnimateEither(self, frandom() <= 0.5f, saved<brain_move_attack1>, saved<brain_move_attack2>);
}

void brain_duck_down(edict_t* self) {
    DuckDownUntilPause(self);
}

// The crouch depends on the pausetime that brain_dodge stores before starting this move.
constexpr auto brain_frames_duck = Frames<146, 153>(ai_move, {0, -2, 17, -3, -1, -5, -6, -6})
                                       .On(147, brain_duck_down)
                                       .On(148, DuckHold)
                                       .On(150, DuckUp);
constexpr mmove_t brain_move_duck = Move(brain_frames_duck, brain_run);

// eta is the time until the shot arrives, and half a second is added so the brain stays low as it
// passes: at time 10 with an eta of 0.4, pausetime becomes 10.9.
void brain_dodge(edict_t* self, edict_t* attacker, float eta) {
    if (DecideToDodge(self, attacker)) {
        self->monsterinfo.pausetime = level.time + eta + 0.5f;
        Animate(self, saved<brain_move_duck>);
    }
}

// Frames 91 to 100 are given no step, so the brain staggers back, stands in place, then recovers
// forward over the last eight frames.
constexpr auto brain_frames_pain1 =
    Frames<88, 108>(ai_move).Steps(88, {-6, -2, -6}).Steps(101, {2, 0, 2, 1, 7, 0, 3, -1});
constexpr mmove_t brain_move_pain1 = Move(brain_frames_pain1, brain_run);

constexpr auto brain_frames_pain2 = Frames<109, 116>(ai_move, {-2, 0, 0, 0, 0, 3, 1, -2});
constexpr mmove_t brain_move_pain2 = Move(brain_frames_pain2, brain_run);

constexpr auto brain_frames_pain3 = Frames<117, 122>(ai_move, {-2, 2, 1, 3, 0, -4});
constexpr mmove_t brain_move_pain3 = Move(brain_frames_pain3, brain_run);

// Picked at random, not by damage, so the first entry's 21 frames can follow a weak hit. The third
// reuses the first one's sound.
constexpr reaction_t PAINS[] = {
    {SOUND_PAIN1, saved<brain_move_pain1>},
    {SOUND_PAIN2, saved<brain_move_pain2>},
    {SOUND_PAIN1, saved<brain_move_pain3>},
};

// TakeWound is called before the skill test, so whatever it records about the wound is kept on the
// hardest skill too.
void brain_pain(edict_t* self, edict_t*, float, int) {
    if (TakeWound(self) && !IsHardestSkill()) {
        React(self, PAINS[RandomThird()]);
    }
}

constexpr auto brain_frames_death1 = Frames<123, 140>(ai_move).Steps(125, {-2, 9});
constexpr mmove_t brain_move_death1 = Move(brain_frames_death1, M_Dead);

constexpr auto brain_frames_death2 = Frames<141, 145>(ai_move, {0, 0, 0, 9, 0});
constexpr mmove_t brain_move_death2 = Move(brain_frames_death2, M_Dead);

// Effects and screen are cleared ahead of BeginDeath because it returns false for a gibbed body;
// doing it inside the branch would leave them on in that case.
void brain_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    self->s.effects = EFFECT_NONE;
    self->monsterinfo.power_armor_type = POWERARMORKIND_NONE;
    if (BeginDeath(self, damage, FLESH_GIBS)) {
        PlaySound(self, SNDCHAN_VOICE, SOUND_DEATH);
        AnimateEither(self, frandom() <= 0.5f, saved<brain_move_death1>, saved<brain_move_death2>);
    }
}

constexpr monster_kind_t BRAIN = {
    .spawn = SP_monster_brain,
    .model = "models/monsters/brain/tris.md2",
    .sounds = {SOUND_CHEST_OPEN, SOUND_TENTACLES_RETRACT, SOUND_DEATH, SOUND_IDLE, SOUND_PAIN1, SOUND_PAIN2,
               SOUND_SIGHT, SOUND_SEARCH, SOUND_MELEE1, SOUND_MELEE2, SOUND_MELEE3, "brain/brnatck2.wav",
               "brain/brnidle1.wav", "brain/brnidle2.wav"},
    .box = HUMAN_BOX,
    .health = 300,
    .gib_health = -150,
    .mass = 400,
    .stand = saved<brain_stand>,
    .walk = saved<brain_walk>,
    .run = saved<brain_run>,
    .idle = saved<brain_idle>,
    .search = saved<brain_search>,
    .sight = saved<brain_sight>,
    .dodge = saved<brain_dodge>,
    .melee = saved<brain_melee>,
    .pain = saved<brain_pain>,
    .die = saved<brain_die>,
};

}  // namespace

// The screen is set up just when SpawnMonster reports success. Its power of 100 is given once
// here; the rest of the code switches the type alone, so opening the chest doesn't refill it.
void SP_monster_brain(edict_t* self) {
    if (SpawnMonster(self, BRAIN)) {
        self->monsterinfo.power_armor_type = POWERARMORKIND_SCREEN;
        self->monsterinfo.power_armor_power = 100;
    }
}
