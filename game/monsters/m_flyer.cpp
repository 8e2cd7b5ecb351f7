// The flyer: small and quick, with a blaster and a blade on each wing.
#include "monsters/m_flyer.h"

#include "monsters/m_common.h"

namespace {

// The left and right guns have a flash number each, because the number decides where on the model
// the shot begins.
constexpr int FLASH_LEFT = 58;
constexpr int FLASH_RIGHT = 59;

constexpr char SOUND_SIGHT[] = "flyer/flysght1.wav";
constexpr char SOUND_IDLE[] = "flyer/flysrch1.wav";
constexpr char SOUND_PAIN1[] = "flyer/flypain1.wav";
constexpr char SOUND_PAIN2[] = "flyer/flypain2.wav";
constexpr char SOUND_SLASH[] = "flyer/flyatck2.wav";
constexpr char SOUND_SPROING[] = "flyer/flyatck1.wav";
constexpr char SOUND_DEATH[] = "flyer/flydeth1.wav";

// Declared ahead because of a cycle: the melee loop names this function as its end callback, and
// the function in turn names the melee loop.
think_fn flyer_check_melee;

constexpr auto flyer_frames_stand = Frames<13, 57>(ai_stand);
constexpr mmove_t flyer_move_stand = Move(flyer_frames_stand);

void flyer_stand(edict_t* self) {
    Animate(self, saved<flyer_move_stand>);
}

constexpr auto flyer_frames_walk = Frames<13, 57>(ai_walk, 5);
constexpr mmove_t flyer_move_walk = Move(flyer_frames_walk);

void flyer_walk(edict_t* self) {
    Animate(self, saved<flyer_move_walk>);
}

constexpr auto flyer_frames_run = Frames<13, 57>(ai_run, 10);
constexpr mmove_t flyer_move_run = Move(flyer_frames_run);

void flyer_run(edict_t* self) {
    RunOrHold(self, saved<flyer_move_run>, saved<flyer_move_stand>);
}

void flyer_idle(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE, SNDATTN_IDLE);
}

void flyer_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

// Every third shot glows, counted from frame 82, the first that fires. Over frames 82 to 89 those
// are 82, 85 and 88: left, right and left again. The 82 must follow the attack animation if its
// frames change.
void Fire(edict_t* self, int flash) {
    const bool glows = (self->s.frame - 82) % 3 == 0;
    FireBlasterAtEnemy(self, flash, 1, 1000, glows ? EFFECT_HYPERBLASTER : EFFECT_NONE);
}

void flyer_fireleft(edict_t* self) {
    Fire(self, FLASH_LEFT);
}

void flyer_fireright(edict_t* self) {
    Fire(self, FLASH_RIGHT);
}

// Eight shots on frames 82 to 89, the even ones from the left gun and the odd ones from the right.
// The eight steps cover the same frames, so the flyer backs off by 10 with each shot, 80 in all.
// On the other frames the distance stays 0.
constexpr auto flyer_frames_attack2 = Frames<79, 95>(ai_charge)
                                          .Steps(82, {-10, -10, -10, -10, -10, -10, -10, -10})
                                          .On({82, 84, 86, 88}, flyer_fireleft)
                                          .On({83, 85, 87, 89}, flyer_fireright);
constexpr mmove_t flyer_move_attack2 = Move(flyer_frames_attack2, flyer_run);

void flyer_attack(edict_t* self) {
    Animate(self, saved<flyer_move_attack2>);
}

// The result of Strike is not used, so a slash sounds the same whether it hits or misses.
void Slash(edict_t* self, float side) {
    Strike(self, side, 0, 5, 0);
    PlaySound(self, SNDCHAN_WEAPON, SOUND_SLASH);
}

// The side comes from the flyer's own bounding box, its low x for the left blade and its high x
// for the right. A change of box therefore moves the blows too.
void flyer_slash_left(edict_t* self) {
    Slash(self, self->mins.x);
}

void flyer_slash_right(edict_t* self) {
    Slash(self, self->maxs.x);
}

// One pass slashes left on frame 66 and right on frame 71, then lets flyer_check_melee decide
// about the next.
constexpr auto flyer_frames_loop_melee = Frames<64, 75>(ai_charge).On(66, flyer_slash_left).On(71, flyer_slash_right);
constexpr mmove_t flyer_move_loop_melee = Move(flyer_frames_loop_melee, flyer_check_melee);

