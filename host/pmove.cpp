/*
 * Moves a player through one command. Run turns the view and either flies a spectator or moves a
 * body: stance, ground and water are found first, because they choose the way of moving, and
 * ground and water again afterwards for the caller. Each way of moving lets Steer change the
 * velocity and Slide carry the body along obstacles. Position and velocity are worked on as floats
 * and written back in fixed point at the end. Trace uses the box that Assume set last, so the
 * stance must be right before anything is probed.
 */
#include "host/pmove.h"

#include <algorithm>
#include <span>

namespace host {
namespace {

// The heights of a body and of its eyes, relative to the origin.
struct Stance {
    float bottom, top, eyes;
};

constexpr float HALF_WIDTH = 16;
constexpr Stance STANDING = {.bottom = -24, .top = 32, .eyes = 22};
constexpr Stance CROUCHING = {.bottom = -24, .top = 4, .eyes = -2};
constexpr Stance LYING = {.bottom = -24, .top = -8, .eyes = -12};
constexpr Stance GIBBED = {.bottom = 0, .top = 16, .eyes = 8};

// A top speed, and the shares of it that are gained, and of the present speed that are lost, in a second.
struct Gait {
    float speed, acceleration, friction;
};

constexpr Gait RUNNING = {.speed = 300, .acceleration = 10, .friction = 6};
constexpr Gait CRAWLING = {.speed = 100, .acceleration = 10, .friction = 6};
// With the 300 of a full wish a body gains at most 300 a second in the air, against 3000 when
// running.
constexpr Gait FALLING = {.speed = 300, .acceleration = 1, .friction = 0};
constexpr Gait SWIMMING = {.speed = 150, .acceleration = 10, .friction = 3};
constexpr Gait ON_LADDER = {.speed = 50, .acceleration = 10, .friction = 10};
constexpr Gait FLYING = {.speed = 400, .acceleration = 10, .friction = 8};

constexpr float STOP_SPEED = 100;  // slower bodies brake as if they were this fast, and so come to rest
constexpr float JUMP_SPEED = 270;
constexpr float CLIMB_SPEED = 200;
constexpr float SINK_SPEED = 40;
constexpr int JUMP_THRESHOLD = 10;
constexpr float MAX_PITCH = 89;
constexpr float DESCEND_PITCH = 15;  // looking further down than this, forward leads down a ladder

constexpr float STEP_HEIGHT = 18;
constexpr float BANK_HEIGHT = 48;  // what a swimmer can pull himself onto
// The steepest floor leans about 45 degrees, the angle whose cosine is 0.7.
constexpr float FLOOR_NORMAL = 0.7f;
// More than the 3/16 by which Settle can lift a body (1/16 by rounding, 1/8 by trying), so level
// ground under it is still found.
constexpr float PROBE = 0.25f;
constexpr float EIGHTH = 0.125f;
constexpr int MAX_BUMPS = 8;
constexpr int WAIST_DEEP = 2;

constexpr vec3_t UP = {0, 0, 1};

vec3_t Flat(const vec3_t& v) {
    return {v.x, v.y, 0};
}

bool IsFloor(const trace_t& trace) {
    return trace.fraction < 1 && trace.plane.normal.z >= FLOOR_NORMAL;
}

// The speed at which to leave a surface. Exactly along a slanted one, rounding could lead back into it.
float Clearance(const vec3_t& normal) {
    const bool axial = std::abs(normal.x) == 1 || std::abs(normal.y) == 1 || std::abs(normal.z) == 1;
    return axial ? 0 : 0.5f;
}

vec3_t RoundToEighths(const vec3_t& v) {
    return vec3_t{std::round(v.x / EIGHTH), std::round(v.y / EIGHTH), std::round(v.z / EIGHTH)} * EIGHTH;
}

// Plain data only: a callback may leave by longjmp.
class Mover {
public:
    explicit Mover(pmove_t& move)
        : pm_(move),
          cmd_(move.cmd),
          origin_(FromFixed(move.s.origin)),
          velocity_(FromFixed(move.s.velocity)),
          time_(static_cast<float>(move.cmd.msec) / 1000) {}

