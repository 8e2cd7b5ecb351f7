/*
 * Steers a bot by tracing lines and boxes from points laid out around it. One part turns its view
 * a limited amount toward where it wants to go; the others ask whether a step, a crouch, a jump or
 * a plain run would work, and write the answer into the command. Turning away from a wall changes
 * the view angles directly and not the command.
 */
#include "bots/bot_steer.h"

#include <algorithm>

#include "bots/bot_debug.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"

namespace {

constexpr float NEAR_AHEAD = 36;
constexpr float FAR_AHEAD = 200;
constexpr float SHOULDER = 18;

// Points around a bot, by how far they lie ahead of it, to its right and above it.
class surroundings_t {
public:
    // Position and axes are copied here, so points stay put even when the bot's angles are changed
    // afterwards. The turn is in degrees of yaw.
    explicit surroundings_t(const edict_t* bot, float turn = 0)
        : origin_(bot->s.origin), axes_(AngleVectors(bot->s.angles + vec3_t{0, turn, 0})) {}

    vec3_t At(float ahead, float right, float up) const {
        return G_ProjectSource(origin_, {ahead, right, up}, axes_.forward, axes_.right);
    }

private:
    vec3_t origin_;
    axes_t axes_;
};

// Goes the shorter way round, by at most the given amount. From 10 to 250 the move of 240 becomes
// -120, is cut to -100 when that is the limit, and ends at about 270.
float TurnToward(float angle, float ideal, float most) {
    angle = anglemod(angle);
    float move = anglemod(ideal) - angle;
    if (move >= 180) {
        move -= 360;
    } else if (move <= -180) {
        move += 360;
    }
    return anglemod(angle + std::max(-most, std::min(move, most)));
}

trace_t Look(const edict_t* self, const vec3_t& from, const vec3_t& to) {
    return TraceLine(from, to, self, TRACEMASK_OPAQUE);
}

// Looks up as much as 200 from beside the bot, then from the highest point reached to one far
// ahead and 5 lower. With a ceiling 80 above the start, the second look leaves from that height;
// it must meet nothing.
bool IsOpenOverhead(const edict_t* self, const surroundings_t& around) {
    const vec3_t start = around.At(0, SHOULDER, 24);
    const vec3_t top = Look(self, start, start + vec3_t{0, 0, 200}).endpos;
    vec3_t ahead = around.At(FAR_AHEAD, 0, 0);
    ahead.z = top.z - 5;
    return Look(self, top, ahead).fraction == 1;
}

// False when the obstacle is one to wait for or to get over.
bool TurnFromObstacle(edict_t* self, const surroundings_t& around, const edict_t* obstacle) {
    constexpr float EYE_LEVEL = 4;
    constexpr float SHARPEST_TURN = 45;

    // Both looks start at a shoulder and meet in one point ahead, so the one that gets less far
    // tells on which side the wall is nearer. A bot with a movetarget looks just a short way.
    const vec3_t focus = around.At(self->movetarget ? NEAR_AHEAD : FAR_AHEAD, 0, EYE_LEVEL);
    const float right = Look(self, around.At(0, SHOULDER, EYE_LEVEL), focus).fraction;
    const float left = Look(self, around.At(0, -SHOULDER, EYE_LEVEL), focus).fraction;
    if ((right == 1 && left == 1 && obstacle && HasClassname(obstacle, "func_door")) || IsOpenOverhead(self, around)) {
        return false;
    }
    // A positive change turns left. With right at 0.4 and left at 0.9 the bot turns 0.6 * 45 = 27
    // degrees to the left; with the two swapped, as much to the right.
    self->s.angles[YAW] += (left > right ? 1 - right : left - 1) * SHARPEST_TURN;
    return true;
}

}  // namespace

void BotMove_ChangeBotAngle(edict_t* self) {
    VectorNormalize(self->move_vector);
    const vec3_t ideal = vectoangles(self->move_vector);
    for (const int axis : {YAW, PITCH}) {
        // Pitch shares the limit of yaw. Results lie from 0 up to 360, so a pitch of -10 is stored
        // as about 350.
        self->s.angles[axis] = TurnToward(self->s.angles[axis], ideal[axis], self->yaw_speed);
    }
}

bool BotMove_CanMove(const edict_t* self, botmove_t direction) {
    // Indexed by botmove_t, so the order must match that enum.
    constexpr float TURNS[] = {90, -90, 0, 180};
    constexpr float DEEPEST_DROP = 0.3f;  // of the probe's length

    const surroundings_t around(self, TURNS[direction]);
    // The probe is 424 long and starts 24 above the origin, so 0.3 of it reaches about 103 below
    // the origin.
    const trace_t floor = Look(self, around.At(NEAR_AHEAD, 0, 24), around.At(NEAR_AHEAD, 0, -400));
    if ((floor.fraction > DEEPEST_DROP && floor.fraction != 1) || (floor.contents & (CONTBIT_LAVA | CONTBIT_SLIME))) {
        BotDebug("%s: move blocked\n", NameOf(self));
        return false;
    }
    return true;
}

bool BotMove_SpecialMove(const edict_t* self, usercmd_t& cmd) {
    const surroundings_t around(self);
    // Sweeps the bot's box from 18 to 36 ahead, raised by lift and with its own top. It counts as
    // not fitting only when the whole sweep is in something solid.
    const auto fits = [&](float lift, float top, contents_t mask) {
        const vec3_t maxs = {self->maxs.x, self->maxs.y, top};
        return !TraceBox(around.At(SHOULDER, 0, lift), self->mins, maxs, around.At(NEAR_AHEAD, 0, lift), self, mask)
                    .allsolid;
    };

    // Fitting at full height, raised by 18, means that there is nothing to crouch under or jump
    // onto, and the command stays untouched.
    if (fits(18, self->maxs.z, TRACEMASK_MONSTER)) {
        return false;
    }
    const bool can_crouch = fits(4, 0, TRACEMASK_PLAYER);
    if (!can_crouch && !fits(36, self->maxs.z, TRACEMASK_MONSTER)) {
        return false;
    }
    cmd.forwardmove = BOTSPEED_FULL;
    // Crouching wins when both would do.
    cmd.upmove = can_crouch ? -BOTSPEED_FULL : BOTSPEED_FULL;
    return true;
}

bool BotMove_CheckEyes(edict_t* self, usercmd_t& cmd) {
    const surroundings_t around(self);
    const trace_t front = TraceEntity(self, self->s.origin, around.At(NEAR_AHEAD, 0, 0), TRACEMASK_OPAQUE);
    if (front.contents & CONTBIT_DETAIL) {
        // Detail brushes are jumped at without any turning.
        cmd.upmove = BOTSPEED_FULL;
    } else if (front.fraction < 1 && !TurnFromObstacle(self, around, front.ent)) {
        return false;
    }
    cmd.forwardmove = BOTSPEED_FULL;
    return true;
}
