/*
 * Runs a lift as a cycle of states, each step starting the next through an arrival function or a
 * think. `pos1` is the top and `pos2` the bottom, and they become `start_origin` and `end_origin`,
 * so going up means moving to the start. A separate trigger, tied to the plat by its `enemy`
 * field, calls the plat up or keeps it waiting at the top. A plat with a `targetname` begins at
 * the top and ignores the trigger until it is used.
 */
#include "world/g_plat.h"

#include "core/g_utils.h"
#include "world/g_mapent.h"
#include "world/g_move.h"
#include "world/g_mover.h"

namespace {

constexpr int PLAT_LOW_TRIGGER = 1;

constexpr float WAIT_AT_TOP = 3;
constexpr float WAIT_AFTER_TOUCH = 1;

constexpr sound_set_t PLAT_SOUNDS = {"plats/pt1_strt.wav", "plats/pt1_mid.wav", "plats/pt1_end.wav"};
constexpr styled_sounds_t STYLED_PLAT_SOUNDS[] = {
    {3, {.start = "ulk2world/elvstart.wav", .end = "ulk2world/elvstop.wav"}},
    {4, {.start = "ulk1world/elvstart.wave", .end = "ulk1world/elvstop.wave"}},
};

void plat_hit_bottom(edict_t* self) {
    StopMoveSounds(self);
    self->moveinfo.state = MOVESTATE_BOTTOM;
}

void plat_go_down(edict_t* self) {
    StartMoveSounds(self);
    self->moveinfo.state = MOVESTATE_DOWN;
    Move_Calc(self, self->moveinfo.end_origin, saved<plat_hit_bottom>);
}

void plat_hit_top(edict_t* self) {
    StopMoveSounds(self);
    self->moveinfo.state = MOVESTATE_TOP;
    SetThink(self, saved<plat_go_down>, WAIT_AT_TOP);
}

void plat_go_up(edict_t* self) {
    StartMoveSounds(self);
    self->moveinfo.state = MOVESTATE_UP;
    Move_Calc(self, self->moveinfo.start_origin, saved<plat_hit_top>);
}

void plat_blocked(edict_t* self, edict_t* other) {
    if (!IsCreature(other)) {
        CrushObject(self, other);
        return;
    }

    Crush(self, other, self->dmg);
    // Turns back from the blocker in either direction. Move_Calc replaces the move under way, so
    // the old arrival function does not run.
    if (self->moveinfo.state == MOVESTATE_UP) {
        plat_go_down(self);
    } else if (self->moveinfo.state == MOVESTATE_DOWN) {
        plat_go_up(self);
    }
}

void Touch_Plat_Center(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    // The trigger outlives a plat that a kill target removes.
    edict_t* plat = self->enemy;
    // The `use` function tested by IsPlat tells whether the entity is still a plat, since its slot
    // may have been freed or taken by something else.
    if (!other->client || other->health <= 0 || !IsPlat(plat)) {
        return;
    }

    if (plat->moveinfo.state == MOVESTATE_BOTTOM) {
        plat_go_up(plat);
    } else if (plat->moveinfo.state == MOVESTATE_TOP) {
        // Counts from the latest touch and overrides WAIT_AT_TOP. A plat that arrives at 10 would
        // leave at 13, but a touch at 10.5 sets 11.5, and further touches keep putting that off.
        plat->nextthink = level.time + WAIT_AFTER_TOUCH;
    }
}

// The trigger spans the shaft, but keeps clear of its edges so that brushing the plat does not start it.
void SpawnInsideTrigger(edict_t* plat, float lip) {
    constexpr float INSET = 25;
    constexpr float HEADROOM = 8;

    edict_t* trigger = G_Spawn();
    trigger->solid = SOLID_TRIGGER;
    trigger->touch = saved<Touch_Plat_Center>;
    trigger->enemy = plat;
    trigger->s.origin = plat->pos1;

    vec3_t& mins = trigger->mins;
    vec3_t& maxs = trigger->maxs;
    for (const int axis : {0, 1}) {
        mins[axis] = plat->mins[axis] + INSET;
        maxs[axis] = plat->maxs[axis] - INSET;
        // A plat no wider than 50 has no room for both insets. One from -20 to 20 would give 5 to
        // -5, so the trigger becomes a strip one unit wide from the middle, 0 to 1.
        if (maxs[axis] <= mins[axis]) {
            mins[axis] = (plat->mins[axis] + plat->maxs[axis]) / 2;
            maxs[axis] = mins[axis] + 1;
        }
    }
    maxs.z = plat->maxs.z + HEADROOM;
    // Measured from the raised plat, as the trigger sits at `pos1`. With `maxs.z` 0, a travel of
    // 120 and a lip of 8, the trigger reaches from -120 to 8; the low form below ends at -112,
    // just over the lowered plat.
    mins.z = maxs.z - (plat->pos1.z - plat->pos2.z + lip);
    if (plat->spawnflags & PLAT_LOW_TRIGGER) {
        maxs.z = mins.z + HEADROOM;
    }
    gi.linkentity(trigger);
}

// A map counts per second, an accelerated move per frame.
float PerFrame(float key, float otherwise) {
    // A key of 200 becomes 20. The fallback is already per frame and is not divided.
    return key != 0 ? key / 10 : otherwise;
}

void Use_Plat(edict_t* self, edict_t*, edict_t*) {
    // A think is pending while the plat moves or waits at the top, so a use then changes nothing.
    if (self->nextthink == 0) {
        plat_go_down(self);
    }
}

}  // namespace

bool IsPlat(const edict_t* ent) {
    return ent && ent->use == Use_Plat;
}

void SP_func_plat(edict_t* self) {
    self->s.angles = vec3_origin;
    if (!InitBrush(self, MOVETYPE_PUSH)) {
        return;
    }
    SetMoveSounds(self, STYLED_PLAT_SOUNDS, PLAT_SOUNDS);
    self->use = saved<Use_Plat>;
    self->blocked = saved<plat_blocked>;
    self->speed = PerFrame(self->speed, 20);
    self->accel = PerFrame(self->accel, 5);
    self->decel = PerFrame(self->decel, 5);
    SetDefault(self->dmg, DEFAULT_CRUSH_DAMAGE);
    SetDefault(st.lip, 8);

    // A plat is built at the top of its shaft.
    const auto lip = static_cast<float>(st.lip);
    self->pos1 = self->pos2 = self->s.origin;
    // Without a `height` key the plat sinks by its own thickness less the lip: 128 thick with a
    // lip of 8 travels 120.
    self->pos2.z -= st.height ? static_cast<float>(st.height) : self->maxs.z - self->mins.z - lip;
    // Must come before the state is changed below, because it resets the state to
    // MOVESTATE_BOTTOM.
    InitMoveinfo(self);
    SpawnInsideTrigger(self, lip);

    if (self->targetname) {
        self->moveinfo.state = MOVESTATE_UP;  // deaf to its trigger until it has been used
    } else {
        self->s.origin = self->pos2;
    }
    gi.linkentity(self);
}