    void Run() {
        pm_.numtouch = 0;
        pm_.groundentity = nullptr;
        pm_.watertype = CONTBIT_NONE;
        pm_.waterlevel = 0;
        Look();
        // A frozen player can still look around, but position and velocity are left unwritten and
        // no callback is used.
        if (pm_.s.pm_type == PM_FREEZE) {
            Assume(STANDING);
            return;
        }
        if (pm_.s.pm_type == PM_SPECTATOR) {
            Fly();
        } else {
            MoveBody();
        }
        pm_.s.origin = ToFixed(origin_);
        pm_.s.velocity = ToFixed(velocity_);
    }

private:
    trace_t Trace(const vec3_t& from, const vec3_t& to) const { return pm_.trace(from, pm_.mins, pm_.maxs, to); }
    bool Fits(const vec3_t& at) const { return !Trace(at, at).startsolid; }
    void SetFlag(pmflags_t flag, bool on) { pm_.s.pm_flags = on ? pm_.s.pm_flags | flag : pm_.s.pm_flags & ~flag; }

    void Touch(edict_t* ent) {
        edict_t** const end = pm_.touchents + pm_.numtouch;
        // An entity is listed once however often it is met, and those beyond MAX_TOUCH are
        // dropped.
        if (ent && pm_.numtouch < MAX_TOUCH && std::find(pm_.touchents, end, ent) == end) {
            pm_.touchents[pm_.numtouch++] = ent;
        }
    }

    void Look() {
        for (const int axis : {PITCH, YAW, ROLL}) {
            // The sum wraps at 16 bits, as angles go round the circle: 32000 + 1000 becomes
            // -32536.
            pm_.viewangles[axis] = ShortToAngle(static_cast<int16_t>(cmd_.angles[axis] + pm_.s.delta_angles[axis]));
        }
        pm_.viewangles[PITCH] = std::clamp(pm_.viewangles[PITCH], -MAX_PITCH, MAX_PITCH);
        const float yaw = Radians(pm_.viewangles[YAW]);
        // Made from the yaw alone, so looking up or down does not slow a walk.
        ahead_ = {std::cos(yaw), std::sin(yaw), 0};
    }

    // Where the keys lead on the ground, and where they lead in water or flight.
    vec3_t LevelWish() const { return Wish(ahead_); }
    vec3_t FreeWish() const { return Wish(AngleVectors(pm_.viewangles).forward) + UP * cmd_.upmove; }
    // The cross product points to the right: for yaw 0, (1, 0, 0) with UP gives (0, -1, 0). It
    // uses the level direction, so sideways keys stay level even in flight.
    vec3_t Wish(const vec3_t& forward) const {
        return forward * cmd_.forwardmove + CrossProduct(ahead_, UP) * cmd_.sidemove;
    }

    void Assume(const Stance& stance) {
        pm_.mins = {-HALF_WIDTH, -HALF_WIDTH, stance.bottom};
        pm_.maxs = {HALF_WIDTH, HALF_WIDTH, stance.top};
        pm_.viewheight = stance.eyes;
    }

    // Uses no trace, so a spectator passes through walls.
    void Fly() {
        Assume(STANDING);
        Steer(FreeWish(), FLYING);
        origin_ += velocity_ * time_;
    }

    void MoveBody() {
        if (pm_.s.pm_type == PM_NORMAL) {
            // Begins in the stance of the last command, the one in which the body was left;
            // CrouchOrRise may change it once the ground is known.
            Assume(pm_.s.pm_flags & PMFLAG_DUCKED ? CROUCHING : STANDING);
        } else {
            Assume(pm_.s.pm_type == PM_GIB ? GIBBED : LYING);
            // A dead body no longer steers or jumps, but friction, gravity and water still act on
            // it.
            cmd_.forwardmove = cmd_.sidemove = cmd_.upmove = 0;
        }
        if (pm_.snapinitial) {
            Settle(origin_);
        }
        // The place to go back to if the body fits nowhere near the end of its move.
        const vec3_t start = origin_;
        FindGround();
        if (pm_.s.pm_type == PM_NORMAL) {
            CrouchOrRise();
        }
        // Comes after CrouchOrRise, since the heights probed depend on the stance.
        FindWater();
        if (RunHold()) {
            return;
        }

        // Jumping needs the key released first, so holding it down gives one jump.
        if (cmd_.upmove < JUMP_THRESHOLD) {
            SetFlag(PMFLAG_JUMP_HELD, false);
        }
        // A ladder goes before water, and water before ground. A successful Jump clears the ground
        // entity and makes the last test fail, so the same command already falls with the new
        // speed.
        if (WantsLadder()) {
            Climb();
        } else if (pm_.waterlevel >= WAIST_DEEP) {
            Swim();
        } else if (pm_.groundentity && !Jump()) {
            Walk();
        } else {
            Fall();
        }
        Settle(start);
        FindGround();
        FindWater();
    }

