/*
 * Runs one frame of thinking and movement for an entity, by the branch that G_RunEntity picks from
 * its movetype. Tossed and flying things make one straight push and then bounce or land, monsters
 * slide along obstacles in SV_FlyMove, and pushers are handed on to SV_Physics_Pusher. Both the
 * push and the slide report contacts through SV_Impact, whose touch callbacks may free the entity,
 * so inuse is tested again before the work goes on. The think comes before the move for tossed
 * things and after it for monsters.
 */
#include "core/g_phys.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_pusher.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "monsters/g_monster.h"
#include "monsters/m_move.h"

namespace {

constexpr float STOP_SPEED = 100;
constexpr float GROUND_FRICTION = 6;
constexpr float FLYING_FRICTION = GROUND_FRICTION / 3;
constexpr float WATER_FRICTION = 1;
constexpr float CLIP_EPSILON = 0.1f;
constexpr float FLOOR_NORMAL = 0.7f;
constexpr float BOUNCE_FACTOR = 1.5f;
constexpr float BOUNCE_REST_SPEED = 60;
constexpr int MAX_BUMPS = 4;

contents_t ClipMaskOf(const edict_t* ent) {
    // A clipmask of zero means that none was set, and the entity then collides with plain solids.
    return ent->clipmask ? ent->clipmask : TRACEMASK_SOLID;
}

void SV_CheckVelocity(edict_t* ent) {
    // Each axis is limited by itself, so the whole speed can be higher: with a limit of 2000,
    // (2000, 2000, 0) passes unchanged at a length of about 2828.
    const float most = sv_maxvelocity->value;
    for (int axis = 0; axis < 3; axis++) {
        ent->velocity[axis] = std::max(-most, std::min(most, ent->velocity[axis]));
    }
}

// Takes away the part of a velocity that goes into a plane; an overbounce above 1 turns some of it back.
vec3_t ClipVelocity(const vec3_t& in, const vec3_t& normal, float overbounce) {
    // Falling at (100, 0, -200) onto a floor with normal (0, 0, 1), an overbounce of 1 leaves
    // (100, 0, 0) and one of 1.5 leaves (100, 0, 100).
    vec3_t out = in - normal * (DotProduct(in, normal) * overbounce);
    for (int axis = 0; axis < 3; axis++) {
        // Rounding leaves tiny remainders, which would keep the velocity from ever comparing equal
        // to zero.
        if (std::fabs(out[axis]) < CLIP_EPSILON) {
            out[axis] = 0;
        }
    }
    return out;
}

void SV_Impact(edict_t* mover, const trace_t& trace) {
    edict_t* other = trace.ent;
    // Both sides hear of the contact, the mover first. Only the mover is given the plane and
    // surface, and a side that is not solid gets no call.
    if (mover->touch && mover->solid != SOLID_NOT) {
        mover->touch(mover, other, trace.plane, SurfaceOf(trace));
    }
    if (other->touch && other->solid != SOLID_NOT) {
        other->touch(other, mover, NO_PLANE, NO_SURFACE);
    }
}

// The velocity along one of the planes that runs into none of the others, if there is one.
std::optional<vec3_t> SlideAlongOne(const vec3_t& velocity, std::span<const vec3_t> planes) {
    // The planes are tried in order and the first that works wins. A single plane has no others to
    // run into, so it always gives a result.
    for (const vec3_t& plane : planes) {
        const vec3_t along = ClipVelocity(velocity, plane, 1);
        const auto blocks = [&](const vec3_t& other) { return other != plane && DotProduct(along, other) < 0; };
        if (std::none_of(planes.begin(), planes.end(), blocks)) {
            return along;
        }
    }
    return std::nullopt;
}

// Moves for the given time, sliding along whatever is hit.
void SV_FlyMove(edict_t* ent, float time_left, contents_t mask) {
    const vec3_t first_velocity = ent->velocity;
    vec3_t reference_velocity = ent->velocity;
    vec3_t planes[MAX_BUMPS];
    size_t num_planes = 0;

    // The old footing is dropped here, and a floor met during the move sets it again.
    ent->groundentity = nullptr;
    for (int bump = 0; bump < MAX_BUMPS; bump++) {
        const trace_t trace = TraceEntity(ent, ent->s.origin, ent->s.origin + ent->velocity * time_left, mask);
        // The box is inside something solid all along the way, so there is no direction to slide
        // in.
        if (trace.allsolid) {
            ent->velocity = vec3_origin;
            return;
        }
        // The entity got somewhere, so the planes of earlier bumps no longer hold it. Planes add
        // up only while it is stuck at one spot, and are then all tested against the velocity it
        // arrived with.
        if (trace.fraction > 0) {
            ent->s.origin = trace.endpos;
            reference_velocity = ent->velocity;
            num_planes = 0;
        }
        if (trace.fraction == 1) {
            return;
        }

        // A normal above 0.7 means a slope of up to about 45 degrees. Only brush models count as
        // ground here.
        if (trace.plane.normal.z > FLOOR_NORMAL && trace.ent->solid == SOLID_BSP) {
            SetGround(ent, trace.ent);
        }
        SV_Impact(ent, trace);
        if (!ent->inuse) {
            return;
        }

        // If 0.1 seconds were left and the trace got a quarter of the way, 0.075 remain for the
        // next bump.
        time_left -= time_left * trace.fraction;
        // A bump adds at most one plane, so the array cannot overflow.
        planes[num_planes++] = trace.plane.normal;
        if (const auto along = SlideAlongOne(reference_velocity, {planes, num_planes})) {
            ent->velocity = *along;
        } else if (num_planes == 2) {
            // With two planes the way left is the edge where they meet. Walls with normals (1, 0,
            // 0) and (0, 1, 0) give (0, 0, 1), which keeps only the vertical motion.
            const vec3_t crease = CrossProduct(planes[0], planes[1]);
            ent->velocity = crease * DotProduct(crease, ent->velocity);
        } else {
            ent->velocity = vec3_origin;
        }

        // Turning back would make it shiver in a sloping corner.
        if (DotProduct(ent->velocity, first_velocity) <= 0) {
            ent->velocity = vec3_origin;
            return;
        }
    }
}

// Moves in a straight line, as far as the first thing hit.
trace_t SV_PushEntity(edict_t* ent, const vec3_t& push) {
    // Each try starts from the same place with the whole push, so an obstacle that vanishes on
    // contact costs no distance.
    const vec3_t start = ent->s.origin;
    for (;;) {
        const trace_t trace = TraceEntity(ent, start, start + push, ClipMaskOf(ent));
        ent->s.origin = trace.endpos;
        gi.linkentity(ent);

        if (trace.fraction != 1) {
            const bool was_in_use = trace.ent->inuse;
            SV_Impact(ent, trace);
            if (ent->inuse && was_in_use && !trace.ent->inuse) {
                continue;  // the contact removed what was in the way
            }
        }
        if (ent->inuse) {
            G_TouchTriggers(ent);
        }
        return trace;
    }
}

void SV_Physics_Noclip(edict_t* ent) {
    // In a frame where the think runs, the entity does not move, so one that its think has freed
    // is not linked again.
    if (SV_RunThink(ent)) {
        ent->s.angles += ent->avelocity * FRAMETIME;
        ent->s.origin += ent->velocity * FRAMETIME;
        gi.linkentity(ent);
    }
}

void BounceOrLand(edict_t* ent, const trace_t& trace) {
    const bool bounces = ent->movetype == MOVETYPE_BOUNCE;
    ent->velocity = ClipVelocity(ent->velocity, trace.plane.normal, bounces ? BOUNCE_FACTOR : 1);
    // A bouncing thing comes to rest once it leaves the floor too slowly: hitting a level floor at
    // 100 it rebounds at 50, below 60, and stops, while at 200 it rebounds at 100 and goes on.
    if (trace.plane.normal.z > FLOOR_NORMAL && (!bounces || ent->velocity.z < BOUNCE_REST_SPEED)) {
        SetGround(ent, trace.ent);
        ent->velocity = ent->avelocity = vec3_origin;
    }
}

void CheckSplash(edict_t* ent, const vec3_t& old_origin) {
    // The watertype still holds the contents found at the last check, so it has to be read before
    // it is replaced.
    const bool was_in_liquid = ent->watertype & TRACEMASK_LIQUID;
    ent->watertype = gi.pointcontents(ent->s.origin);
    const bool is_in_liquid = ent->watertype & TRACEMASK_LIQUID;
    ent->waterlevel = is_in_liquid ? 1 : 0;

    // The sound comes from the end of the move outside the liquid: the old origin on entering, the
    // new one on leaving.
    if (is_in_liquid != was_in_liquid) {
        gi.positioned_sound(is_in_liquid ? old_origin : ent->s.origin, World(), SNDCHAN_AUTO,
                            gi.soundindex("misc/h2ohit1.wav"), 1, SNDATTN_NORMAL, 0);
    }
}

void SV_Physics_Toss(edict_t* ent) {
    SV_RunThink(ent);
    // A slave is placed by its master, at the end of the master's own move.
    if (!ent->inuse || (ent->flags & ENTFLAG_TEAM_SLAVE)) {
        return;
    }
    // Something thrown upwards, or whose ground has been removed, has to start falling again;
    // otherwise the next test would leave it hanging.
    if (ent->velocity.z > 0 || (ent->groundentity && !ent->groundentity->inuse)) {
        ent->groundentity = nullptr;
    }
    if (ent->groundentity) {
        return;
    }

    const vec3_t old_origin = ent->s.origin;
    SV_CheckVelocity(ent);
    if (ent->movetype == MOVETYPE_TOSS || ent->movetype == MOVETYPE_BOUNCE) {
        SV_AddGravity(ent);
    }
    ent->s.angles += ent->avelocity * FRAMETIME;
    const trace_t trace = SV_PushEntity(ent, ent->velocity * FRAMETIME);
    if (!ent->inuse) {
        return;
    }
    if (trace.fraction < 1) {
        BounceOrLand(ent, trace);
        // A gib is not solid, so no impact has told it of the floor.
        if (ent->solid == SOLID_NOT && (ent->s.effects & EFFECT_GIB) && ent->touch) {
            ent->touch(ent, trace.ent, trace.plane, SurfaceOf(trace));
        }
    }
    CheckSplash(ent, old_origin);

    for (edict_t* slave : TeamChain(ent->teamchain)) {
        slave->s.origin = ent->s.origin;
        gi.linkentity(slave);
    }
}

void SV_AddRotationalFriction(edict_t* ent) {
    // This comes to 60 per axis and frame: a spin of 150 goes to 90, 30 and then 0, without
    // turning the other way.
    constexpr float LOSS = STOP_SPEED * GROUND_FRICTION / 10;
    ent->s.angles += ent->avelocity * FRAMETIME;
    for (int axis = 0; axis < 3; axis++) {
        float& spin = ent->avelocity[axis];
        spin = spin > 0 ? std::max(spin - LOSS, 0.0f) : std::min(spin + LOSS, 0.0f);
    }
}

// The share of a speed that is left after a frame of friction.
float FrictionFactor(float speed, float friction) {
    // Below STOP_SPEED the loss no longer shrinks, so slow things do stop. With frames of 0.1
    // seconds and a friction of 6, a speed of 300 loses 180 and the factor is 0.4, while 50 would
    // lose 60 and gives 0. A speed of 0 also gives 0, without a division.
    const float loss = FRAMETIME * std::max(speed, STOP_SPEED) * friction;
    return speed > loss ? (speed - loss) / speed : 0;
}

void AddVerticalFriction(edict_t* ent) {
    if (ent->flags & ENTFLAG_FLIES) {
        ent->velocity.z *= FrictionFactor(std::fabs(ent->velocity.z), FLYING_FRICTION);
    }
    if (ent->flags & ENTFLAG_SWIMS) {
        ent->velocity.z *=
            FrictionFactor(std::fabs(ent->velocity.z), WATER_FRICTION * static_cast<float>(ent->waterlevel));
    }
}

void AddHorizontalFriction(edict_t* ent) {
    if (ent->health <= 0 && !M_CheckBottom(ent)) {
        return;  // a corpse slides off a ledge
    }
    // One factor for both axes slows the entity without changing its heading.
    const float factor = FrictionFactor(VectorLength({ent->velocity.x, ent->velocity.y, 0}), GROUND_FRICTION);
    ent->velocity.x *= factor;
    ent->velocity.y *= factor;
}

// Monsters walk by steps of their own; this moves them only when they fall or have been thrown.
void SV_Physics_Step(edict_t* ent) {
    if (!ent->groundentity) {
        M_CheckGround(ent);
    }
    // Noted before the move, because SV_FlyMove clears the ground entity.
    const bool was_on_ground = ent->groundentity;
    SV_CheckVelocity(ent);
    if (ent->avelocity != vec3_origin) {
        SV_AddRotationalFriction(ent);
    }

    const bool floats = (ent->flags & ENTFLAG_FLIES) || ((ent->flags & ENTFLAG_SWIMS) && ent->waterlevel > 2);
    const bool falls = !was_on_ground && !floats;
    // Measured before the move, since landing takes the downward speed away. With a gravity of 800
    // the landing sound needs a fall faster than 80.
    const bool falls_fast = falls && ent->velocity.z < sv_gravity->value * -0.1f;
    if (falls && ent->waterlevel == 0) {
        SV_AddGravity(ent);
    }
    AddVerticalFriction(ent);

    if (ent->velocity != vec3_origin) {
        if (was_on_ground || (ent->flags & (ENTFLAG_FLIES | ENTFLAG_SWIMS))) {
            AddHorizontalFriction(ent);
        }
        SV_FlyMove(ent, FRAMETIME, IsMonster(ent) ? TRACEMASK_MONSTER : TRACEMASK_SOLID);
        // A touch may free the mover, so stop before linking a dead slot.
        if (!ent->inuse) {
            return;
        }
        gi.linkentity(ent);
        G_TouchTriggers(ent);
        if (!ent->inuse) {
            return;
        }
        if (falls_fast && ent->groundentity) {
            PlaySound(ent, SNDCHAN_AUTO, "world/land.wav");
        }
    }
    SV_RunThink(ent);
}

}  // namespace

