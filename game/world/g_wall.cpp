/*
 * Brush entities that are shown and hidden, dropped or blown apart, and a switch for area portals.
 * The spawn functions read the flags and install handlers in `use`, `touch`, `die` or a think, and
 * later changes of state happen in those handlers. A hidden brush is both SOLID_NOT and not sent
 * to clients, and the wall's handler reads `solid` to learn which state it is in. A handler meant
 * to work once clears `use` itself.
 */
#include "world/g_wall.h"

#include <algorithm>

#include "core/g_utils.h"
#include "player/g_combat.h"
#include "world/g_gibs.h"
#include "world/g_mapent.h"
#include "world/g_mover.h"
#include "world/g_rubble.h"

namespace {

constexpr int WALL_TRIGGER_SPAWN = 1;
constexpr int WALL_TOGGLE = 2;
constexpr int WALL_START_ON = 4;
constexpr int WALL_ANIMATED = 8;
constexpr int WALL_ANIMATED_FAST = 16;

// Of func_object and func_explosive.
constexpr int BRUSH_TRIGGER_SPAWN = 1;
constexpr int BRUSH_ANIMATED = 2;
constexpr int BRUSH_ANIMATED_FAST = 4;

void HideBrush(edict_t* self) {
    self->solid = SOLID_NOT;
    self->svflags |= SVFLAG_NOT_SENT;
    gi.linkentity(self);
}

void ShowBrush(edict_t* self) {
    self->solid = SOLID_BSP;
    self->svflags &= ~SVFLAG_NOT_SENT;
    LinkWithTelefrag(self);
}

void Use_Areaportal(edict_t* self, edict_t*, edict_t*) {
    // `count` flips between 0 and 1, so each use reverses the portal that `style` numbers.
    self->count = !self->count;
    gi.SetAreaPortalState(self->style, self->count);
}

void func_wall_use(edict_t* self, edict_t*, edict_t*) {
    // Without the toggle flag this use is the last one.
    if (!(self->spawnflags & WALL_TOGGLE)) {
        self->use = nullptr;
    }
    if (self->solid == SOLID_NOT) {
        ShowBrush(self);
    } else {
        HideBrush(self);
    }
}

// Only what it lands squarely on is crushed.
void func_object_touch(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t&) {
    // A unit normal reaches 1 only on a level face; a slope with a z of 0.98 does no harm.
    if (plane.normal.z >= 1 && other->takedamage) {
        Crush(self, other, self->dmg);
    }
}

// Run by the timed think or by a use. The touch handler is set only here, so a brush still waiting
// crushes nobody.
void func_object_release(edict_t* self) {
    self->movetype = MOVETYPE_TOSS;
    self->touch = saved<func_object_touch>;
}

void func_object_use(edict_t* self, edict_t*, edict_t*) {
    self->use = nullptr;
    func_object_release(self);
    ShowBrush(self);
}

void func_explosive_explode(edict_t* self, edict_t* inflictor, edict_t* attacker, int, const vec3_t&) {
    constexpr float RUBBLE_SPEED = 150;

    // A brush's origin says nothing of where it is.
    self->s.origin = AbsCenter(self);
    // Cleared before the blast and the targets, either of which could otherwise set this brush off
    // again.
    self->takedamage = DAMAGE_NO;
    self->use = nullptr;
    // Taken after the origin has moved to the centre. When a trigger sets it off, the inflictor is
    // the brush itself and the difference is zero.
    const vec3_t away = Normalized(self->s.origin - inflictor->s.origin);
    if (self->dmg) {
        Blast(self, attacker, DEATH_EXPLOSIVE);
    }
    // The blast can set off other things that remove this brush.
    if (!self->inuse) {
        return;
    }

    self->velocity = away * RUBBLE_SPEED;
    SetDefault(self->mass, 75);
    // Whole-number division: a mass of 75 gives 0 big and 3 small pieces, 400 gives 4 and 16, and
    // 2000 stops at 8 and 16.
    ScatterDebris(self, DEBRIS_BIG, std::min(self->mass / 100, 8), 1, self->size / 4);
    ScatterDebris(self, DEBRIS_SMALL, std::min(self->mass / 25, 16), 2, self->size / 4);

    G_UseTargets(self, attacker);
    if (self->dmg) {
        BecomeExplosion1(self);
    } else {
        G_FreeEdict(self);
    }
}

void func_explosive_use(edict_t* self, edict_t* other, edict_t* activator) {
    func_explosive_explode(self, self, activator ? activator : other, 0, vec3_origin);
}

void func_explosive_spawn(edict_t* self, edict_t*, edict_t*) {
    self->use = nullptr;
    ShowBrush(self);
}

}  // namespace

void SP_func_areaportal(edict_t* self) {
    self->use = saved<Use_Areaportal>;
    self->count = 0;  // closed
}

void SP_func_wall(edict_t* self) {
    if (!InitBrush(self, MOVETYPE_PUSH)) {
        return;
    }
    AnimateTextures(self, WALL_ANIMATED, WALL_ANIMATED_FAST);
    gi.linkentity(self);
    if (!(self->spawnflags & (WALL_TRIGGER_SPAWN | WALL_TOGGLE | WALL_START_ON))) {
        return;
    }

    // From here on the wall is one that can be used. It starts hidden unless START_ON is set, and
    // START_ON brings TOGGLE with it, so such a wall keeps its handler after the first use.
    self->spawnflags |= WALL_TRIGGER_SPAWN;
    self->use = saved<func_wall_use>;
    if (!(self->spawnflags & WALL_START_ON)) {
        HideBrush(self);
    } else if (!(self->spawnflags & WALL_TOGGLE)) {
        gi.dprintf("func_wall START_ON without TOGGLE\n");
        self->spawnflags |= WALL_TOGGLE;
    }
}

void SP_func_object(edict_t* self) {
    // So that it does not stick to the walls around it.
    constexpr vec3_t CLEARANCE = {1, 1, 1};

    if (!InitBrush(self, MOVETYPE_PUSH)) {
        return;
    }
    self->mins += CLEARANCE;
    self->maxs -= CLEARANCE;
    self->clipmask = TRACEMASK_MONSTER;
    SetDefault(self->dmg, 100);
    AnimateTextures(self, BRUSH_ANIMATED, BRUSH_ANIMATED_FAST);

    if (self->spawnflags) {
        self->use = saved<func_object_use>;
        HideBrush(self);
    } else {
        SetThink(self, saved<func_object_release>, 2 * FRAMETIME);
        gi.linkentity(self);
    }
}

void SP_func_explosive(edict_t* self) {
    if (RemovedInDeathmatch(self) || !InitBrush(self, MOVETYPE_PUSH)) {
        return;
    }
    // Registered at spawn, so that the debris models are known before anything breaks.
    gi.modelindex(DEBRIS_BIG);
    gi.modelindex(DEBRIS_SMALL);
    AnimateTextures(self, BRUSH_ANIMATED, BRUSH_ANIMATED_FAST);
    gi.linkentity(self);

    if (self->spawnflags & BRUSH_TRIGGER_SPAWN) {
        self->use = saved<func_explosive_spawn>;
        HideBrush(self);
    } else if (self->targetname) {
        // Returns before health and `die` are set, so a named brush that is visible from the start
        // breaks by use and not by damage. One that waits to be spawned goes on to take damage.
        self->use = saved<func_explosive_use>;
        return;
    }
    SetDefault(self->health, 100);
    self->takedamage = DAMAGE_YES;
    self->die = saved<func_explosive_explode>;
}
