// The skull spawner has no weapon but the skulls that it launches.
#include "monsters/m_ulk2_skullspawner.h"

#include "core/g_trace.h"
#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_SIGHT[] = "ulk2monster/skullspawner/sight.wav";
constexpr char SOUND_PAIN[] = "ulk2monster/skullspawner/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/skullspawner/death.wav";

// Serves both to launch skulls and to count them. If the two names differed, launched skulls would
// escape the limit.
constexpr char SKULL_CLASSNAME[] = "monster_ulk2_skull";
// Counts skulls across the whole level, whoever launched or placed them. With 12 about, a 13th may
// still go out; with 13, none does.
constexpr int MAX_SKULLS = 13;

constexpr auto ulk2_skullspawner_frames_stand = Frames<0, 9>(ai_stand);
constexpr mmove_t ulk2_skullspawner_move_stand = Move(ulk2_skullspawner_frames_stand);

void ulk2_skullspawner_stand(edict_t* self) {
    Animate(self, saved<ulk2_skullspawner_move_stand>);
}

constexpr auto ulk2_skullspawner_frames_walk = Frames<10, 14>(ai_walk, 5);
constexpr mmove_t ulk2_skullspawner_move_walk = Move(ulk2_skullspawner_frames_walk);

void ulk2_skullspawner_walk(edict_t* self) {
    Animate(self, saved<ulk2_skullspawner_move_walk>);
}

constexpr auto ulk2_skullspawner_frames_run = Frames<10, 14>(ai_run, 10);
constexpr mmove_t ulk2_skullspawner_move_run = Move(ulk2_skullspawner_frames_run);

void ulk2_skullspawner_run(edict_t* self) {
    RunOrHold(self, saved<ulk2_skullspawner_move_run>, saved<ulk2_skullspawner_move_walk>);
}

void ulk2_skullspawner_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

// An entity crowds the point only if it is too near on all three axes, so one clear axis is
// enough. Only maxs is used, on both sides of the origin.
bool Crowds(const edict_t* ent, const vec3_t& point) {
    constexpr float CLEARANCE = 18;
    for (int axis = 0; axis < 3; axis++) {
        // The fraction is dropped before comparing. With maxs of 16 the limit is 34: a distance of
        // 34.9 counts as 34 and is clear, while 33.9 counts as 33 and is too near.
        if (std::trunc(std::abs(ent->s.origin[axis] - point[axis])) >= ent->maxs[axis] + CLEARANCE) {
            return false;
        }
    }
    return true;
}

// True when there is room for one more skull, at the point and in the level.
bool CheckSkullSpawn(const vec3_t& point) {
    int skulls = 0;
    for (const edict_t* ent : EntitiesInUse()) {
        // Entities that aren't solid boxes neither block the point nor count as skulls.
        if (ent->solid != SOLID_BBOX) {
            continue;
        }
        if (Crowds(ent, point)) {
            return false;
        }
        // The test adds 1 for a skull and 0 for anything else.
        skulls += HasClassname(ent, SKULL_CLASSNAME);
    }
    return skulls < MAX_SKULLS;
}

void ulk2_skullspawner_spawn_skull(edict_t* self) {
    const vec3_t point = ProjectFrom(self, {92, 0, 16});
    // CheckSkullSpawn looks only at boxes, so the trace is needed to find a wall between the
    // spawner and the point. Without it a skull could appear on the far side.
    if (!CheckSkullSpawn(point) || TraceLine(self->s.origin, point, self, TRACEMASK_SHOT).fraction < 1) {
        return;
    }

    edict_t* skull = G_Spawn();
    skull->classname = SKULL_CLASSNAME;
    skull->s.origin = point;
    skull->s.angles = self->s.angles;
    // The skull leaves along the line from the spawner's origin, which includes the rise of 16.
    // For a level spawner facing along x, (92, 0, 16) becomes about (0.985, 0, 0.171), and the
    // velocity about (197, 0, 34).
    skull->movedir = Normalized(point - self->s.origin);
    skull->velocity = skull->movedir * 200;
    // Comes last, so that the class name, place and motion are already set when the skull is
    // spawned.
    SpawnMonsterNow(skull, self);
}

constexpr auto ulk2_skullspawner_frames_attack = Frames<19, 27>(ai_charge).On(23, ulk2_skullspawner_spawn_skull);
constexpr mmove_t ulk2_skullspawner_move_attack = Move(ulk2_skullspawner_frames_attack, ulk2_skullspawner_run);

void ulk2_skullspawner_attack(edict_t* self) {
    // The move starts without checking for room. That happens in frame 23, so an attack can run
    // its course without launching anything.
    Animate(self, saved<ulk2_skullspawner_move_attack>);
}

constexpr auto ulk2_skullspawner_frames_pain = Frames<15, 18>(ai_move, {-2, -2, -1, 0});
constexpr mmove_t ulk2_skullspawner_move_pain = Move(ulk2_skullspawner_frames_pain, ulk2_skullspawner_run);

void ulk2_skullspawner_pain(edict_t* self, edict_t*, float, int) {
    WinceUnlessHardest(self, {SOUND_PAIN, saved<ulk2_skullspawner_move_pain>});
}

void ulk2_skullspawner_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    // The sound is started first, while self is still the monster, because ExplodeMonster ends it.
    PlaySound(self, SNDCHAN_VOICE, SOUND_DEATH);
    ExplodeMonster(self);
}

// There is no melee entry, so an enemy at close range faces the same launch as one far off.
constexpr monster_kind_t SKULL_SPAWNER = {
    .spawn = SP_monster_ulk2_skullspawner,
    .model = "models/monsters/ulk2/skullspawner/tris.md2",
    .sounds = {SOUND_SIGHT, SOUND_PAIN, SOUND_DEATH},
    .box = {{-64, -64, -24}, {64, 64, 64}},
    .health = 400,
    .gib_health = -70,
    .mass = 50,
    .start = flymonster_start,
    .stand = saved<ulk2_skullspawner_stand>,
    .walk = saved<ulk2_skullspawner_walk>,
    .run = saved<ulk2_skullspawner_run>,
    .sight = saved<ulk2_skullspawner_sight>,
    .attack = saved<ulk2_skullspawner_attack>,
    .pain = saved<ulk2_skullspawner_pain>,
    .die = saved<ulk2_skullspawner_die>,
};

}  // namespace

void SP_monster_ulk2_skullspawner(edict_t* self) {
    SpawnMonster(self, SKULL_SPAWNER);
}
