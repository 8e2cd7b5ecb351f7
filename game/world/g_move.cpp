#include "world/g_move.h"

#include <algorithm>
#include <cmath>

#include "core/g_utils.h"
#include "world/g_mapent.h"

namespace {

constexpr float FRAMES_PER_SECOND = 10;

// The physics moves brushes in eighths of a unit, so it drops anything shorter than this.
constexpr float LEAST_STEP = 1.0f / 16;
constexpr float LEAST_TURN = 0.001f;

// The last frame of a move, whole or not, aims at the very destination and so makes up for all rounding before it.
float FramesBeforeLast(float distance, float speed) {
    return std::ceil(distance * FRAMES_PER_SECOND / speed) - 1;
}

// A brush that is being run can start within this frame. Any other may have had its turn, and waits for the next.
void BeginMove(edict_t* ent, saved_ptr<think_fn> begin) {
    if (level.current_entity == (ent->flags & ENTFLAG_TEAM_SLAVE ? ent->teammaster : ent)) {
        begin(ent);
    } else {
        SetThink(ent, begin, FRAMETIME);
    }
}

void RefuseToMove(edict_t* ent) {
    ReportMistake(ent, "has no speed to move with");
    ent->nextthink = 0;
    ent->s.sound = 0;
}

void Move_Done(edict_t* ent) {
    ent->velocity = vec3_origin;
    ent->moveinfo.endfunc(ent);
}

void Move_Final(edict_t* ent) {
    const vec3_t rest = ent->move_origin - ent->s.origin;
    if (VectorLength(rest) < LEAST_STEP) {
        Move_Done(ent);
        return;
    }
    ent->velocity = rest * FRAMES_PER_SECOND;
    SetThink(ent, saved<Move_Done>, FRAMETIME);
}

void Move_Begin(edict_t* ent) {
    moveinfo_t& move = ent->moveinfo;
    const float frames = FramesBeforeLast(move.remaining_distance - LEAST_STEP, move.speed);
    if (frames < 1) {
        Move_Final(ent);
        return;
    }
    ent->velocity = move.dir * move.speed;
    move.remaining_distance -= frames * move.speed * FRAMETIME;
    SetThink(ent, saved<Move_Final>, frames * FRAMETIME);
}

// The distance covered while the speed goes from 0 to `target`, by `rate` each frame.
float AccelerationDistance(float target, float rate) {
    return target * (target / rate + 1) / 2;
}

void plat_CalcAcceleratedMove(moveinfo_t& move) {
    move.move_speed = move.speed;
    if (move.remaining_distance < move.accel) {
        move.current_speed = move.remaining_distance;
        return;
    }

    const float ramps = AccelerationDistance(move.speed, move.accel) + AccelerationDistance(move.speed, move.decel);
    if (move.remaining_distance < ramps) {
        // Too short for full speed: solve for the peak at which the two ramps meet.
        const float f = (move.accel + move.decel) / (move.accel * move.decel);
        move.move_speed = (std::sqrt(4 + 8 * f * move.remaining_distance) - 2) / (2 * f);
    }
    move.decel_distance = AccelerationDistance(move.move_speed, move.decel);
}

void SlowDown(moveinfo_t& move) {
    if (move.next_speed != 0) {
        move.current_speed = move.next_speed;
        move.next_speed = 0;
    } else if (move.current_speed > move.decel) {
        move.current_speed -= move.decel;
    }
}

// Braking begins within this frame, which runs at `speed_before` up to that point. Returns the frame's mean speed.
float CrossIntoBraking(moveinfo_t& move, float speed_before) {
    const float before = move.remaining_distance - move.decel_distance;
    const float after = move.move_speed * (1 - before / speed_before);
    const float whole = before + after;
    move.next_speed = move.move_speed - move.decel * (after / whole);
    return speed_before * (before / whole) + move.move_speed * (after / whole);
}

// Decides how far the coming frame goes.
void plat_Accelerate(moveinfo_t& move) {
    const auto passes_braking_point = [&] {
        return move.remaining_distance - move.current_speed < move.decel_distance;
    };

    if (move.remaining_distance <= move.decel_distance) {
        if (move.remaining_distance < move.decel_distance) {
            SlowDown(move);
        }
    } else if (move.current_speed == move.move_speed && passes_braking_point()) {
        CrossIntoBraking(move, move.move_speed);
    } else if (move.current_speed < move.speed) {
        const float old_speed = move.current_speed;
        move.current_speed = std::min(old_speed + move.accel, move.speed);
        if (passes_braking_point()) {
            move.current_speed = CrossIntoBraking(move, (old_speed + move.move_speed) / 2);
        }
    }
}

void Think_AccelMove(edict_t* ent) {
    moveinfo_t& move = ent->moveinfo;
    move.remaining_distance -= move.current_speed;
    if (move.current_speed == 0) {
        plat_CalcAcceleratedMove(move);
    }
    plat_Accelerate(move);

    // Hard braking can overshoot to a speed below zero. That ends the move too, and so does one that is not a number.
    const bool goes_on = move.current_speed > 0 && move.current_speed < move.remaining_distance;
    if (!goes_on) {
        Move_Final(ent);
        return;
    }
    ent->velocity = move.dir * (move.current_speed * FRAMES_PER_SECOND);
    SetThink(ent, saved<Think_AccelMove>, FRAMETIME);
}

const vec3_t& GoalAngles(const edict_t* ent) {
    return ent->moveinfo.state == MOVESTATE_UP ? ent->moveinfo.end_angles : ent->moveinfo.start_angles;
}

void AngleMove_Done(edict_t* ent) {
    ent->avelocity = vec3_origin;
    ent->s.angles = GoalAngles(ent);
    ent->moveinfo.endfunc(ent);
}

void AngleMove_Final(edict_t* ent) {
    const vec3_t rest = GoalAngles(ent) - ent->s.angles;
    if (rest == vec3_origin) {
        AngleMove_Done(ent);
        return;
    }
    ent->avelocity = rest * FRAMES_PER_SECOND;
    SetThink(ent, saved<AngleMove_Done>, FRAMETIME);
}

void AngleMove_Begin(edict_t* ent) {
    vec3_t axis = GoalAngles(ent) - ent->s.angles;
    const float frames = FramesBeforeLast(VectorNormalize(axis) - LEAST_TURN, ent->moveinfo.speed);
    if (frames < 1) {
        AngleMove_Final(ent);
        return;
    }
    ent->avelocity = axis * ent->moveinfo.speed;
    SetThink(ent, saved<AngleMove_Final>, frames * FRAMETIME);
}

bool Travels(const edict_t* member) {
    return std::fabs(member->moveinfo.distance) >= LEAST_STEP && member->moveinfo.speed > 0;
}

void ChangeSpeed(moveinfo_t& move, float speed) {
    // The equality that marks a constant speed must survive the rounding.
    const float ratio = speed / move.speed;
    move.accel = move.accel == move.speed ? speed : move.accel * ratio;
    move.decel = move.decel == move.speed ? speed : move.decel * ratio;
    move.speed = speed;
}

}  // namespace