void flyer_loop_melee(edict_t* self) {
    Animate(self, saved<flyer_move_loop_melee>);
}

void flyer_pop_blades(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SPROING);
}

// The blades come out once, on frames 58 to 63. The passes that follow repeat only frames 64 to
// 75, and frames 76 to 78 close the attack before the flyer runs again.
constexpr auto flyer_frames_start_melee = Frames<58, 63>(ai_charge).On(58, flyer_pop_blades);
constexpr mmove_t flyer_move_start_melee = Move(flyer_frames_start_melee, flyer_loop_melee);

void flyer_melee(edict_t* self) {
    Animate(self, saved<flyer_move_start_melee>);
}

constexpr auto flyer_frames_end_melee = Frames<76, 78>(ai_charge);
constexpr mmove_t flyer_move_end_melee = Move(flyer_frames_end_melee, flyer_run);

// The enemy must still be in reach, and then four draws in five go on: 0.5 starts another pass,
// 0.9 ends the attack. Against an enemy that stays in reach an attack averages five passes. Out of
// reach, no random number is drawn.
void flyer_check_melee(edict_t* self) {
    const bool again = IsEnemyInMeleeRange(self) && frandom() <= 0.8f;
    AnimateEither(self, again, saved<flyer_move_loop_melee>, saved<flyer_move_end_melee>);
}

constexpr auto flyer_frames_pain1 = Frames<134, 142>(ai_move);
constexpr mmove_t flyer_move_pain1 = Move(flyer_frames_pain1, flyer_run);

constexpr auto flyer_frames_pain2 = Frames<143, 146>(ai_move);
constexpr mmove_t flyer_move_pain2 = Move(flyer_frames_pain2, flyer_run);

constexpr auto flyer_frames_pain3 = Frames<147, 150>(ai_move);
constexpr mmove_t flyer_move_pain3 = Move(flyer_frames_pain3, flyer_run);

// Three animations share two sounds, so the first and the third sound alike.
constexpr reaction_t PAINS[] = {
    {SOUND_PAIN1, saved<flyer_move_pain1>},
    {SOUND_PAIN2, saved<flyer_move_pain2>},
    {SOUND_PAIN1, saved<flyer_move_pain3>},
};

// On the hardest skill a wound causes no reaction here, so pain cannot interrupt an attack.
void flyer_pain(edict_t* self, edict_t*, float, int) {
    if (TakeWound(self) && !IsHardestSkill()) {
        React(self, RandomOf(PAINS));
    }
}

// Like the floater it explodes however hard the blow was, which is why the table below gives no
// gib health.
void flyer_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_DEATH);
    ExplodeMonster(self);
}

constexpr monster_kind_t FLYER = {
    .spawn = SP_monster_flyer,
    .model = "models/monsters/flyer/tris.md2",
    .loop_sound = "flyer/flyidle1.wav",
    .sounds = {SOUND_SIGHT, SOUND_IDLE, SOUND_PAIN1, SOUND_PAIN2, SOUND_SLASH, SOUND_SPROING, SOUND_DEATH,
               "flyer/flyatck3.wav"},
    .box = HUMAN_BOX,
    .health = 50,
    .mass = 50,
    .start = flymonster_start,
    .stand = saved<flyer_stand>,
    .walk = saved<flyer_walk>,
    .run = saved<flyer_run>,
    .idle = saved<flyer_idle>,
    .sight = saved<flyer_sight>,
    .attack = saved<flyer_attack>,
    .melee = saved<flyer_melee>,
    .pain = saved<flyer_pain>,
    .die = saved<flyer_die>,
};

}  // namespace

void SP_monster_flyer(edict_t* self) {
    // That map gives one flyer a target where it means a name.
    if (EqualsNoCase(level.mapname, "jail5") && self->s.origin.z == -104) {
        // The name has to be copied before the next line clears the field, or it would be lost.
        // Both lines come before SpawnMonster so that it starts from the corrected fields.
        self->targetname = self->target;
        self->target = nullptr;
    }
    SpawnMonster(self, FLYER);
}
