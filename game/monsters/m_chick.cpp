// The chick fires rockets in volleys and slashes whoever comes too close.
#include "monsters/m_chick.h"

#include "monsters/m_common.h"

namespace {

constexpr int FLASH_ROCKET = 57;

constexpr char SOUND_PRELAUNCH[] = "chick/chkatck1.wav";
constexpr char SOUND_SWING[] = "chick/chkatck3.wav";
constexpr char SOUND_RELOAD[] = "chick/chkatck5.wav";
constexpr char SOUND_DEATH1[] = "chick/chkdeth1.wav";
constexpr char SOUND_DEATH2[] = "chick/chkdeth2.wav";
constexpr char SOUND_IDLE1[] = "chick/chkidle1.wav";
constexpr char SOUND_IDLE2[] = "chick/chkidle2.wav";
constexpr char SOUND_PAIN1[] = "chick/chkpain1.wav";
constexpr char SOUND_PAIN2[] = "chick/chkpain2.wav";
constexpr char SOUND_PAIN3[] = "chick/chkpain3.wav";
constexpr char SOUND_SIGHT[] = "chick/chksght1.wav";

// Each of these is named by a frame table or end function that stands above its body, and each
// leads back to such a table.
think_fn chick_fidget, chick_run, chick_rerocket, chick_reslash;

// The last of the thirty frames offers the fidget, so the draw comes once a loop and doesn't cut
// the stand short.
constexpr auto chick_frames_stand = Frames<121, 150>(ai_stand).On(150, chick_fidget);
constexpr mmove_t chick_move_stand = Move(chick_frames_stand);

void chick_stand(edict_t* self) {
    Animate(self, saved<chick_move_stand>);
}

void ChickMoan(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, frandom() < 0.5f ? SOUND_IDLE1 : SOUND_IDLE2, SNDATTN_IDLE);
}

constexpr auto chick_frames_fidget = Frames<151, 180>(ai_stand).On(159, ChickMoan);
constexpr mmove_t chick_move_fidget = Move(chick_frames_fidget, chick_stand);

// A 30% chance at the end of each stand loop, refused to a monster that holds its position. The
// fidget ends in chick_stand, which closes the circle.
void chick_fidget(edict_t* self) {
    if (!HoldsPosition(self) && frandom() <= 0.3f) {
        Animate(self, saved<chick_move_fidget>);
    }
}

// Shared by walk and run, which also use the same ten frames, so both cover 75 units a cycle. Its
// length must match the range 191 to 200.
constexpr float STRIDE[] = {6, 8, 13, 5, 7, 4, 11, 5, 9, 7};

constexpr auto chick_frames_walk = Frames<191, 200>(ai_walk, STRIDE);
constexpr mmove_t chick_move_walk = Move(chick_frames_walk);

void chick_walk(edict_t* self) {
    Animate(self, saved<chick_move_walk>);
}

// Ten frames of getting up to speed that cover just 12 units. They end in chick_run, which then
// finds this move playing and goes on to the full run.
constexpr auto chick_frames_start_run = Frames<181, 190>(ai_run, {1, 0, 0, -1, -1, 0, 1, 3, 6, 3});
constexpr mmove_t chick_move_start_run = Move(chick_frames_start_run, chick_run);

constexpr auto chick_frames_run = Frames<191, 200>(ai_run, STRIDE);
constexpr mmove_t chick_move_run = Move(chick_frames_run);

// From a walk or the start-up move the run begins directly; from an attack, pain or duck the
// start-up frames come first. The playing move must be read before RunOrHold replaces it.
void chick_run(edict_t* self) {
    const bool under_way = IsPlaying(self, chick_move_walk) || IsPlaying(self, chick_move_start_run);
    RunOrHold(self, Either(under_way, saved<chick_move_run>, saved<chick_move_start_run>), saved<chick_move_stand>);
}

void chick_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void Chick_PreAttack1(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_PRELAUNCH);
}

void ChickRocket(edict_t* self) {
    FireRocketAtEnemy(self, FLASH_ROCKET, 50, 500);
}

void ChickReload(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_RELOAD);
}

