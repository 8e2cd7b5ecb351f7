// The guard is the weakest of the pistol soldiers. A map may also place him dead.
#include "monsters/m_ulk1_sa.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

// A bit in the map's spawnflags: a value of 0x9 has it set, 0x1 doesn't.
constexpr int GUARDSPAWN_CORPSE = 0x8;
// Used for a guard killed in play and for one placed dead, so both look alike.
constexpr int SKIN_DEAD = 2;

constexpr char SOUND_SIGHT[] = "ulk1monster/sa/sight.wav";
constexpr char SOUND_PAIN[] = "ulk1monster/sa/pain.wav";
constexpr char SOUND_DEATH1[] = "ulk1monster/sa/death1.wav";
constexpr char SOUND_DEATH2[] = "ulk1monster/sa/death2.wav";
constexpr char SOUND_DEATH3[] = "ulk1monster/sa/death3.wav";
constexpr const char* DEATH_CRIES[] = {SOUND_DEATH1, SOUND_DEATH2, SOUND_DEATH3};

constexpr auto sa_frames_stand = Frames<45, 64>(ai_stand);
constexpr mmove_t sa_move_stand = Move(sa_frames_stand);

void sa_stand(edict_t* self) {
    Animate(self, saved<sa_move_stand>);
}

constexpr auto sa_frames_walk = Frames<22, 33>(ai_walk, {2, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 2});
constexpr mmove_t sa_move_walk = Move(sa_frames_walk);

void sa_walk(edict_t* self) {
    Animate(self, saved<sa_move_walk>);
}

// sa_run and its move refer to each other, so the function must be declared first.
think_fn sa_run;

constexpr auto sa_frames_run = Frames<34, 44>(ai_run, {8, 8, 7, 7, 5, 7, 8, 8, 8, 8, 8});
constexpr mmove_t sa_move_run = Move(sa_frames_run, sa_run);

void sa_run(edict_t* self) {
    RunOrHold(self, saved<sa_move_run>, saved<sa_move_stand>);
}

void sa_fire(edict_t* self) {
    FirePistol(self, ULK1_SOUND_PISTOL, DamageByRange(self, {20, 12, 6, 4}));
}

// RefirePistol comes one frame after the shot on 7, with frame 9 left before sa_run takes over.
constexpr auto sa_frames_attack = Frames<0, 9>(ai_charge).On(7, sa_fire).On(8, RefirePistol);
constexpr mmove_t sa_move_attack = Move(sa_frames_attack, sa_run);

void sa_attack(edict_t* self) {
    Animate(self, saved<sa_move_attack>);
}

void sa_sight(edict_t* self, edict_t*) {
    ShoutAndOpenFire(self, SOUND_SIGHT, saved<sa_move_attack>);
}

constexpr auto sa_frames_pain1 = Frames<16, 18>(ai_move, {-2, 3, 1});
constexpr mmove_t sa_move_pain1 = Move(sa_frames_pain1, sa_run);

// The two flinches shift him differently: this one jolts him 13 units forward on its last frame,
// while the first nets -2 + 3 + 1 = 2.
constexpr auto sa_frames_pain2 = Frames<19, 21>(ai_move, {0, 0, 13});
constexpr mmove_t sa_move_pain2 = Move(sa_frames_pain2, sa_run);

void sa_pain(edict_t* self, edict_t*, float, int) {
    // If TakeWound returns false, he neither flinches nor cries, and the move he is in goes on.
    if (TakeWound(self, SHORT_PAIN)) {
        AnimateEither(self, frandom() < 0.5f, saved<sa_move_pain1>, saved<sa_move_pain2>);
        PlaySound(self, SNDCHAN_VOICE, SOUND_PAIN);
    }
}

void dropammoclip(edict_t* self) {
    DropClip(self, ITEM_ULK1_BULLETS_S);
}

void sa_dead(edict_t* self) {
    // The body is 16 units high and shares the living box's bottom of -32.
    BecomeThinkingCorpse(self, {{-16, -16, -32}, {16, 16, -16}});
}

// The clip falls on frame 11, the second of six; the steps add up to 35 units backwards.
constexpr auto sa_frames_death = Frames<10, 15>(ai_move, {0, -10, -10, -10, -5, 0}).On(11, dropammoclip);
constexpr mmove_t sa_move_death = Move(sa_frames_death, sa_dead);

void sa_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // A true result leads to the dead skin, a cry and the death move; on false this function does
    // nothing more.
    if (BeginDeath(self, damage, ULK1_BONE_GIBS)) {
        self->s.skinnum = SKIN_DEAD;
        React(self, {RandomOf(DEATH_CRIES), saved<sa_move_death>});
    }
}

constexpr monster_kind_t GUARD = {
    .spawn = SP_monster_ulk1_sa,
    .model = "models/monsters/ulk1/sa/tris.md2",
    .sounds = {SOUND_SIGHT, SOUND_PAIN, SOUND_DEATH1, SOUND_DEATH2, SOUND_DEATH3, ULK1_SOUND_PISTOL},
    .box = {{-16, -16, -32}, {16, 16, 24}},
    .health = 35,
    .gib_health = -55,
    .mass = 100,
    .stand = saved<sa_stand>,
    .walk = saved<sa_walk>,
    .run = saved<sa_run>,
    .sight = saved<sa_sight>,
    .attack = saved<sa_attack>,
    .pain = saved<sa_pain>,
    .die = saved<sa_die>,
};

}  // namespace

void SP_monster_ulk1_sa(edict_t* self) {
    // The flag is tested after a successful spawn, so a failed one isn't turned into a corpse.
    if (SpawnMonster(self, GUARD) && (self->spawnflags & GUARDSPAWN_CORPSE)) {
        self->s.skinnum = SKIN_DEAD;
        StartAsCorpse(self, sa_move_death, CORPSE_BOX);
    }
}
