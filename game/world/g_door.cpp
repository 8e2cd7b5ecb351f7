/*
 * Moves doors and water between two positions and fires their targets when they open. door_use
 * acts on a whole team through its master: each member goes through door_go_up, door_hit_top,
 * door_go_down and door_hit_bottom, with moveinfo.state recording the phase. Doors with neither
 * health nor a targetname get a touch trigger shortly after spawning, while the others wait for
 * damage or use. A creature in the way is hurt, and the team may then turn back.
 */
#include "world/g_door.h"

#include <utility>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "world/g_mapent.h"
#include "world/g_move.h"

namespace {

constexpr int DOOR_START_OPEN = 1;
constexpr int DOOR_REVERSE = 2;
constexpr int DOOR_CRUSHER = 4;
constexpr int DOOR_NO_MONSTERS = 8;
constexpr int DOOR_ANIMATED = 16;
constexpr int DOOR_TOGGLE = 32;
constexpr int DOOR_ANIMATED_FAST = 64;  // sliding doors
// The same bit as DOOR_ANIMATED_FAST, which is why SP_func_door_rotating passes no flag for fast
// animation.
constexpr int DOOR_ROLLS = 64;          // rotating doors
constexpr int DOOR_PITCHES = 128;

constexpr float DOOR_SPEED = 100;

constexpr styled_sounds_t STYLED_DOOR_SOUNDS[] = {
    {2, {.start = "ulk2world/dooropen.wav", .end = "ulk2world/doorclose.wav"}},
    {3, {.start = "ulk2world/dooropen.wav", .end = "ulk2world/doorclose.wav"}},
    {7, {.start = "ulk2world/dooropen2.wav", .end = "ulk2world/doorclose2.wav"}},
    {8, {.start = "ulk1world/dooropen.wav", .end = "ulk1world/doorclose.wav"}},
    {9, {.start = "ulk1world/dooropen2.wav", .end = "ulk1world/dooropen2.wav"}},
};
constexpr sound_set_t WATER_SOUNDS = {.start = "world/mov_watr.wav", .end = "world/stp_watr.wav"};

// A door that has not been given a master stands for itself.
edict_t* MasterOf(edict_t* door) {
    return door->teammaster ? door->teammaster : door;
}

// Anything may be in a door's team, but only doors move with it.
void StartDoor(edict_t* self, movestate_t state, arrival_t done) {
    moveinfo_t& move = self->moveinfo;
    StartMoveSounds(self);
    move.state = state;
    // A member of another class gets the state and the sounds but no motion, so `done` is never
    // set up for it here.
    if (HasClassname(self, "func_door")) {
        Move_Calc(self, state == MOVESTATE_UP ? move.end_origin : move.start_origin, done);
    } else if (HasClassname(self, "func_door_rotating")) {
        AngleMove_Calc(self, done);
    }
}

void door_hit_bottom(edict_t* self) {
    StopMoveSounds(self);
    self->moveinfo.state = MOVESTATE_BOTTOM;
    // The portals close only once the door is shut, and door_go_up opens them as soon as it starts
    // to move, so the view through a gap is not cut off.
    door_use_areaportals(self, false);
}

void door_go_down(edict_t* self) {
    // Only doors that can be shot have a max_health. This undoes what door_killed did to them.
    if (self->max_health) {
        self->takedamage = DAMAGE_YES;
        self->health = self->max_health;
    }
    StartDoor(self, MOVESTATE_DOWN, saved<door_hit_bottom>);
}

void CloseAfterWait(edict_t* self) {
    // A negative wait schedules nothing, and the door stays where it is.
    if (self->moveinfo.wait >= 0) {
        SetThink(self, saved<door_go_down>, self->moveinfo.wait);
    }
}

void door_hit_top(edict_t* self) {
    StopMoveSounds(self);
    self->moveinfo.state = MOVESTATE_TOP;
    // A toggled door stays open until its next use.
    if (!(self->spawnflags & DOOR_TOGGLE)) {
        CloseAfterWait(self);
    }
}

// A door already on its way up is left alone, and an open one only has its wait started afresh.
// One that is closing turns round and fires its targets again.
void door_go_up(edict_t* self, edict_t* activator) {
    if (self->moveinfo.state == MOVESTATE_UP) {
        return;
    }
    if (self->moveinfo.state == MOVESTATE_TOP) {
        CloseAfterWait(self);
        return;
    }
    StartDoor(self, MOVESTATE_UP, saved<door_hit_top>);
    G_UseTargets(self, activator);
    door_use_areaportals(self, true);
}

void door_use(edict_t* self, edict_t*, edict_t* activator) {
    // Only the master answers, and its state alone decides the direction for all members, so the
    // team stays in step.
    if (self->flags & ENTFLAG_TEAM_SLAVE) {
        return;
    }

    const movestate_t state = self->moveinfo.state;
    const bool closes = self->spawnflags & DOOR_TOGGLE && (state == MOVESTATE_UP || state == MOVESTATE_TOP);
    for (edict_t* member : TeamChain(self)) {
        // After the first use the door no longer tells its message to those who touch it.
        member->message = nullptr;
        member->touch = nullptr;
        if (closes) {
            door_go_down(member);
        } else {
            door_go_up(member, activator);
        }
    }
}

void Touch_DoorTrigger(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    constexpr float TRIGGER_PERIOD = 1;
    constexpr float PUSH_SOUND_PAUSE = 0.2f;

    // The trigger outlives a door that a kill target removes.
    edict_t* door = self->owner;
    if (other->health <= 0 || !IsCreature(other) || door->use != door_use) {
        return;
    }
    if (IsMonster(other) && door->spawnflags & DOOR_NO_MONSTERS) {
        return;
    }

    if (NeedsUseKey(other)) {
        if (!PressesUseKey(other)) {
            return;
        }
        other->client->dlasttouchsound = level.time + PUSH_SOUND_PAUSE;
        // Stamped here as well, so that for the next second nobody opens the door just by walking
        // into the trigger.
        self->touch_debounce_time = level.time + TRIGGER_PERIOD;
    } else if (!Debounce(self->touch_debounce_time, TRIGGER_PERIOD)) {
        return;
    }
    door_use(door, other, other);
}

// One trigger serves the whole team. It reaches 60 units beyond the common bounds in x and y but
// no higher: a team from x 0 to 128 gets a trigger from -60 to 188. The members must be chained
// before this runs.
void Think_SpawnDoorTrigger(edict_t* self) {
    constexpr vec3_t REACH = {60, 60, 0};
    if (self->flags & ENTFLAG_TEAM_SLAVE) {
        return;
    }

    vec3_t mins = self->absmin;
    vec3_t maxs = self->absmax;
    for (const edict_t* member : TeamChain(self)) {
        AddPointToBounds(member->absmin, mins, maxs);
        AddPointToBounds(member->absmax, mins, maxs);
    }

    edict_t* trigger = G_Spawn();
    trigger->mins = mins - REACH;
    trigger->maxs = maxs + REACH;
    trigger->owner = self;
    trigger->solid = SOLID_TRIGGER;
    trigger->touch = saved<Touch_DoorTrigger>;
    gi.linkentity(trigger);

    if (self->spawnflags & DOOR_START_OPEN) {
        door_use_areaportals(self, true);
    }
    // This think took the place of the one that InitDoor gives to other doors, so the team's
    // speeds are worked out here.
    Think_CalcMoveSpeed(self);
}

void door_blocked(edict_t* self, edict_t* other) {
    if (!IsCreature(other)) {
        CrushObject(self, other, {.spares_items = self->style != 0, .clears_corpses = true});
        return;
    }

    Crush(self, other, self->dmg);
    // The damage may have removed the door. A crusher keeps pressing instead of turning back.
    if (!self->inuse || self->spawnflags & DOOR_CRUSHER) {
        return;
    }
    // A host door that never returns by itself would stay shut for good if it gave way.
    if (self->moveinfo.wait < 0 && self->style == 0) {
        return;
    }

    const bool was_closing = self->moveinfo.state == MOVESTATE_DOWN;
    // The whole team turns round, not just the member that was blocked, or its parts would drift
    // out of step.
    for (edict_t* member : TeamChain(MasterOf(self))) {
        if (was_closing) {
            door_go_up(member, member->activator);
        } else {
            door_go_down(member);
        }
    }
}

void door_killed(edict_t* self, edict_t*, edict_t* attacker, int, const vec3_t&) {
    edict_t* master = MasterOf(self);
    // Shooting one member opens them all, so none of them may take damage until door_go_down
    // allows it again.
    for (edict_t* member : TeamChain(master)) {
        member->health = member->max_health;
        member->takedamage = DAMAGE_NO;
    }
    // Through the callback, because a secret door opens in its own way.
    if (master->use) {
        master->use(master, attacker, attacker);
    }
}

void door_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    constexpr float MESSAGE_PERIOD = 5;
    if (other->client && self->message && Debounce(self->touch_debounce_time, MESSAGE_PERIOD)) {
        safe_centerprintf(other, "%s", self->message);
        PlaySound(other, SNDCHAN_AUTO, "misc/talk1.wav");
    }
}

