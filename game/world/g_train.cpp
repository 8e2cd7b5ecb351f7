/*
 * Moves an entity along a chain of path corners. One frame after spawning, the train is put on its
 * first corner; then train_next picks a corner, train_resume starts the leg, and train_wait runs
 * on arrival and leads back to train_next. The corner being approached is in target_ent, while
 * target names the one to take after it. TRAIN_RUNNING tells train_use whether to halt the train
 * or to start it. An elevator trigger sends a train to a corner named by its user, through the
 * same train_resume.
 */
#include "world/g_train.h"

#include "core/g_utils.h"
#include "world/g_mapent.h"
#include "world/g_move.h"
#include "world/g_mover.h"
#include "world/g_path.h"

namespace {

constexpr int TRAIN_RUNNING = 1;
// Without this flag a running train ignores further uses.
constexpr int TRAIN_TOGGLE = 2;
constexpr int TRAIN_BLOCK_STOPS = 4;

constexpr sound_set_t STYLED_TRAIN_SOUNDS = {"ulk3world/plats/train2.wav", "ulk3world/plats/train1.wav",
                                             "ulk3world/plats/train2.wav"};

void train_wait(edict_t* self);

// A train puts its lowest corner on the path.
vec3_t PositionAt(const edict_t* self, const edict_t* corner) {
    // With mins.x at 32 and the corner at 100 the origin becomes 68, which puts the lowest edge at
    // 68 + 32 = 100.
    return corner->s.origin - self->mins;
}

void train_resume(edict_t* self) {
    // target_ent is a plain pointer, and the corner may have been freed since it was chosen.
    if (!self->target_ent->inuse) {
        ReportMistake(self, "has lost its path_corner");
        return;
    }
    moveinfo_t& move = self->moveinfo;
    move.state = MOVESTATE_TOP;
    move.start_origin = self->s.origin;
    move.end_origin = PositionAt(self, self->target_ent);
    // Set before Move_Calc, since a leg without length can reach train_wait inside that call, and
    // a halt there must have the last word on this flag.
    self->spawnflags |= TRAIN_RUNNING;
    Move_Calc(self, move.end_origin, saved<train_wait>);
}

// Leaves target_ent alone, so the next use goes on toward the same corner. Clearing nextthink
// cancels the rest of the leg.
void HaltTrain(edict_t* self) {
    self->spawnflags &= ~TRAIN_RUNNING;
    self->velocity = vec3_origin;
    self->nextthink = 0;
}

// Null at the end of the path.
edict_t* TakeNextCorner(edict_t* self) {
    if (!self->target) {
        return nullptr;
    }
    edict_t* corner = G_PickTarget(self->target);
    if (!corner) {
        gi.dprintf("train_next: bad target %s\n", self->target);
        return nullptr;
    }
    // Steps the train's own target forward, so each call yields the following corner. A corner
    // without a target makes the next call return null.
    self->target = corner->target;
    return corner;
}

// A leg without length takes no time, so a ring of them would never let the frame end.
bool IsCirclingOnTheSpot(edict_t* self) {
    constexpr int MAX_LEGS_PER_FRAME = 32;
    if (self->timestamp != level.time) {
        self->timestamp = level.time;
        self->count = 0;
    }
    // True from the 33rd leg begun at the same level time.
    return ++self->count > MAX_LEGS_PER_FRAME;
}

void train_next(edict_t* self) {
    if (IsCirclingOnTheSpot(self)) {
        ReportMistake(self, "has a ring of path_corners at one spot");
        self->s.sound = 0;
        return;
    }

    edict_t* corner = TakeNextCorner(self);
    // A teleport corner is no stop: the train jumps there and takes the following corner in the
    // same call.
    if (corner && IsTeleportCorner(corner)) {
        self->s.origin = self->s.old_origin = PositionAt(self, corner);
        self->s.event = EV_OTHER_TELEPORT;
        gi.linkentity(self);
        corner = TakeNextCorner(self);
    }
    if (!corner) {
        return;
    }
    // Only one jump is made per call, so a second teleport corner in a row ends the journey.
    if (IsTeleportCorner(corner)) {
        gi.dprintf("connected teleport path_corners, see %s at %s\n", corner->classname,
                   vtos(corner->s.origin).c_str());
        return;
    }

    // The wait belongs to the corner ahead and is read on arrival, in train_wait.
    self->moveinfo.wait = corner->wait;
    self->target_ent = corner;
    StartMoveSounds(self);
    train_resume(self);
}

void train_wait(edict_t* self) {
    UsePathTarget(self->target_ent, self->activator);
    if (!self->inuse) {
        return;
    }

    const float wait = self->moveinfo.wait;
    // Zero goes straight on without the stop sound, a positive wait is a pause in seconds, and a
    // negative one stops the train there.
    if (wait == 0) {
        train_next(self);
        return;
    }
    if (wait > 0) {
        SetThink(self, saved<train_next>, wait);
    } else if (self->spawnflags & TRAIN_TOGGLE) {
        train_next(self);  // only to aim at the corner where the next use will send it
        // Must come second, because train_next has just set the train moving and raised
        // TRAIN_RUNNING.
        HaltTrain(self);
    }
    StopMoveSounds(self);
}

void func_train_find(edict_t* self) {
    if (!self->target) {
        gi.dprintf("train_find: no target\n");
        return;
    }
    const edict_t* corner = G_PickTarget(self->target);
    if (!corner) {
        gi.dprintf("train_find: target %s not found\n", self->target);
        return;
    }
    // The train already stands on the first corner, so its target moves on to the second.
    self->target = corner->target;
    self->s.origin = PositionAt(self, corner);
    gi.linkentity(self);

    // Nothing could start a train without a name.
    if (!self->targetname) {
        self->spawnflags |= TRAIN_RUNNING;
    }
    if (self->spawnflags & TRAIN_RUNNING) {
        self->activator = self;
        SetThink(self, saved<train_next>, FRAMETIME);
    }
}

void train_blocked(edict_t* self, edict_t* other) {
    if (!IsCreature(other)) {
        CrushObject(self, other, {.spares_items = self->style != 0 || level.game != GENERATION_ULK4});
    } else if (self->dmg && Debounce(self->touch_debounce_time, SLOW_CRUSH_PERIOD)) {
        Crush(self, other, self->dmg);
    }
}

void trigger_elevator_use(edict_t* self, edict_t* other, edict_t*) {
    edict_t* train = self->movetarget;
    if (!HasClassname(train, "func_train") || train->nextthink != 0) {
        return;  // removed, or busy
    }
    // The corner is named by the pathtarget of the entity that used the trigger, so several
    // buttons can send one train to different places.
    if (!other->pathtarget) {
        gi.dprintf("elevator used with no pathtarget\n");
        return;
    }
    edict_t* corner = G_PickTarget(other->pathtarget);
    if (!corner) {
        gi.dprintf("elevator used with bad pathtarget: %s\n", other->pathtarget);
        return;
    }
    train->target_ent = corner;
    train_resume(train);
}

void trigger_elevator_init(edict_t* self) {
    if (!self->target) {
        gi.dprintf("trigger_elevator has no target\n");
        return;
    }
    self->movetarget = G_PickTarget(self->target);
    if (!self->movetarget) {
        gi.dprintf("trigger_elevator unable to find target %s\n", self->target);
        return;
    }
    if (!HasClassname(self->movetarget, "func_train")) {
        gi.dprintf("trigger_elevator target %s is not a train\n", self->target);
        return;
    }
    self->use = saved<trigger_elevator_use>;
    self->svflags = SVFLAG_NOT_SENT;
}

}  // namespace

