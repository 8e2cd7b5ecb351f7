/*
 * Steers a monster toward an enemy that it cannot see, one spot at a time. `last_sighting` holds
 * the present spot; arrival sets AIFLAG_CHASE_NEXT_SPOT, and the next call then picks the goal
 * that a detour put off or a marker of the player's trail. A newly picked spot is probed once for
 * obstacles, and may be put off in `saved_goal` in favor of a nearer one.
 */
#include "monsters/g_pursuit.h"

#include "core/g_trace.h"
#include "core/q_math.h"
#include "monsters/g_ai.h"
#include "monsters/m_move.h"
#include "player/p_trail.h"

namespace {

constexpr float SEARCH_PATIENCE = 20;
constexpr float SIDESTEP = 16;

// Clears the flag and tells whether it was set.
bool Consume(aiflags_t& aiflags, aiflags_t flag) {
    const bool was_set = aiflags & flag;
    aiflags &= ~flag;
    return was_set;
}

// True when `last_sighting` has become a spot that the monster has not yet planned a way to.
bool PickSpot(edict_t* self) {
    monsterinfo_t& info = self->monsterinfo;
    if (!(info.aiflags & AIFLAG_LOST_SIGHT)) {
        // The place of the last sighting comes first, and flags left from an earlier chase must
        // not skip it.
        info.aiflags |= AIFLAG_LOST_SIGHT | AIFLAG_TRAIL_PICK_FIRST;
        info.aiflags &= ~(AIFLAG_CHASE_NEXT_SPOT | AIFLAG_CHASE_DETOUR);
        return true;
    }
    if (!Consume(info.aiflags, AIFLAG_CHASE_NEXT_SPOT)) {
        return false;
    }

    info.search_time = level.time + SEARCH_EXTENSION;
    // A detour leads back to the spot it put off. The first pick from the trail stays due
    // meanwhile, as its flag is not consumed here.
    if (Consume(info.aiflags, AIFLAG_CHASE_DETOUR)) {
        info.last_sighting = info.saved_goal;
        return true;
    }

    const edict_t* marker =
        Consume(info.aiflags, AIFLAG_TRAIL_PICK_FIRST) ? PlayerTrail_PickFirst(self) : PlayerTrail_PickNext(self);
    if (!marker) {
        return false;
    }
    info.last_sighting = marker->s.origin;
    info.trail_time = marker->timestamp;
    self->ideal_yaw = self->s.angles[YAW] = marker->s.angles[YAW];
    return true;
}

// When the straight way to the spot is blocked, makes a detour on the side that gets farther.
void CorrectCourse(edict_t* self) {
    monsterinfo_t& info = self->monsterinfo;
    const vec3_t origin = self->s.origin;
    const auto free_share = [&](const vec3_t& to) { return TraceEntity(self, origin, to, TRACEMASK_PLAYER).fraction; };

    const float straight = free_share(info.last_sighting);
    if (straight == 1) {
        return;
    }

    FaceAtOnce(self, info.last_sighting);
    const axes_t axes = AngleVectors(self->s.angles);
    const auto beside = [&](float ahead, float side) {
        return G_ProjectSource(origin, {ahead, side, 0}, axes.forward, axes.right);
    };

    // The probes end halfway between the obstacle and the spot.
    const float probe_share = (straight + 1) / 2;
    // With the spot 200 away and the way blocked at 0.5, the share is 0.75 and the probes reach
    // 150 ahead. A side must then be free for 0.5 / 0.75, or two thirds, to get as far as the 100
    // units straight ahead.
    const float probe = Distance(origin, info.last_sighting) * probe_share;
    const float left = free_share(beside(probe, -SIDESTEP));
    const float right = free_share(beside(probe, SIDESTEP));
    const float best = left > right ? left : right;
    if (left == right || best < straight / probe_share) {
        return;
    }

    info.saved_goal = info.last_sighting;
    info.aiflags |= AIFLAG_CHASE_DETOUR;
    // A blocked probe is followed only halfway: free for 0.8 of 150, it gives a spot 60 ahead and
    // 16 aside.
    info.last_sighting = beside(best < 1 ? probe * best * 0.5f : probe, left > right ? -SIDESTEP : SIDESTEP);
    FaceAtOnce(self, info.last_sighting);
}

}  // namespace

void PursueUnseenEnemy(edict_t* self, float dist) {
    monsterinfo_t& info = self->monsterinfo;
    // With `search_time` at 105, the search lapses once the clock passes 125; zero means that no
    // limit is running.
    if (info.search_time != 0 && level.time > info.search_time + SEARCH_PATIENCE) {
        info.search_time = 0;
        M_MoveToGoal(self, dist);
        return;
    }

    const bool is_new = PickSpot(self);
    const float remaining = Distance(self->s.origin, info.last_sighting);
    if (remaining <= dist) {
        info.aiflags |= AIFLAG_CHASE_NEXT_SPOT;
        // Shortened so that the step does not overshoot the spot.
        dist = remaining;
    }
    if (is_new) {
        CorrectCourse(self);
    }
    M_MoveToSpot(self, info.last_sighting, dist);
}