void SetDoorSlide(edict_t* self) {
    SetSlide(self, st.lip);
    if (self->spawnflags & DOOR_START_OPEN) {
        // pos1 is where a door rests. After the swap the door rests at its open position, and
        // going up closes it.
        std::swap(self->pos1, self->pos2);
        self->s.origin = self->pos1;
    }
}

void SetDoorTurn(edict_t* self) {
    if (!st.distance) {
        ReportMistake(self, "with no distance set");
        st.distance = 90;
    }
    self->moveinfo.distance = static_cast<float>(st.distance);

    // Rolling wins if both flags are set, and a door with neither turns about the vertical axis.
    const int axis = self->spawnflags & DOOR_ROLLS ? ROLL : self->spawnflags & DOOR_PITCHES ? PITCH : YAW;
    self->movedir[axis] = self->spawnflags & DOOR_REVERSE ? -1 : 1;
    self->pos1 = self->s.angles;
    // From yaw 0 with a distance of 90, pos2 is 90, or -90 in reverse. If the door starts open, it
    // rests at 90 and ends at 0, so movedir must change sign to keep pointing from pos1 to pos2.
    self->pos2 = self->pos1 + self->movedir * self->moveinfo.distance;
    if (self->spawnflags & DOOR_START_OPEN) {
        std::swap(self->pos1, self->pos2);
        self->s.angles = self->pos1;
        self->movedir = -self->movedir;
    }
}