    // True while a teleport still holds the player.
    bool RunHold() {
        constexpr int MSEC_PER_TICK = 8;
        // Counts in units of 8 ms: a command of 100 ms takes off 12. Each takes at least one, so
        // that short commands also end the hold, and the floor of zero keeps the byte from
        // wrapping.
        pm_.s.pm_time = static_cast<uint8_t>(std::max(pm_.s.pm_time - std::max(cmd_.msec / MSEC_PER_TICK, 1), 0));
        if (pm_.s.pm_time == 0) {
            SetFlag(PMFLAG_TIME_TELEPORT, false);
        }
        return pm_.s.pm_flags & PMFLAG_TIME_TELEPORT;
    }

    void FindGround() {
        pm_.groundentity = nullptr;
        // A rising body has no ground. Otherwise the floor still within the probe would cancel a
        // jump as it begins.
        if (velocity_.z > 0) {
            return;
        }
        const trace_t trace = Trace(origin_, origin_ - UP * PROBE);
        // A body stuck in something solid counts as standing on it, and so does not gather falling
        // speed.
        if (IsFloor(trace) || trace.allsolid) {
            pm_.groundentity = trace.ent;
            velocity_.z = 0;
            Touch(trace.ent);
        }
    }

    void FindWater() {
        pm_.waterlevel = 0;
        pm_.watertype = CONTBIT_NONE;
        // Feet, middle and eyes: -23, -1 and 22 when standing. The first dry one ends the count,
        // so the level runs from 0 to 3, and the type is that of the lowest.
        for (const float height : {pm_.mins.z + 1, (pm_.mins.z + pm_.viewheight) / 2, pm_.viewheight}) {
            const contents_t liquid = pm_.pointcontents(origin_ + UP * height) & TRACEMASK_LIQUID;
            if (!liquid) {
                return;
            }
            if (++pm_.waterlevel == 1) {
                pm_.watertype = liquid;
            }
        }
    }

    void CrouchOrRise() {
        bool crouched = cmd_.upmove < 0 && pm_.groundentity;
        // A crouched body rises only where the standing box fits, so it stays down under a low
        // ceiling after the key is released.
        if (!crouched && (pm_.s.pm_flags & PMFLAG_DUCKED)) {
            Assume(STANDING);
            crouched = !Fits(origin_);
        }
        Assume(crouched ? CROUCHING : STANDING);
        SetFlag(PMFLAG_DUCKED, crouched);
    }

    void Steer(vec3_t wish, const Gait& gait) {
        if (const float speed = VectorLength(velocity_); speed > 0) {
            // In 0.1 seconds of running friction, a speed of 300 loses 180, while 40 brakes like
            // 100, would lose 60 and stops at zero.
            velocity_ *= std::max(speed - std::max(speed, STOP_SPEED) * gait.friction * time_, 0.0f) / speed;
        }
        // Leaves the wish as a bare direction and caps its length, so two keys together are no
        // faster than one at top speed. An empty wish adds nothing.
        const float wanted = std::min(VectorNormalize(wish), gait.speed);
        // Only the speed along the wish counts, and the clamp at zero means that going too fast is
        // not braked here. From rest, running at a wanted 300 gains 48 in 16 ms.
        const float missing = wanted - DotProduct(velocity_, wish);
        const float most = std::max(wanted, STOP_SPEED) * gait.acceleration * time_;
        velocity_ += wish * std::clamp(missing, 0.0f, most);
    }

