#include "world/g_laser.h"

#include <cstdint>

#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "player/g_combat.h"
#include "world/g_mapent.h"

namespace {

constexpr int LASER_ON = 1;
constexpr int LASER_FAT = 64;
constexpr int LASER_SPARKS_DUE = INT32_MIN;  // set by the game, not by maps

constexpr float LASER_RANGE = 2048;

struct laser_color_t {
    int spawnflag;
    uint32_t palette;  // four indices, among which the client picks at random
};

constexpr laser_color_t LASER_COLORS[] = {
    {2, 0xf2f2f0f0},   // red
    {4, 0xd0d1d2d3},   // green
    {8, 0xf3f3f1f1},   // blue
    {16, 0xdcdddedf},  // yellow
    {32, 0xe0e1e2e3},  // orange
};

int32_t ColorOf(const edict_t* self) {
    for (const laser_color_t& color : LASER_COLORS) {
        if (self->spawnflags & color.spawnflag) {
            return static_cast<int32_t>(color.palette);
        }
    }
    return 0;
}

void FollowEnemy(edict_t* self) {
    if (self->enemy && !self->enemy->inuse) {
        self->enemy = nullptr;
    }
    if (!self->enemy) {
        return;
    }
    const vec3_t dir = Normalized(AbsCenter(self->enemy) - self->s.origin);
    if (dir != self->movedir) {
        self->movedir = dir;
        self->spawnflags |= LASER_SPARKS_DUE;
    }
}

// Burns its way through creatures, and returns the trace that ended the beam.
trace_t CastBeam(edict_t* self) {
    // Bodies that overlap can hand the beam back and forth.
    constexpr int MAX_PIERCED = 32;

    const vec3_t end = self->s.origin + self->movedir * LASER_RANGE;
    trace_t trace = TraceLine(self->s.origin, end, self, TRACEMASK_LASER);
    for (int pierced = 0; pierced < MAX_PIERCED && trace.fraction < 1; pierced++) {
        edict_t* hit = trace.ent;
        const bool passes = IsCreature(hit) && !trace.allsolid;
        if (hit->takedamage && !(hit->flags & ENTFLAG_LASER_IMMUNE)) {
            T_Damage(hit, self, AttackerFor(self), self->movedir, trace.endpos, vec3_origin, self->dmg, 1,
                     DMGFLAG_ENERGY, DEATH_TARGET_LASER);
        }
        if (!passes || !self->inuse) {
            break;
        }
        trace = TraceLine(trace.endpos, end, hit, TRACEMASK_LASER);
    }
    return trace;
}

void target_laser_think(edict_t* self) {
    // Before the damage, because a death may switch the laser off.
    self->nextthink = level.time + FRAMETIME;

    const int sparks = self->spawnflags & LASER_SPARKS_DUE ? 8 : 4;
    FollowEnemy(self);
    const trace_t trace = CastBeam(self);
    if (!self->inuse) {
        return;
    }

    self->s.old_origin = trace.endpos;  // where clients draw a beam to
    if (trace.fraction < 1 && self->spawnflags & LASER_SPARKS_DUE) {
        self->spawnflags &= ~LASER_SPARKS_DUE;
        SendParticles(TE_LASER_SPARKS, sparks, trace.endpos, trace.plane.normal, static_cast<uint8_t>(self->s.skinnum));
    }
}

void target_laser_on(edict_t* self) {
    self->activator = AttackerFor(self);
    self->spawnflags |= LASER_ON | LASER_SPARKS_DUE;
    self->svflags &= ~SVFLAG_NOT_SENT;
    target_laser_think(self);
}

void target_laser_off(edict_t* self) {
    self->spawnflags &= ~LASER_ON;
    self->svflags |= SVFLAG_NOT_SENT;
    self->nextthink = 0;
}

void target_laser_use(edict_t* self, edict_t*, edict_t* activator) {
    self->activator = activator;
    if (self->spawnflags & LASER_ON) {
        target_laser_off(self);
    } else {
        target_laser_on(self);
    }
}

void AimLaser(edict_t* self) {
    if (!self->target) {
        G_SetMovedir(self->s.angles, self->movedir);
        return;
    }
    self->enemy = G_Find(nullptr, &edict_t::targetname, self->target);
    if (!self->enemy) {
        gi.dprintf("%s at %s: %s is a bad target\n", self->classname, vtos(self->s.origin).c_str(), self->target);
    }
}

void target_laser_start(edict_t* self) {
    self->s.renderfx |= RENDERFX_BEAM | RENDERFX_FULL_BRIGHT;
    self->s.modelindex = MODELINDEX_WORLD;                  // never drawn, but without one it would not be sent
    self->s.frame = self->spawnflags & LASER_FAT ? 16 : 4;  // a beam's width
    self->s.skinnum = ColorOf(self);
    AimLaser(self);
    SetDefault(self->dmg, 1);
    self->use = saved<target_laser_use>;
    self->think = saved<target_laser_think>;
    self->mins = {-8, -8, -8};
    self->maxs = {8, 8, 8};
    gi.linkentity(self);

    if (self->spawnflags & LASER_ON) {
        target_laser_on(self);
    } else {
        target_laser_off(self);
    }
}

}  // namespace

void SP_target_laser(edict_t* self) {
    // What it aims at may not have spawned yet.
    SetThink(self, saved<target_laser_start>, 1);
}
