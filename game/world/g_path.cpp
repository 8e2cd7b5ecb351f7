/*
 * Steers monsters from place to place through trigger boxes that react to being touched. A
 * waypoint acts only on an entity whose `movetarget` it is, then sets `movetarget` and
 * `goalentity` to the next place or lets the monster go. Waiting is done through `pausetime` and
 * the monster's own stand function. Firing a waypoint's targets can kill or remove the monster, so
 * its state is checked again afterwards.
 */
#include "world/g_path.h"

#include "core/g_utils.h"
#include "core/q_math.h"
#include "world/g_mapent.h"

namespace {

constexpr int CORNER_TELEPORT = 1;
constexpr int COMBAT_HOLD = 1;

constexpr float FOR_EVER = 100000000;

void InitWaypoint(edict_t* self, const vec3_t& reach, saved_ptr<touch_fn> touch) {
    self->solid = SOLID_TRIGGER;
    self->svflags |= SVFLAG_NOT_SENT;
    self->mins = -reach;
    self->maxs = reach;
    self->touch = touch;
    gi.linkentity(self);
}

void StandFor(edict_t* monster, float seconds) {
    monster->monsterinfo.pausetime = level.time + seconds;
    // What the waypoint fired may have killed it.
    if (monster->health > 0 && monster->monsterinfo.stand) {
        monster->monsterinfo.stand(monster);
    }
}

edict_t* CornerAfter(const edict_t* corner) {
    return corner->target ? G_PickTarget(corner->target) : nullptr;
}

void path_corner_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    // A monster that has an enemy passes through without being redirected.
    if (other->movetarget != self || other->enemy) {
        return;
    }
    UsePathTarget(self, other);
    if (!other->inuse) {
        return;
    }

    edict_t* next = CornerAfter(self);
    if (next && IsTeleportCorner(next)) {
        other->s.origin = next->s.origin;
        // Lines up the bottoms of the two boxes, not their origins. With a corner's `mins.z` of -8
        // and a monster's of -24, the monster's origin goes 16 above the corner's.
        other->s.origin.z += next->mins.z - other->mins.z;
        other->s.event = EV_OTHER_TELEPORT;
        gi.linkentity(other);
        // The jump has already reached the teleport corner, so the monster heads for the one after
        // it. A second teleport corner in a row is not jumped to until it is touched.
        next = CornerAfter(next);
    }
    other->goalentity = other->movetarget = next;

    // The wait belongs to the corner that was touched, even after a jump. It is tested before the
    // end of the path, so a last corner with a wait uses that time and not FOR_EVER.
    if (self->wait != 0) {
        StandFor(other, self->wait);
    } else if (!next) {
        StandFor(other, FOR_EVER);
    } else {
        other->ideal_yaw = vectoyaw(next->s.origin - other->s.origin);
    }
}

// The player whom the monster is concerned with, or failing that the monster.
edict_t* PlayerBehind(edict_t* monster) {
    for (edict_t* ent : {monster->enemy, monster->oldenemy, monster->activator}) {
        if (ent && ent->client) {
            return ent;
        }
    }
    return monster;
}

// Only the first monster to come by is sent on.
void SendToNextPoint(edict_t* self, edict_t* monster) {
    monster->target = self->target;
    monster->goalentity = monster->movetarget = G_PickTarget(self->target);
    if (!monster->movetarget) {
        gi.dprintf("%s at %s target %s does not exist\n", self->classname, vtos(self->s.origin).c_str(), self->target);
        // Pointing the monster back at this waypoint makes the touch function release it below, as
        // if there had been no target.
        monster->movetarget = self;
    }
    // With the target gone, later monsters take the hold or release branch of the touch function.
    self->target = nullptr;
}

void point_combat_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    if (other->movetarget != self) {
        return;
    }

    if (self->target) {
        SendToNextPoint(self, other);
    } else if (self->spawnflags & COMBAT_HOLD && !(other->flags & (ENTFLAG_FLIES | ENTFLAG_SWIMS))) {
        other->monsterinfo.aiflags |= AIFLAG_HOLD_POSITION;
        StandFor(other, FOR_EVER);
    }

    // Still true unless SendToNextPoint found another place. The monster then leaves the combat
    // point and turns to its enemy, if it has one.
    if (other->movetarget == self) {
        other->target = nullptr;
        other->movetarget = nullptr;
        other->goalentity = other->enemy;
        other->monsterinfo.aiflags &= ~AIFLAG_COMBAT_POINT;
    }
    UsePathTarget(self, PlayerBehind(other));
}

}  // namespace

bool IsTeleportCorner(const edict_t* corner) {
    return corner->spawnflags & CORNER_TELEPORT;
}

void SP_path_corner(edict_t* self) {
    // Nothing can pick a corner as its target without a name.
    if (!self->targetname) {
        RemoveForLackOf(self, "targetname");
        return;
    }
    InitWaypoint(self, {8, 8, 8}, saved<path_corner_touch>);
}

void SP_point_combat(edict_t* self) {
    if (!RemovedInDeathmatch(self)) {
        InitWaypoint(self, {8, 8, 16}, saved<point_combat_touch>);
    }
}

// Only the map's compiler needs it.
void SP_info_null(edict_t* self) {
    G_FreeEdict(self);
}

void SP_info_notnull(edict_t* self) {
    // The entity is not linked, so its bounds are set by hand to a single point.
    self->absmin = self->absmax = self->s.origin;
}