void Move_Calc(edict_t* ent, const vec3_t& dest, arrival_t done) {
    moveinfo_t& move = ent->moveinfo;
    ent->velocity = vec3_origin;
    ent->move_origin = dest;
    move.dir = dest - ent->s.origin;
    move.remaining_distance = VectorNormalize(move.dir);
    move.endfunc = done;

    if (!(move.speed > 0 && move.accel > 0 && move.decel > 0)) {
        RefuseToMove(ent);
    } else if (move.speed == move.accel && move.speed == move.decel) {
        BeginMove(ent, saved<Move_Begin>);
    } else {
        move.current_speed = move.next_speed = move.decel_distance = 0;
        SetThink(ent, saved<Think_AccelMove>, FRAMETIME);
    }
}

void AngleMove_Calc(edict_t* ent, arrival_t done) {
    ent->avelocity = vec3_origin;
    ent->moveinfo.endfunc = done;
    if (ent->moveinfo.speed > 0) {
        BeginMove(ent, saved<AngleMove_Begin>);
    } else {
        RefuseToMove(ent);
    }
}

void Think_CalcMoveSpeed(edict_t* self) {
    if (self->flags & ENTFLAG_TEAM_SLAVE || self->moveinfo.speed <= 0) {
        return;
    }

    float shortest = INFINITY;
    for (const edict_t* member : TeamChain(self)) {
        if (Travels(member)) {
            shortest = std::min(shortest, std::fabs(member->moveinfo.distance));
        }
    }

    const float base_speed = self->moveinfo.speed;
    for (edict_t* member : TeamChain(self)) {
        if (Travels(member)) {
            ChangeSpeed(member->moveinfo, base_speed * (std::fabs(member->moveinfo.distance) / shortest));
        }
    }
}