// The rocket leaves on the first frame and the choice to repeat comes on the last, so a volley
// fires one rocket every fourteen frames. There is no end function: frame 26 is the way out.
constexpr auto chick_frames_attack1 = Frames<13, 26>(ai_charge, {19, -6, -5, -2, -7, 0, 1, 10, 4, 5, 6, 6, 4, 3})
                                          .On(13, ChickRocket)
                                          .On(20, ChickReload)
                                          .On(26, chick_rerocket);
constexpr mmove_t chick_move_attack1 = Move(chick_frames_attack1);

void chick_attack1(edict_t* self) {
    Animate(self, saved<chick_move_attack1>);
}

// The warning sound comes on frame 0, twelve frames before the handover to the firing loop. Later
// rockets of the same volley skip this part and its warning.
constexpr auto chick_frames_start_attack1 =
    Frames<0, 12>(ai_charge, {0, 0, 0, 4, 0, -3, 3, 5, 7, 0, 0, 0, 0}).On(0, Chick_PreAttack1).On(12, chick_attack1);
constexpr mmove_t chick_move_start_attack1 = Move(chick_frames_start_attack1);

void chick_attack(edict_t* self) {
    Animate(self, saved<chick_move_start_attack1>);
}

constexpr auto chick_frames_end_attack1 = Frames<27, 31>(ai_charge, {-3, 0, -6, -4, -2});
constexpr mmove_t chick_move_end_attack1 = Move(chick_frames_end_attack1, chick_run);

// The volley goes on while the enemy is alive, in sight and out of melee reach, at 60% a time:
// about 2.5 rockets on average. An enemy that closes in ends it, and the way back through
// chick_run leaves the chick free to slash.
void chick_rerocket(edict_t* self) {
    const bool again = IsEnemyAlive(self) && !IsEnemyInMeleeRange(self) && IsEnemyVisible(self) && frandom() <= 0.6f;
    AnimateEither(self, again, saved<chick_move_attack1>, saved<chick_move_end_attack1>);
}

// The swing is heard whether or not it hits. The blow comes from the left side of the body and
// deals 10 to 15 damage.
void ChickSlash(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_SWING);
    Strike(self, self->mins.x, 10, 10 + RandomBelow(6), 100);
}

// Loops like the rocket volley: the slash lands on the second frame, and the ninth asks
// chick_reslash whether to go round again.
constexpr auto chick_frames_slash =
    Frames<35, 43>(ai_charge, {1, 7, -7, 1, -1, 1, 0, 1, -2}).On(36, ChickSlash).On(43, chick_reslash);
constexpr mmove_t chick_move_slash = Move(chick_frames_slash);

void chick_slash(edict_t* self) {
    Animate(self, saved<chick_move_slash>);
}

// Plays once per attack; repeated slashes start at frame 35, after this wind-up.
constexpr auto chick_frames_start_slash = Frames<32, 34>(ai_charge, {1, 8, 3});
constexpr mmove_t chick_move_start_slash = Move(chick_frames_start_slash, chick_slash);

void chick_melee(edict_t* self) {
    Animate(self, saved<chick_move_start_slash>);
}

constexpr auto chick_frames_end_slash = Frames<44, 47>(ai_charge, {-6, -1, -6, 0});
constexpr mmove_t chick_move_end_slash = Move(chick_frames_end_slash, chick_run);

// The opposite range test to chick_rerocket. At 90% a time an enemy who stays within reach takes
// about ten slashes on average, so stepping back is the likeliest way to end it.
void chick_reslash(edict_t* self) {
    const bool again = IsEnemyAlive(self) && IsEnemyInMeleeRange(self) && frandom() <= 0.9f;
    AnimateEither(self, again, saved<chick_move_slash>, saved<chick_move_end_slash>);
}

// Down, hold and up must keep this order: DuckUp on frame 87 ends what DuckDown began on 83,
// before chick_run takes over.
constexpr auto chick_frames_duck =
    Frames<83, 89>(ai_move, {0, 1, 4, -4, -5, 3, 1}).On(83, DuckDown).On(85, DuckHold).On(87, DuckUp);
constexpr mmove_t chick_move_duck = Move(chick_frames_duck, chick_run);

// The time until impact is ignored, unlike in the brain's dodge, so this duck isn't fitted to the
// approaching shot.
void chick_dodge(edict_t* self, edict_t* attacker, float) {
    if (DecideToDodge(self, attacker)) {
        Animate(self, saved<chick_move_duck>);
    }
}

