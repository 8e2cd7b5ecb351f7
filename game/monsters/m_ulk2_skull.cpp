// The skull flies at its enemy trailing smoke, bites, and blows up when it is killed.
#include "monsters/m_ulk2_skull.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_PAIN[] = "ulk2monster/skull/pain.wav";
constexpr char SOUND_ATTACK[] = "ulk2monster/skull/attack.wav";

constexpr auto ulk2_skull_frames_stand = Frames<0, 5>(ai_stand);
constexpr mmove_t ulk2_skull_move_stand = Move(ulk2_skull_frames_stand);

void ulk2_skull_stand(edict_t* self) {
    Animate(self, saved<ulk2_skull_move_stand>);
}

// Standing, walking and running all play frames 0 to 5. They differ in the AI function that drives
// them, and walking and running even share the step of 5.
constexpr auto ulk2_skull_frames_walk = Frames<0, 5>(ai_walk, 5);
constexpr mmove_t ulk2_skull_move_walk = Move(ulk2_skull_frames_walk);

void ulk2_skull_walk(edict_t* self) {
    Animate(self, saved<ulk2_skull_move_walk>);
}

constexpr auto ulk2_skull_frames_run = Frames<0, 5>(ai_run, 5);
constexpr mmove_t ulk2_skull_move_run = Move(ulk2_skull_frames_run);

void ulk2_skull_run(edict_t* self) {
    RunOrHold(self, saved<ulk2_skull_move_run>, saved<ulk2_skull_move_walk>);
}

void ulk2_skull_bite(edict_t* self) {
    Nip(self, SOUND_ATTACK);
}

// Each frame asks for 15 units forward, 75 over the whole move, so the skull keeps flying at the
// enemy while it bites in frame 13.
constexpr auto ulk2_skull_frames_attack = Frames<10, 14>(ai_charge, 15).On(13, ulk2_skull_bite);
constexpr mmove_t ulk2_skull_move_attack = Move(ulk2_skull_frames_attack, ulk2_skull_run);

void ulk2_skull_attack(edict_t* self) {
    MeleeIfInReach(self, saved<ulk2_skull_move_attack>);
}

// The charge goes on until the enemy is in reach.
constexpr auto ulk2_skull_frames_charge = Frames<10, 11>(ai_run, 20);
// The end function tests the reach after every two frames, or 40 units. If the enemy is too far
// away the move stays current and its two frames repeat; otherwise the bite replaces it.
constexpr mmove_t ulk2_skull_move_charge = Move(ulk2_skull_frames_charge, ulk2_skull_attack);

void ulk2_skull_charge(edict_t* self) {
    // The sound goes with the start of a charge. Repeats pass through ulk2_skull_attack instead,
    // so they don't play it again.
    React(self, {SOUND_ATTACK, saved<ulk2_skull_move_charge>});
}

constexpr auto ulk2_skull_frames_pain = Frames<6, 9>(ai_move);
constexpr mmove_t ulk2_skull_move_pain = Move(ulk2_skull_frames_pain, ulk2_skull_run);

void ulk2_skull_pain(edict_t* self, edict_t*, float, int) {
    WinceUnlessHardest(self, {SOUND_PAIN, saved<ulk2_skull_move_pain>});
}

void ulk2_skull_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    // The damage isn't looked at: every death is an explosion, with no death move and no corpse.
    // That is why the table has no gib_health.
    ExplodeMonster(self);
}

// The attack hook is the charge and the melee hook is the bite. Starting through flymonster_start
// makes it a flier, not a walker.
constexpr monster_kind_t SKULL = {
    .spawn = SP_monster_ulk2_skull,
    .model = "models/monsters/ulk2/skull/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_ATTACK},
    .box = HUMAN_BOX,
    .health = 70,
    .mass = 50,
    .start = flymonster_start,
    .stand = saved<ulk2_skull_stand>,
    .walk = saved<ulk2_skull_walk>,
    .run = saved<ulk2_skull_run>,
    .attack = saved<ulk2_skull_charge>,
    .melee = saved<ulk2_skull_attack>,
    .pain = saved<ulk2_skull_pain>,
    .die = saved<ulk2_skull_die>,
};

}  // namespace

void SP_monster_ulk2_skull(edict_t* self) {
    // The trail is added only after a successful spawn; on failure the entity isn't touched again.
    // The bit is or-ed in, so effects set while spawning survive.
    if (SpawnMonster(self, SKULL)) {
        self->s.effects |= EFFECT_ROCKET_TRAIL;
    }
}
