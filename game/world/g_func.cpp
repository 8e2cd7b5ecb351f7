/*
 * Rotating brushes, timers, conveyor belts and kill boxes, all of them worked through their use
 * callback. Whether one is running is read from ordinary fields: a rotating brush from avelocity,
 * a timer from nextthink, and a belt from a bit of its spawnflags. Code that changes these fields
 * therefore also switches the entity on or off.
 */
#include "world/g_func.h"

#include "core/g_utils.h"
#include "core/q_math.h"
#include "world/g_mapent.h"
#include "world/g_mover.h"

namespace {

constexpr int ROTATING_START_ON = 1;
constexpr int ROTATING_REVERSE = 2;
constexpr int ROTATING_ROLLS = 4;
constexpr int ROTATING_PITCHES = 8;
constexpr int ROTATING_TOUCH_PAIN = 16;
constexpr int ROTATING_STOPS = 32;
constexpr int ROTATING_ANIMATED = 64;
constexpr int ROTATING_ANIMATED_FAST = 128;

constexpr int TIMER_START_ON = 1;

constexpr int CONVEYOR_ON = 1;
constexpr int CONVEYOR_TOGGLE = 2;

void rotating_blocked(edict_t* self, edict_t* other) {
    Crush(self, other, self->dmg);
}

void rotating_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    if (self->avelocity != vec3_origin) {
        Crush(self, other, self->dmg);
    }
}

void rotating_use(edict_t* self, edict_t*, edict_t*) {
    if (self->avelocity != vec3_origin) {
        self->s.sound = 0;
        self->avelocity = vec3_origin;
        self->touch = nullptr;
        return;
    }
    self->s.sound = self->moveinfo.sound_middle;
    // movedir is 1 or -1 on a single axis, so speed is in degrees per second.
    self->avelocity = self->movedir * self->speed;
    if (self->spawnflags & ROTATING_TOUCH_PAIN) {
        self->touch = saved<rotating_touch>;
    }
}

float TimerInterval(const edict_t* self) {
    // crandom lies between -1 and 1, so a wait of 5 with a random of 2 gives 3 to 7 seconds.
    return self->wait + crandom() * self->random;
}

void func_timer_think(edict_t* self) {
    // Armed first, so that a timer which its own targets use is switched off by that.
    self->nextthink = level.time + TimerInterval(self);
    G_UseTargets(self, self->activator);
}

void func_timer_use(edict_t* self, edict_t*, edict_t* activator) {
    self->activator = activator;
    // Using a running timer stops it. A stopped one fires at once, or after its delay if it has
    // one.
    if (self->nextthink != 0) {
        self->nextthink = 0;
    } else if (self->delay != 0) {
        self->nextthink = level.time + self->delay;
    } else {
        func_timer_think(self);
    }
}

// `count` keeps the speed while the belt stands.
void func_conveyor_use(edict_t* self, edict_t*, edict_t*) {
    self->spawnflags ^= CONVEYOR_ON;
    self->speed = self->spawnflags & CONVEYOR_ON ? static_cast<float>(self->count) : 0;
    // Without the toggle flag the kept speed is good for one start: the next use stops the belt,
    // and later ones find a speed of 0.
    if (!(self->spawnflags & CONVEYOR_TOGGLE)) {
        self->count = 0;
    }
}

void use_killbox(edict_t* self, edict_t*, edict_t*) {
    KillBox(self);
}

}  // namespace

void SP_func_rotating(edict_t* self) {
    const int flags = self->spawnflags;
    if (!InitBrush(self, flags & ROTATING_STOPS ? MOVETYPE_STOP : MOVETYPE_PUSH)) {
        return;
    }
    const int axis = flags & ROTATING_ROLLS ? ROLL : flags & ROTATING_PITCHES ? PITCH : YAW;
    self->movedir[axis] = flags & ROTATING_REVERSE ? -1 : 1;
    SetDefault(self->speed, 100);
    SetDefault(self->dmg, DEFAULT_CRUSH_DAMAGE);
    AnimateTextures(self, ROTATING_ANIMATED, ROTATING_ANIMATED_FAST);
    self->use = saved<rotating_use>;
    self->blocked = saved<rotating_blocked>;
    // Goes through the use callback, which needs the axis and speed set above and finds the brush
    // at rest.
    if (flags & ROTATING_START_ON) {
        rotating_use(self, nullptr, nullptr);
    }
    gi.linkentity(self);
}

void SP_func_timer(edict_t* self) {
    SetDefault(self->wait, 1);
    // With random as large as wait, an interval could shrink to nothing or turn negative. A wait
    // of 1 and a random of 2 become 1 and 1 - FRAMETIME, which leaves at least FRAMETIME between
    // firings.
    if (self->random >= self->wait) {
        self->random = self->wait - FRAMETIME;
        gi.dprintf("func_timer at %s has random >= wait\n", vtos(self->s.origin).c_str());
    }
    self->svflags = SVFLAG_NOT_SENT;
    self->use = saved<func_timer_use>;
    self->think = saved<func_timer_think>;
    if (self->spawnflags & TIMER_START_ON) {
        self->nextthink = level.time + 1 + st.pausetime + self->delay + TimerInterval(self);
        // Nobody has used this timer yet, so it stands as its own activator.
        self->activator = self;
    }
}

void SP_func_conveyor(edict_t* self) {
    if (!InitBrush(self, MOVETYPE_NONE)) {
        return;
    }
    SetDefault(self->speed, 100);
    // A belt that starts on keeps the `count` of its map for a restart.
    if (!(self->spawnflags & CONVEYOR_ON)) {
        // `count` holds whole numbers, so a speed of 62.5 restarts as 62.
        self->count = Truncate(self->speed);
        self->speed = 0;
    }
    self->use = saved<func_conveyor_use>;
    gi.linkentity(self);
}

void SP_func_killbox(edict_t* self) {
    // Not solid, so it blocks nothing and acts only when used.
    InitVolume(self, SOLID_NOT);
    self->use = saved<use_killbox>;
}