void train_use(edict_t* self, edict_t*, edict_t* activator) {
    self->activator = activator;
    if (self->spawnflags & TRAIN_RUNNING) {
        if (self->spawnflags & TRAIN_TOGGLE) {
            HaltTrain(self);
        }
    } else if (self->target_ent) {
        // A halted train finishes the leg it was on, while one that never started takes its first
        // corner below.
        train_resume(self);
    } else {
        train_next(self);
    }
}

void InitTrainPath(edict_t* self, float default_speed) {
    SetDefault(self->speed, default_speed);
    SetConstantSpeed(self, self->speed);
    // Used as the leg counter by IsCirclingOnTheSpot, so a value from the map must not stay in it.
    self->count = 0;
    if (self->target) {
        SetThink(self, saved<func_train_find>, FRAMETIME);
    }
}

void SP_func_train(edict_t* self) {
    self->s.angles = vec3_origin;
    if (!InitBrush(self, MOVETYPE_PUSH)) {
        return;
    }
    SetMoveSounds(self, self->style ? STYLED_TRAIN_SOUNDS : sound_set_t{.middle = st.noise});
    SetDefault(self->dmg, 100);
    // Comes after the default, which would turn this 0 back into 100.
    if (self->spawnflags & TRAIN_BLOCK_STOPS) {
        self->dmg = 0;
    }
    self->use = saved<train_use>;
    self->blocked = saved<train_blocked>;
    gi.linkentity(self);

    InitTrainPath(self, 100);
    if (!self->target) {
        gi.dprintf("func_train without a target at %s\n", vtos(self->absmin).c_str());
    }
}

void SP_trigger_elevator(edict_t* self) {
    // Waits a frame because the train may spawn later than its trigger.
    SetThink(self, saved<trigger_elevator_init>, FRAMETIME);
}