constexpr auto chick_frames_pain1 = Frames<90, 94>(ai_move);
constexpr mmove_t chick_move_pain1 = Move(chick_frames_pain1, chick_run);

constexpr auto chick_frames_pain2 = Frames<95, 99>(ai_move);
constexpr mmove_t chick_move_pain2 = Move(chick_frames_pain2, chick_run);

constexpr auto chick_frames_pain3 =
    Frames<100, 120>(ai_move, {0, 0, -6, 3, 11, 3, 0, 0, 4, 1, 0, -3, -4, 5, 7, -2, 3, -5, -2, -8, 2});
constexpr mmove_t chick_move_pain3 = Move(chick_frames_pain3, chick_run);

constexpr const char* PAIN_SOUNDS[] = {SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3};
// Ordered from mildest to worst for Severity: the first two last five frames, the third
// twenty-one.
constexpr animation_t PAINS[] = {saved<chick_move_pain1>, saved<chick_move_pain2>, saved<chick_move_pain3>};

// The cry is random, while the flinch follows the damage, so the sound tells nothing about how bad
// the hit was.
void chick_pain(edict_t* self, edict_t*, float, int damage) {
    if (TakeWound(self)) {
        PlaySound(self, SNDCHAN_VOICE, PAIN_SOUNDS[RandomThird()]);
        Flinch(self, PAINS[Severity(damage, 10, 25)]);
    }
}

// Keeps the living width of 32 units but lowers the top from 56 to 16, so the body lies flat.
// BecomeCorpse also stops the thinking, which ends the animation.
void chick_dead(edict_t* self) {
    BecomeCorpse(self, {{-16, -16, 0}, {16, 16, 16}});
}

// The three steps belong to frames 50, 51 and 52; the others are given none.
constexpr auto chick_frames_death1 = Frames<48, 59>(ai_move).Steps(50, {-7, 4, 11});
constexpr mmove_t chick_move_death1 = Move(chick_frames_death1, chick_dead);

constexpr auto chick_frames_death2 =
    Frames<60, 82>(ai_move, {-6, 0, -1, -5, 0, -1, -2, 1, 10, 2, 3, 1, 2, 0, 3, 3, 1, -3, -5, 4, 15, 14, 1});
constexpr mmove_t chick_move_death2 = Move(chick_frames_death2, chick_dead);

// Sound and fall are paired, so one draw picks both and they can't be mixed.
constexpr reaction_t DEATHS[] = {{SOUND_DEATH1, saved<chick_move_death1>}, {SOUND_DEATH2, saved<chick_move_death2>}};

// Nothing is drawn for a body that BeginDeath has gibbed or found already dead.
void chick_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    if (BeginDeath(self, damage, FLESH_GIBS)) {
        React(self, RandomOf(DEATHS));
    }
}

// A single hit of 245 at full health gibs it, since 175 - 245 gives the gib_health of -70.
constexpr monster_kind_t CHICK = {
    .spawn = SP_monster_chick,
    .model = "models/monsters/bitch/tris.md2",
    .sounds = {SOUND_PRELAUNCH, SOUND_SWING, SOUND_RELOAD, SOUND_DEATH1, SOUND_DEATH2, SOUND_IDLE1, SOUND_IDLE2,
               SOUND_PAIN1, SOUND_PAIN2, SOUND_PAIN3, SOUND_SIGHT, "chick/chkatck2.wav", "chick/chkatck4.wav",
               "chick/chkfall1.wav", "chick/chksrch1.wav"},
    .box = {{-16, -16, 0}, {16, 16, 56}},
    .health = 175,
    .gib_health = -70,
    .mass = 200,
    .stand = saved<chick_stand>,
    .walk = saved<chick_walk>,
    .run = saved<chick_run>,
    .sight = saved<chick_sight>,
    .dodge = saved<chick_dodge>,
    .attack = saved<chick_attack>,
    .melee = saved<chick_melee>,
    .pain = saved<chick_pain>,
    .die = saved<chick_die>,
};

}  // namespace

void SP_monster_chick(edict_t* self) {
    SpawnMonster(self, CHICK);
}
