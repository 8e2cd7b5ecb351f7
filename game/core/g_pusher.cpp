#include "core/g_pusher.h"

#include "core/g_phys.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/p_dyxcam.h"

namespace {

// Where an entity was before the team's move, so that the move can be undone.
struct pushed_t {
    edict_t* ent;
    vec3_t origin;
    vec3_t angles;
    int16_t deltayaw;
};

pushed_t pushed[MAX_EDICTS];
int num_pushed;

void Remember(edict_t* ent) {
    if (num_pushed == MAX_EDICTS) {
        gi.error("pushed_p > &pushed[MAX_EDICTS], memory corrupted");
    }
    const int16_t deltayaw = ent->client ? ent->client->ps.pmove.delta_angles[YAW] : int16_t{0};
    pushed[num_pushed++] = {ent, ent->s.origin, ent->s.angles, deltayaw};
}

// Last first: an entity that two team members moved ends where it was before either.
void UndoPushes() {
    while (num_pushed > 0) {
        const pushed_t& before = pushed[--num_pushed];
        edict_t* ent = before.ent;
        if (!ent->inuse) {
            continue;
        }
        ent->s.origin = before.origin;
        ent->s.angles = before.angles;
        if (ent->client) {
            ent->client->ps.pmove.delta_angles[YAW] = before.deltayaw;
        }
        gi.linkentity(ent);
    }
}

bool Overlaps(const edict_t* ent, const vec3_t& mins, const vec3_t& maxs) {
    return ent->absmin.x < maxs.x && ent->absmin.y < maxs.y && ent->absmin.z < maxs.z && ent->absmax.x > mins.x &&
           ent->absmax.y > mins.y && ent->absmax.z > mins.z;
}

// False when the entity has nowhere to go.
bool Carry(edict_t* ent, const edict_t* pusher, const vec3_t& move, const vec3_t& amove) {
    Remember(ent);
    ent->s.origin += move;
    if (ent->client) {
        int16_t& deltayaw = ent->client->ps.pmove.delta_angles[YAW];
        deltayaw = static_cast<int16_t>(deltayaw + AngleToShort(amove[YAW]));
    }

    const axes_t turn = AngleVectors(-amove);
    const vec3_t arm = ent->s.origin - pusher->s.origin;
    ent->s.origin +=
        vec3_t{DotProduct(arm, turn.forward), -DotProduct(arm, turn.right), DotProduct(arm, turn.up)} - arm;
    if (ent->groundentity != pusher) {
        ent->groundentity = nullptr;
    }

    if (!SV_TestEntityPosition(ent)) {
        gi.linkentity(ent);
        return true;
    }

    // A rider that has run into a wall may be able to stay behind.
    ent->s.origin -= move;
    if (!SV_TestEntityPosition(ent)) {
        num_pushed--;
        return true;
    }
    return false;
}

// Returns the obstacle, with the whole team's move undone, or null when the pusher has moved.
edict_t* SV_Push(edict_t* pusher, vec3_t move, const vec3_t& amove) {
    // Clients predict against positions in eighths of a unit.
    move = {SnapToEights(move.x), SnapToEights(move.y), SnapToEights(move.z)};
    const vec3_t mins = pusher->absmin + move;
    const vec3_t maxs = pusher->absmax + move;

    Remember(pusher);
    pusher->s.origin += move;
    pusher->s.angles += amove;
    gi.linkentity(pusher);

    for (edict_t* ent : EntitiesInUse()) {
        if (ent->movetype <= MOVETYPE_STOP || !ent->area.prev || IsChasecam(ent)) {
            continue;
        }
        const bool rides = ent->groundentity == pusher;
        if (!rides && !(Overlaps(ent, mins, maxs) && SV_TestEntityPosition(ent))) {
            continue;
        }
        if ((pusher->movetype == MOVETYPE_STOP && !rides) || !Carry(ent, pusher, move, amove)) {
            UndoPushes();
            return ent;
        }
    }

    for (int i = num_pushed - 1; i >= 0; i--) {
        if (pushed[i].ent->inuse) {
            G_TouchTriggers(pushed[i].ent);
        }
    }
    return nullptr;
}

// The team tries the same move again a frame later.
void HoldBack(edict_t* master) {
    for (edict_t* member : TeamChain(master)) {
        if (member->nextthink > 0) {
            member->nextthink += FRAMETIME;
        }
    }
}

}  // namespace

void SV_Physics_Pusher(edict_t* ent) {
    if (ent->flags & ENTFLAG_TEAM_SLAVE) {
        return;
    }

    num_pushed = 0;
    for (edict_t* member : TeamChain(ent)) {
        if (member->velocity == vec3_origin && member->avelocity == vec3_origin) {
            continue;
        }
        if (edict_t* obstacle = SV_Push(member, member->velocity * FRAMETIME, member->avelocity * FRAMETIME)) {
            HoldBack(ent);
            if (member->blocked) {
                member->blocked(member, obstacle);
            }
            return;
        }
    }

    for (edict_t* member : TeamChain(ent)) {
        SV_RunThink(member);
    }
}
