// The floater: a slow machine with a blaster, a clamp and an electric zap.
#include "monsters/m_floater.h"

#include "monsters/m_common.h"
#include "player/g_combat.h"

namespace {

// A flash number selects an entry of monster_flash_offset, so it must stay from 0 to 211.
constexpr int FLASH_BLASTER = 82;
constexpr int SPARK_COLOR = 1;

constexpr char SOUND_ATTACK2[] = "floater/fltatck2.wav";
constexpr char SOUND_ATTACK3[] = "floater/fltatck3.wav";
constexpr char SOUND_DEATH[] = "floater/fltdeth1.wav";
constexpr char SOUND_IDLE[] = "floater/fltidle1.wav";
constexpr char SOUND_PAIN1[] = "floater/fltpain1.wav";
constexpr char SOUND_PAIN2[] = "floater/fltpain2.wav";
constexpr char SOUND_SIGHT[] = "floater/fltsght1.wav";

// Stand, walk and run all show frames 144 to 195. They differ only in the AI function and in the
// distance per frame: 0, 5 or 13.
constexpr auto floater_frames_stand1 = Frames<144, 195>(ai_stand);
constexpr mmove_t floater_move_stand1 = Move(floater_frames_stand1);

constexpr auto floater_frames_stand2 = Frames<196, 247>(ai_stand);
constexpr mmove_t floater_move_stand2 = Move(floater_frames_stand2);

void floater_stand(edict_t* self) {
    AnimateEither(self, frandom() <= 0.5f, saved<floater_move_stand1>, saved<floater_move_stand2>);
}

constexpr auto floater_frames_walk = Frames<144, 195>(ai_walk, 5);
constexpr mmove_t floater_move_walk = Move(floater_frames_walk);

void floater_walk(edict_t* self) {
    Animate(self, saved<floater_move_walk>);
}

constexpr auto floater_frames_run = Frames<144, 195>(ai_run, 13);
constexpr mmove_t floater_move_run = Move(floater_frames_run);

// A floater told to hold its position gets the first stand here, not the random choice that
// floater_stand makes.
void floater_run(edict_t* self) {
    RunOrHold(self, saved<floater_move_run>, saved<floater_move_stand1>);
}

void floater_idle(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE, SNDATTN_IDLE);
}

void floater_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

// Called on frames 34 to 40, one shot each. Only the first and the fourth of the seven, on frames
// 34 and 37, carry the hyperblaster effect. These numbers are tied to the attack animation and
// must move with it.
void floater_fire_blaster(edict_t* self) {
    const bool glows = self->s.frame == 34 || self->s.frame == 37;
    FireBlasterAtEnemy(self, FLASH_BLASTER, 1, 1000, glows ? EFFECT_HYPERBLASTER : EFFECT_NONE);
}

constexpr auto floater_frames_attack1 = Frames<31, 44>(ai_charge).OnEach(34, 40, floater_fire_blaster);
constexpr mmove_t floater_move_attack1 = Move(floater_frames_attack1, floater_run);

void floater_attack(edict_t* self) {
    Animate(self, saved<floater_move_attack1>);
}

// RandomBelow(6) gives 0 to 5, so the blow is worth 5 to 10. The sound plays before the strike and
// does not depend on a hit.
void floater_wham(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_ATTACK3);
    Strike(self, 0, 0, 5 + RandomBelow(6), -50);
}

constexpr auto floater_frames_attack2 = Frames<45, 69>(ai_charge).On(56, floater_wham);
constexpr mmove_t floater_move_attack2 = Move(floater_frames_attack2, floater_run);

// Once begun, the zap finds the enemy wherever it has gone.
void floater_zap(edict_t* self) {
    edict_t* enemy = EnemyOf(self);
    // The animation starts at frame 70 and the zap comes at 78, so the enemy may be gone by then.
    // Everything below reads its origin and needs this check.
    if (!enemy) {
        return;
    }
    // This is the whole way from floater to enemy, not a unit vector.
    const vec3_t dir = enemy->s.origin - self->s.origin;
    PlaySound(self, SNDCHAN_WEAPON, SOUND_ATTACK2);
    // The sparks start at a point on the floater's own body. The damage below is applied straight
    // to the enemy, with no trace between the two, so neither distance nor cover is tested here.
    SendParticles(TE_SPLASH, 32, ProjectFrom(self, {18.5f, -0.9f, 10}), dir, SPARK_COLOR);
    T_Damage(enemy, self, self, dir, enemy->s.origin, vec3_origin, 5 + RandomBelow(6), -10, DMGFLAG_ENERGY,
             DEATH_UNSPECIFIED);
}

constexpr auto floater_frames_attack3 = Frames<70, 103>(ai_charge).On(78, floater_zap);
constexpr mmove_t floater_move_attack3 = Move(floater_frames_attack3, floater_run);

// One draw decides between the zap and the clamp. Both animations return to floater_run, so a
// further attack needs a new call.
void floater_melee(edict_t* self) {
    AnimateEither(self, frandom() < 0.5f, saved<floater_move_attack3>, saved<floater_move_attack2>);
}

constexpr auto floater_frames_pain1 = Frames<117, 123>(ai_move);
constexpr mmove_t floater_move_pain1 = Move(floater_frames_pain1, floater_run);

constexpr auto floater_frames_pain2 = Frames<124, 131>(ai_move);
constexpr mmove_t floater_move_pain2 = Move(floater_frames_pain2, floater_run);

// The second pain is listed twice to weight the draw: with an even pick among the three entries it
// comes up two times in three.
constexpr reaction_t PAINS[] = {
    {SOUND_PAIN2, saved<floater_move_pain2>},
    {SOUND_PAIN2, saved<floater_move_pain2>},
    {SOUND_PAIN1, saved<floater_move_pain1>},
};

void floater_pain(edict_t* self, edict_t*, float, int) {
    if (TakeWound(self) && !IsHardestSkill()) {
        React(self, RandomOf(PAINS));
    }
}

// The damage is ignored, since a floater leaves no corpse and has no gib list: any death ends in
// the explosion. The cry is started first, while the entity is still the monster.
void floater_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_DEATH);
    ExplodeMonster(self);
}

// The loop sound is a field of its own, apart from the list of sounds. The last entry of that list
// has no constant because no function here plays it.
constexpr monster_kind_t FLOATER = {
    .spawn = SP_monster_floater,
    .model = "models/monsters/float/tris.md2",
    .loop_sound = "floater/fltsrch1.wav",
    .sounds = {SOUND_ATTACK2, SOUND_ATTACK3, SOUND_DEATH, SOUND_IDLE, SOUND_PAIN1, SOUND_PAIN2, SOUND_SIGHT,
               "floater/fltatck1.wav"},
    .box = {{-24, -24, -24}, {24, 24, 32}},
    .health = 200,
    .gib_health = -80,
    .mass = 300,
    .start = flymonster_start,
    .stand = saved<floater_stand>,
    .walk = saved<floater_walk>,
    .run = saved<floater_run>,
    .idle = saved<floater_idle>,
    .sight = saved<floater_sight>,
    .attack = saved<floater_attack>,
    .melee = saved<floater_melee>,
    .pain = saved<floater_pain>,
    .die = saved<floater_die>,
};

}  // namespace

void SP_monster_floater(edict_t* self) {
    SpawnMonster(self, FLOATER);
}