void InitDoor(edict_t* self) {
    SetDefaultSpeed(self, DOOR_SPEED);
    SetDefault(self->wait, 3);
    SetDefault(self->dmg, DEFAULT_CRUSH_DAMAGE);
    InitMoveinfo(self);
    InitDoorHealthOrMessage(self);
    self->use = saved<door_use>;
    self->blocked = saved<door_blocked>;
    if (!self->team) {
        self->teammaster = self;
    }
    gi.linkentity(self);

    // Teams are not chained until the whole map has spawned.
    if (self->health || self->targetname) {
        SetThink(self, saved<Think_CalcMoveSpeed>, FRAMETIME);
    } else {
        SetThink(self, saved<Think_SpawnDoorTrigger>, FRAMETIME);
    }
}

}  // namespace

void InitDoorHealthOrMessage(edict_t* self) {
    if (self->health) {
        self->max_health = self->health;
        self->takedamage = DAMAGE_YES;
        self->die = saved<door_killed>;
    } else if (self->targetname && self->message) {
        gi.soundindex("misc/talk.wav");
        self->touch = saved<door_touch>;
    }
}

void door_use_areaportals(const edict_t* self, bool open) {
    for (const edict_t* target : EntitiesNamed(self->target)) {
        // Other entities may share the name. For an area portal, style holds the number of the
        // portal to switch.
        if (EqualsNoCase(TextOf(target->classname), "func_areaportal")) {
            gi.SetAreaPortalState(target->style, open);
        }
    }
}

void SP_func_door(edict_t* self) {
    G_SetMovedir(self->s.angles, self->movedir);
    if (!InitBrush(self, MOVETYPE_PUSH)) {
        return;
    }
    const bool has_host_sounds = self->style == 0 && self->sounds != SOUNDS_SILENT;
    SetMoveSounds(self, STYLED_DOOR_SOUNDS, has_host_sounds ? DOOR_SOUNDS : sound_set_t{});
    AnimateTextures(self, DOOR_ANIMATED, DOOR_ANIMATED_FAST);
    SetDefault(self->speed, DOOR_SPEED);
    if (IsDeathmatch()) {
        // The default must be in place before this, so that a door with no speed of its own goes
        // from 100 to 200.
        self->speed *= 2;
    }
    SetDefault(st.lip, 8);
    SetDoorSlide(self);
    InitDoor(self);
}

void SP_func_door_rotating(edict_t* self) {
    if (!InitBrush(self, MOVETYPE_PUSH)) {
        return;
    }
    if (self->sounds != SOUNDS_SILENT) {
        SetMoveSounds(self, DOOR_SOUNDS);
    }
    AnimateTextures(self, DOOR_ANIMATED, 0);
    SetDoorTurn(self);
    InitDoor(self);

    // Here the two positions are angles.
    self->moveinfo.start_origin = self->moveinfo.end_origin = self->s.origin;
    self->moveinfo.end_angles = self->pos2;
}

void SP_func_water(edict_t* self) {
    constexpr int SOUNDS_WATER = 1;
    constexpr int SOUNDS_LAVA = 2;

    G_SetMovedir(self->s.angles, self->movedir);
    if (!InitBrush(self, MOVETYPE_PUSH)) {
        return;
    }
    if (self->sounds == SOUNDS_WATER || self->sounds == SOUNDS_LAVA) {
        SetMoveSounds(self, WATER_SOUNDS);
    }
    SetDefault(self->speed, 25);
    self->accel = self->decel = self->speed;
    SetDefault(self->wait, -1);
    // Without a wait of its own, water stays at either end until it is used again.
    if (self->wait == -1) {
        self->spawnflags |= DOOR_TOGGLE;
    }
    SetDoorSlide(self);
    InitMoveinfo(self);
    self->use = saved<door_use>;
    // StartDoor picks the kind of motion by class name, so water under its own name would never
    // move.
    self->classname = "func_door";
    gi.linkentity(self);
}