    bool Jump() {
        if (cmd_.upmove < JUMP_THRESHOLD || (pm_.s.pm_flags & PMFLAG_JUMP_HELD)) {
            return false;
        }
        SetFlag(PMFLAG_JUMP_HELD, true);
        pm_.groundentity = nullptr;
        velocity_.z = JUMP_SPEED;
        return true;
    }

    void Walk() {
        Steer(LevelWish(), pm_.s.pm_flags & PMFLAG_DUCKED ? CRAWLING : RUNNING);
        if (velocity_ == vec3_origin) {
            return;
        }
        Slide();
        // Keep the feet on the ground down slopes and stairs.
        const trace_t below = Trace(origin_, origin_ - UP * (STEP_HEIGHT + PROBE));
        // With no floor within a step's height the body keeps its place, leaves the edge, and
        // falls with the next command.
        if (IsFloor(below)) {
            origin_ = below.endpos;
        }
    }

    // Half of the pull before the move and half after it: the arc is then the same for commands of any length.
    void Fall() {
        // With gravity 800, 0.1 seconds and an upward speed of 270, half the pull is 40: the body
        // rises at 230, gaining 23 units, and ends at 190.
        const float half_pull = static_cast<float>(pm_.s.gravity) * time_ / 2;
        Steer(LevelWish(), FALLING);
        velocity_.z -= half_pull;
        Slide();
        // After a landing this leaves a small downward speed, which FindGround clears.
        velocity_.z -= half_pull;
    }

    void Swim() {
        const vec3_t wish = FreeWish();
        // Without ground Slide keeps the vertical speed, and StepUp allows the greater height of a
        // bank.
        pm_.groundentity = nullptr;
        Steer(wish == vec3_origin ? UP * -SINK_SPEED : wish, SWIMMING);
        Slide();
    }

    float ClimbDirection() const {
        if (cmd_.upmove != 0) {
            return cmd_.upmove > 0 ? 1 : -1;
        }
        if (cmd_.forwardmove > 0) {
            // A positive pitch looks down.
            return pm_.viewangles[PITCH] > DESCEND_PITCH ? -1 : 1;
        }
        return 0;
    }

    bool WantsLadder() const {
        // On the ground only the wish to go up takes hold of a ladder, so a player can walk away
        // from its foot.
        if (pm_.s.pm_type != PM_NORMAL || (pm_.groundentity && ClimbDirection() <= 0)) {
            return false;
        }
        const trace_t trace = Trace(origin_, origin_ + ahead_);
        return trace.fraction < 1 && (trace.contents & CONTBIT_LADDER);
    }

    void Climb() {
        pm_.groundentity = nullptr;
        Steer(LevelWish(), ON_LADDER);
        // Replaces the vertical speed that Steer left. With no key it is zero, and as no gravity
        // acts here, the body hangs still.
        velocity_.z = ClimbDirection() * CLIMB_SPEED;
        Slide();
    }

    // Lifts the body onto the obstacle that it stands against, if that has a floor low enough.
    bool StepUp(const vec3_t& wall_normal) {
        const float height = pm_.waterlevel > 0 && !pm_.groundentity ? BANK_HEIGHT : STEP_HEIGHT;
        // A low ceiling ends the lift early, and the step is then tried from that height.
        const vec3_t raised = Trace(origin_, origin_ + UP * (height + PROBE)).endpos;
        const vec3_t over = raised - Normalized(Flat(wall_normal)) * PROBE;
        // Still blocked a little way into the obstacle, so it is too high or there is no room
        // above it.
        if (Trace(raised, over).fraction < 1) {
            return false;
        }
        const trace_t down = Trace(over, {over.x, over.y, origin_.z});
        // Must end on a floor and higher than before, or nothing was climbed.
        if (!IsFloor(down) || down.endpos.z <= origin_.z) {
            return false;
        }
        origin_ = down.endpos;
        return true;
    }