bool SV_RunThink(edict_t* ent) {
    // The small margin makes up for rounding in level.time, which could otherwise delay a think by
    // a frame.
    if (ent->nextthink <= 0 || ent->nextthink > level.time + 0.001) {
        return true;
    }
    // Cleared before the call, so that the think can set its own next time.
    ent->nextthink = 0;
    if (!ent->think) {
        gi.dprintf("NULL ent classname :%s\n", ent->classname);
        gi.error("NULL ent->think");
    }
    ent->think(ent);
    return false;
}

void SV_AddGravity(edict_t* ent) {
    ent->velocity.z -= ent->gravity * sv_gravity->value * FRAMETIME;
}

edict_t* SV_TestEntityPosition(const edict_t* ent) {
    // A trace of no length only asks whether the box already starts in something solid.
    return TraceEntity(ent, ent->s.origin, ent->s.origin, ClipMaskOf(ent)).startsolid ? World() : nullptr;
}

void G_RunEntity(edict_t* ent) {
    // This runs before the movetype is read, so a change that it makes to the movetype counts in
    // the same frame.
    if (ent->prethink) {
        ent->prethink(ent);
    }

    switch (ent->movetype) {
    case MOVETYPE_NONE:
    case MOVETYPE_WALK:
        SV_RunThink(ent);
        break;
    case MOVETYPE_NOCLIP:
        SV_Physics_Noclip(ent);
        break;
    case MOVETYPE_PUSH:
    case MOVETYPE_STOP:
        SV_Physics_Pusher(ent);
        break;
    case MOVETYPE_STEP:
        SV_Physics_Step(ent);
        break;
    case MOVETYPE_FLY:
    case MOVETYPE_TOSS:
    case MOVETYPE_FLYMISSILE:
    case MOVETYPE_BOUNCE:
        SV_Physics_Toss(ent);
        break;
    default:
        gi.error("SV_Physics: bad movetype %i", ent->movetype);
    }
}
