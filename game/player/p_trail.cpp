#include "player/p_trail.h"

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/g_ai.h"

namespace {

constexpr int TRAIL_LENGTH = 8;
constexpr char MARKER_CLASS[] = "player_trail";

edict_t* trail[TRAIL_LENGTH];
int trail_head;  // the oldest marker, which is the next to be moved
bool trail_active;

int Next(int index) {
    return (index + 1) % TRAIL_LENGTH;
}

int Previous(int index) {
    return (index + TRAIL_LENGTH - 1) % TRAIL_LENGTH;
}

// The oldest marker that the monster has not been to, or the oldest of all.
int FirstUnvisited(const edict_t* monster) {
    int index = trail_head;
    for (int i = 0; i < TRAIL_LENGTH && trail[index]->timestamp <= monster->monsterinfo.trail_time; i++) {
        index = Next(index);
    }
    return index;
}

}  // namespace

void PlayerTrail_Init() {
    trail_head = 0;
    trail_active = !IsDeathmatch();
    if (!trail_active) {
        return;
    }
    for (edict_t*& marker : trail) {
        marker = G_Spawn();
        marker->classname = MARKER_CLASS;
    }
}

void PlayerTrail_Restore() {
    // They were spawned in the order of their slots.
    int count = 0;
    for (edict_t* marker : EntitiesOfClass(MARKER_CLASS)) {
        if (count < TRAIL_LENGTH) {
            trail[count++] = marker;
        }
    }
    trail_active = count == TRAIL_LENGTH;

    // Round the ring, time runs backwards in one place only.
    trail_head = 0;
    for (int index = 1; index < count; index++) {
        if (trail[index]->timestamp < trail[index - 1]->timestamp) {
            trail_head = index;
        }
    }
}

void PlayerTrail_Add(const vec3_t& spot) {
    if (!trail_active) {
        return;
    }
    edict_t* marker = trail[trail_head];
    marker->s.origin = spot;
    marker->s.angles[YAW] = vectoyaw(spot - PlayerTrail_LastSpot()->s.origin);
    marker->timestamp = level.time;
    trail_head = Next(trail_head);
}

edict_t* PlayerTrail_LastSpot() {
    return trail_active ? trail[Previous(trail_head)] : nullptr;
}

edict_t* PlayerTrail_PickFirst(edict_t* monster) {
    if (!trail_active) {
        return nullptr;
    }
    const int index = FirstUnvisited(monster);
    edict_t* earlier = trail[Previous(index)];
    return !visible(monster, trail[index]) && visible(monster, earlier) ? earlier : trail[index];
}

edict_t* PlayerTrail_PickNext(edict_t* monster) {
    return trail_active ? trail[FirstUnvisited(monster)] : nullptr;
}
