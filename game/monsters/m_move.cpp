/*
 * Moves monsters by trial steps and turns them toward their ideal yaw. M_MoveToGoal and
 * M_MoveToSpot go through Chase, which tries the present heading and, when that is blocked or at
 * random, lets SV_NewChaseDir search for another; M_walkmove makes one step with no search.
 * SV_movestep hands each trial to FloatStep or WalkStep, which leave the origin changed only on
 * success. Linking is left to their callers, through Relink. That fires triggers, so the mover
 * must be checked again before more is done with it.
 */
#include "monsters/m_move.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"

// Throughout, `spot` is where the monster is heading when that is not its goal entity, and null otherwise.

namespace {

constexpr float STEP_HEIGHT = 18;
// Headings here run from 0 up to 360, so -1 can't be mistaken for one.
constexpr float NO_DIRECTION = -1;

bool IsAfloat(const edict_t* ent) {
    return ent->flags & (ENTFLAG_FLIES | ENTFLAG_SWIMS);
}

// A walker in mid-air has no footing to step from and must land first.
bool CanStep(const edict_t* ent) {
    return ent->groundentity || IsAfloat(ent);
}

vec3_t StepAlong(float yaw, float dist) {
    return {std::cos(Radians(yaw)) * dist, std::sin(Radians(yaw)) * dist, 0};
}

bool HasWetFeetAt(const edict_t* ent, const vec3_t& origin) {
    // Samples one unit above the bottom of the box.
    return IsInLiquid(origin + vec3_t{0, 0, ent->mins.z + 1});
}

void Relink(edict_t* ent) {
    // Linking refreshes the bounds that the trigger test relies on, so it must come first.
    gi.linkentity(ent);
    G_TouchTriggers(ent);
}

// Hovers a little above a player, and at the height of any other goal.
float ClimbTowardGoal(edict_t* ent, const vec3_t* spot) {
    constexpr float CLIMB = 8;
    // FloatStep asks for a climb only when there is an enemy, so the goal is not null after this.
    if (!ent->goalentity) {
        ent->goalentity = ent->enemy;
    }
    // Positive when the monster is the higher of the two. With a spot or a goal that is no player,
    // 20 above gives -8 and 3 above gives -3.
    const float above = ent->s.origin.z - (spot ? *spot : ent->goalentity->s.origin).z;
    if (spot || !ent->goalentity->client) {
        return std::clamp(-above, -CLIMB, CLIMB);
    }
    if (above > 40) {
        return -CLIMB;
    }
    // Over a player, it sinks when more than 40 above, holds from 30 to 40 and rises below 30. A
    // swimmer at the surface doesn't rise, or it would leave the water.
    const bool at_surface = (ent->flags & ENTFLAG_SWIMS) && ent->waterlevel < 2;
    return above < 30 && !at_surface ? CLIMB : 0;
}

bool LeavesItsElement(const edict_t* ent, const vec3_t& destination) {
    if ((ent->flags & ENTFLAG_FLIES) && ent->waterlevel == 0 && HasWetFeetAt(ent, destination)) {
        return true;
    }
    return (ent->flags & ENTFLAG_SWIMS) && ent->waterlevel < 2 && !HasWetFeetAt(ent, destination);
}

// With an enemy the move is tried with a climb first, and then level.
bool FloatStep(edict_t* ent, const vec3_t& move, const vec3_t* spot) {
    for (bool climbing = ent->enemy;; climbing = false) {
        const vec3_t climb = {0, 0, climbing ? ClimbTowardGoal(ent, spot) : 0};
        const trace_t trace = TraceEntity(ent, ent->s.origin, ent->s.origin + move + climb, TRACEMASK_MONSTER);
        // Ends the whole attempt, so the level move is not tried after a climb that fails here.
        if (LeavesItsElement(ent, trace.endpos)) {
            return false;
        }
        if (trace.fraction == 1) {
            ent->s.origin = trace.endpos;
            return true;
        }
        if (!climbing) {
            return false;
        }
    }
}

bool WalkStep(edict_t* ent, const vec3_t& move) {
    const vec3_t old_origin = ent->s.origin;
    const vec3_t ahead = old_origin + move;
    const vec3_t step = {0, 0, (ent->monsterinfo.aiflags & AIFLAG_NO_STEP) ? 1 : STEP_HEIGHT};

    // Drops the box from a step above the target to a step below it, which finds stairs and slopes
    // up to 18 units either way in one trace.
    trace_t trace = TraceEntity(ent, ahead + step, ahead - step, TRACEMASK_MONSTER);
    // The raised start may be stuck under a low ceiling while the target itself is free, so the
    // drop is tried again from level height.
    if (trace.startsolid && !trace.allsolid) {
        trace = TraceEntity(ent, ahead, ahead - step, TRACEMASK_MONSTER);
    }
    if (trace.allsolid || trace.startsolid || (ent->waterlevel == 0 && HasWetFeetAt(ent, trace.endpos))) {
        return false;
    }

    // Only a monster whose floor was pulled away may go over an edge.
    const bool may_fall = ent->flags & ENTFLAG_PARTIAL_GROUND;
    // Nothing was hit, so there is no floor within a step below.
    if (trace.fraction == 1) {
        if (may_fall) {
            ent->s.origin = ahead;
            ent->groundentity = nullptr;
        }
        return may_fall;
    }

    ent->s.origin = trace.endpos;
    // M_CheckBottom reads the entity's origin, so the new one is stored first and taken back if
    // the footing is poor.
    if (!M_CheckBottom(ent)) {
        if (!may_fall) {
            ent->s.origin = old_origin;
        }
        return may_fall;
    }
    ent->flags &= ~ENTFLAG_PARTIAL_GROUND;
    SetGround(ent, trace.ent);
    return true;
}

// The caller links.
bool SV_movestep(edict_t* ent, const vec3_t& move, const vec3_t* spot) {
    return IsAfloat(ent) ? FloatStep(ent, move, spot) : WalkStep(ent, move);
}

// True when the way is free; the step is taken only once the monster has turned far enough.
bool SV_StepDirection(edict_t* ent, float yaw, float dist, const vec3_t* spot) {
    ent->ideal_yaw = yaw;
    M_ChangeYaw(ent);

    const vec3_t old_origin = ent->s.origin;
    const bool is_free = SV_movestep(ent, StepAlong(yaw, dist), spot);
    // While the monster is more than 45 degrees off, the step is undone but still reported as
    // free, so Chase lets it go on turning instead of seeking another way.
    if (!FacingIdeal(ent)) {
        ent->s.origin = old_origin;
    }
    Relink(ent);
    return is_free;
}

void SV_FixCheckBottom(edict_t* ent) {
    ent->flags |= ENTFLAG_PARTIAL_GROUND;
}

float DirectionAlongAxis(float delta, float positive, float negative) {
    constexpr float CLOSE = 10;
    return delta > CLOSE ? positive : delta < -CLOSE ? negative : NO_DIRECTION;
}

void SV_NewChaseDir(edict_t* actor, const vec3_t* spot, float dist) {
    if (!spot && !actor->goalentity) {
        return;
    }

    // Rounds down to a multiple of 45: an ideal yaw of 100 gives 90, and its reverse is 270.
    const float old_direction = anglemod(std::trunc(actor->ideal_yaw / 45) * 45);
    const float reverse = anglemod(old_direction - 180);

    // A trigger that does away with the monster ends the search too.
    const auto steps = [&](float yaw) { return SV_StepDirection(actor, yaw, dist, spot) || !IsMonster(actor); };
    const auto steps_onward = [&](float yaw) { return yaw != NO_DIRECTION && yaw != reverse && steps(yaw); };

    const vec3_t delta = (spot ? *spot : actor->goalentity->s.origin) - actor->s.origin;
    float first = DirectionAlongAxis(delta.x, 0, 180);
    float second = DirectionAlongAxis(delta.y, 90, 270);
    if (first != NO_DIRECTION && second != NO_DIRECTION) {
        // A goal at x +50 and y -30 gives 0 and 270, so the diagonal is 315.
        const float diagonal = first == 0 ? (second == 90 ? 45 : 315) : (second == 90 ? 135 : 225);
        if (steps_onward(diagonal)) {
            return;
        }
    }

    // The y axis goes first whenever it is the longer way, and otherwise half the time.
    if (RandomBelow(2) || Truncate(std::abs(delta.y)) > Truncate(std::abs(delta.x))) {
        std::swap(first, second);
    }
    if (steps_onward(first) || steps_onward(second) || steps(old_direction)) {
        return;
    }

    const bool anticlockwise = RandomBelow(2);
    // Goes round all eight headings in a random sense. The reverse is skipped here and tried last,
    // so that the monster doesn't pace to and fro.
    for (int eighth = 0; eighth < 8; eighth++) {
        if (steps_onward(45 * float(anticlockwise ? eighth : 7 - eighth))) {
            return;
        }
    }
    if (steps(reverse)) {
        return;
    }

    // Each trial overwrote the ideal yaw, so the old heading is put back. A monster stuck with
    // poor footing is then marked, which lets WalkStep take it over the edge next time.
    actor->ideal_yaw = old_direction;
    if (!M_CheckBottom(actor)) {
        SV_FixCheckBottom(actor);
    }
}

bool SV_CloseEnough(const edict_t* ent, const edict_t* goal, float dist) {
    for (int axis = 0; axis < 3; axis++) {
        // The boxes must come within the distance on all three axes; one wider gap is enough to
        // fail.
        if (goal->absmin[axis] > ent->absmax[axis] + dist || goal->absmax[axis] < ent->absmin[axis] - dist) {
            return false;
        }
    }
    return true;
}

void Chase(edict_t* ent, const vec3_t* spot, float dist) {
    if (!CanStep(ent) || (ent->enemy && SV_CloseEnough(ent, ent->enemy, dist))) {
        return;
    }
    // One time in four the direct step is skipped for a new search. IsMonster is tested after the
    // step because a trigger may have done away with the mover.
    if ((RandomBelow(4) == 1 || !SV_StepDirection(ent, ent->ideal_yaw, dist, spot)) && IsMonster(ent)) {
        SV_NewChaseDir(ent, spot, dist);
    }
}

}  // namespace

