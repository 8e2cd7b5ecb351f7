// The pinky runs its enemy down and bites. Some can hardly be seen.
#include "monsters/m_ulk2_pinky.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_DEATH[] = "ulk2monster/pinky/death.wav";
constexpr char SOUND_ATTACK[] = "ulk2monster/pinky/attack.wav";
constexpr char SOUND_PAIN[] = "ulk2monster/pinky/pain.wav";
constexpr char SOUND_IDLE[] = "ulk2monster/pinky/idle.wav";
constexpr char SOUND_SIGHT[] = "ulk2monster/pinky/sight.wav";

void pinky_idle_sound(edict_t* self) {
    Mutter(self, SOUND_IDLE, 0.2f);
}

constexpr auto pinky_frames_stand = Frames<0, 20>(ai_stand).On(0, pinky_idle_sound);
constexpr mmove_t pinky_move_stand = Move(pinky_frames_stand);

void pinky_stand(edict_t* self) {
    // The translucent look is applied here, whenever this stand function is called. Repeating it
    // does no harm, because it writes the same two values each time.
    if (self->spawnflags & PINKYSPAWN_SEE_THROUGH) {
        self->s.skinnum = 1;
        // This is a plain assignment, so it replaces the whole effects field rather than adding
        // one bit.
        self->s.effects = EFFECT_TRANSLUCENT;
    }
    Animate(self, saved<pinky_move_stand>);
}

constexpr auto pinky_frames_walk = Frames<21, 25>(ai_walk, 5);
constexpr mmove_t pinky_move_walk = Move(pinky_frames_walk);

void pinky_walk(edict_t* self) {
    Animate(self, saved<pinky_move_walk>);
}

// Shares frames 21 to 25 with the walk at three times the step, 15 units against 5.
constexpr auto pinky_frames_run = Frames<21, 25>(ai_run, 15);
constexpr mmove_t pinky_move_run = Move(pinky_frames_run);

void pinky_run(edict_t* self) {
    // The stand move is passed directly, so a pinky that holds here doesn't go through
    // pinky_stand.
    RunOrHold(self, saved<pinky_move_run>, saved<pinky_move_stand>);
}

void pinky_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE);
}

void pinky_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void pinky_bite(edict_t* self) {
    Maul(self, 27, SOUND_ATTACK);
}

// The bite comes in frame 30, after two frames of charging, which gives the enemy a moment to step
// back.
constexpr auto pinky_frames_attack = Frames<28, 31>(ai_charge).On(30, pinky_bite);
constexpr mmove_t pinky_move_attack = Move(pinky_frames_attack, pinky_run);

void pinky_attack(edict_t* self) {
    // The attack move is offered only for an enemy in reach, which is why the run has to close the
    // distance first.
    MeleeIfInReach(self, saved<pinky_move_attack>);
}

// The two steps leave the pinky 2 units further back than it was.
constexpr auto pinky_frames_pain = Frames<26, 27>(ai_move, {-3, 1});
constexpr mmove_t pinky_move_pain = Move(pinky_frames_pain, pinky_run);

void pinky_pain(edict_t* self, edict_t*, float, int) {
    Wince(self, {SOUND_PAIN, saved<pinky_move_pain>});
}

void pinky_dead(edict_t* self) {
    // The bottom stays at -30 as in the living box, so the body keeps its height on the floor.
    // Only the top comes down, from 25 to 10, and the sides widen.
    BecomeCorpse(self, {{-24, -24, -30}, {24, 24, 10}});
}

// The four steps belong to frames 32 to 35 and slide the body 9 units back in all. Frames 36 to 41
// are given none.
constexpr auto pinky_frames_death = Frames<32, 41>(ai_move).Steps(32, {-3, -3, -2, -1});
constexpr mmove_t pinky_move_death = Move(pinky_frames_death, pinky_dead);

void pinky_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, ULK2_FLESH_GIBS, {SOUND_DEATH, saved<pinky_move_death>});
}

// There is no attack entry, only melee, so the bite is the pinky's one weapon. From full health it
// takes 150 damage to reach gib_health.
constexpr monster_kind_t PINKY = {
    .spawn = SP_monster_ulk2_pinky,
    .model = "models/monsters/ulk2/pinky/tris.md2",
    .sounds = {SOUND_DEATH, SOUND_ATTACK, SOUND_PAIN, SOUND_IDLE, SOUND_SIGHT},
    .box = {{-20, -20, -30}, {20, 20, 25}},
    .health = 100,
    .gib_health = -50,
    .mass = 120,
    .registered_in_deathmatch = true,
    .stand = saved<pinky_stand>,
    .walk = saved<pinky_walk>,
    .run = saved<pinky_run>,
    .search = saved<pinky_search>,
    .sight = saved<pinky_sight>,
    .melee = saved<pinky_attack>,
    .pain = saved<pinky_pain>,
    .die = saved<pinky_die>,
};

}  // namespace

void SP_monster_ulk2_pinky(edict_t* self) {
    SpawnMonster(self, PINKY);
}