    // Turns the velocity along the newest of the surfaces met, without leading back into an earlier one.
    void Follow(std::span<const vec3_t> normals) {
        // The small margin keeps rounding errors from counting as a way into the surface.
        const auto enters = [&](const vec3_t& normal) { return DotProduct(velocity_, normal) < -0.1f; };
        const vec3_t& newest = normals.back();
        // Up a slope with normal (-0.6, 0, 0.8), a level speed of 300 stays whole and gains an
        // upward 225.6, which includes the clearance.
        if (newest.z >= FLOOR_NORMAL) {
            // A floor costs no speed over the ground, and nobody slides down one.
            velocity_.z = (Clearance(newest) - DotProduct(Flat(velocity_), newest)) / newest.z;
        } else {
            // Takes away only the part that leads into the surface: (300, 100, 0) against a wall
            // with normal (-1, 0, 0) becomes (0, 100, 0).
            velocity_ += newest * (Clearance(newest) - DotProduct(velocity_, newest));
        }
        const auto other = std::find_if(normals.begin(), normals.end(), enters);
        if (other == normals.end()) {
            return;
        }
        // Between two surfaces the only way left is the line where they meet. If that leads into a
        // third, the body is in a corner and stops.
        const vec3_t crease = Normalized(CrossProduct(newest, *other));
        velocity_ = crease * DotProduct(crease, velocity_);
        if (std::any_of(normals.begin(), normals.end(), enters)) {
            velocity_ = vec3_origin;
        }
    }

    void Slide() {
        vec3_t normals[MAX_BUMPS];
        size_t count = 0;
        bool landed = false;
        float time_left = time_;
        // A bump adds at most one normal, so this limit also keeps the array from overflowing.
        for (int bump = 0; bump < MAX_BUMPS && velocity_ != vec3_origin; ++bump) {
            const trace_t trace = Trace(origin_, origin_ + velocity_ * time_left);
            if (trace.allsolid) {
                velocity_ = vec3_origin;
                return;
            }
            origin_ = trace.endpos;
            if (trace.fraction == 1) {
                break;
            }
            Touch(trace.ent);
            // A move stopped after a quarter of its way has three quarters of its time left for
            // the new direction.
            time_left *= 1 - trace.fraction;
            vec3_t normal = trace.plane.normal;
            if (IsFloor(trace)) {
                landed = true;
            } else if (normal.z > -FLOOR_NORMAL && StepUp(normal)) {
                // The surfaces met lower down no longer bind the lifted body, which goes on with
                // its velocity unchanged.
                count = 0;
                continue;
            } else if (pm_.groundentity && normal.z > 0) {
                normal = Normalized(Flat(normal));  // too steep to walk up: a wall
            }
            normals[count++] = normal;
            Follow({normals, count});
        }
        // The upward speed gained on a slope ends with the move. Kept, it would make FindGround
        // take a walker for a rising body.
        if (landed || pm_.groundentity) {
            velocity_.z = 0;
        }
    }

    // The state holds eighths of a unit: takes the nearest such place where the body fits.
    void Settle(const vec3_t& otherwise) {
        // Fitting is tested on the rounded place, because rounding a place that fits could push
        // the body into a wall.
        const vec3_t nearest = RoundToEighths(origin_);
        // Plain rounding is tried first, then an eighth up and down, and only then sideways: 27
        // places in all.
        for (const float x : {0.0f, EIGHTH, -EIGHTH}) {
            for (const float y : {0.0f, EIGHTH, -EIGHTH}) {
                for (const float z : {0.0f, EIGHTH, -EIGHTH}) {
                    if (const vec3_t place = nearest + vec3_t{x, y, z}; Fits(place)) {
                        origin_ = place;
                        return;
                    }
                }
            }
        }
        origin_ = otherwise;
    }

    pmove_t& pm_;
    // A copy, since MoveBody clears the keys of a dead body.
    usercmd_t cmd_;
    vec3_t origin_;
    vec3_t velocity_;
    vec3_t ahead_{};  // the view direction, level
    float time_;
};

}  // namespace

void Pmove(pmove_t* move) {
    Mover(*move).Run();
}

}  // namespace host