bool M_CheckBottom(const edict_t* ent) {
    const vec3_t low = ent->s.origin + ent->mins;
    const vec3_t high = ent->s.origin + ent->maxs;
    const std::array<vec3_t, 4> corners = {
        {{low.x, low.y, low.z}, {low.x, high.y, low.z}, {high.x, low.y, low.z}, {high.x, high.y, low.z}}};

    const auto on_solid = [](const vec3_t& corner) {
        return gi.pointcontents(corner - vec3_t{0, 0, 1}) == CONTBIT_SOLID;
    };
    // The cheap test: solid ground one unit under every corner settles it without a trace.
    if (std::all_of(corners.begin(), corners.end(), on_solid)) {
        return true;
    }

    const auto probe = [&](const vec3_t& from) {
        return TraceLine(from, from - vec3_t{0, 0, 2 * STEP_HEIGHT}, ent, TRACEMASK_MONSTER);
    };
    // The first and last corners are opposite, so their mean is the middle of the base.
    const trace_t middle = probe((corners.front() + corners.back()) * 0.5f);
    const auto supported = [&](const vec3_t& corner) {
        const trace_t trace = probe(corner);
        // A corner may lie at most 18 below the middle. With the middle 4 down, a corner 20 down
        // passes and one 23 down fails.
        return trace.fraction < 1 && middle.endpos.z - trace.endpos.z <= STEP_HEIGHT;
    };
    return middle.fraction < 1 && std::all_of(corners.begin(), corners.end(), supported);
}

void M_ChangeYaw(edict_t* ent) {
    const float current = anglemod(ent->s.angles[YAW]);
    float turn = ent->ideal_yaw - current;
    if (turn == 0) {
        return;
    }
    // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes +20.
    if (turn >= 180) {
        turn -= 360;
    } else if (turn <= -180) {
        turn += 360;
    }
    turn = turn > 0 ? std::min(turn, ent->yaw_speed) : std::max(turn, -ent->yaw_speed);
    ent->s.angles[YAW] = anglemod(current + turn);
}

bool FacingIdeal(const edict_t* self) {
    // Within 45 degrees on either side. Being 10 degrees short comes out as 350, hence the second
    // test.
    const float delta = anglemod(self->s.angles[YAW] - self->ideal_yaw);
    return delta <= 45 || delta >= 315;
}

bool M_walkmove(edict_t* ent, float yaw, float dist) {
    if (!CanStep(ent) || !SV_movestep(ent, StepAlong(yaw, dist), nullptr)) {
        return false;
    }
    Relink(ent);
    return true;
}

void M_MoveToGoal(edict_t* ent, float dist) {
    Chase(ent, nullptr, dist);
}

void M_MoveToSpot(edict_t* ent, vec3_t spot, float dist) {
    Chase(ent, &spot, dist);
}
