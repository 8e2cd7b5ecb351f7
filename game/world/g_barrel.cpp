/*
 * Two kinds of exploding barrel, both set up through InitBarrel and told apart by their die
 * callback. The one that can be pushed waits two frames, blasts and ends in an explosion effect.
 * The other deals its damage at once and turns into a short sprite, after which it is freed or, in
 * deathmatch, hidden until it can spawn again. A blast may remove the barrel itself, so both check
 * inuse before they go on.
 */
#include "world/g_barrel.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/g_monster.h"
#include "monsters/m_move.h"
#include "player/g_combat.h"
#include "player/g_explosion.h"
#include "world/g_decoration.h"
#include "world/g_gibs.h"
#include "world/g_mapent.h"
#include "world/g_rubble.h"

namespace {

// The generation-2 barrel's explosion is drawn this far above where it stood.
constexpr float SPRITE_LIFT = 20;

constexpr float RESPAWN_TIME = 30;
constexpr float RESPAWN_RETRY_TIME = 5;

void barrelanim(edict_t* self) {
    LoopFrames(self, 0, 7);
}

constexpr decoration_t HOST_BARREL = {
    .model = "models/objects/barrels/tris.md2",
    .mins = {-16, -16, 0},
    .maxs = {16, 16, 40},
    .think = saved<M_droptofloor>,
    .think_delay = 2 * FRAMETIME,
};

constexpr decoration_t ULK2_BARREL = {
    .model = "models/objects/ulk2barrel/tris.md2",
    .mins = {-16, -16, -16},
    .maxs = {16, 16, 28},
    .think = saved<barrelanim>,
};

// SpawnDecoration comes last, since it links the entity and starts the look's think.
void InitBarrel(edict_t* self, const decoration_t& look, int health, saved_ptr<die_fn> die) {
    SetDefault(self->mass, 400);
    SetDefault(self->health, health);
    SetDefault(self->dmg, 150);
    self->model = look.model;
    self->takedamage = DAMAGE_YES;
    self->die = die;
    self->monsterinfo.aiflags = AIFLAG_NO_STEP;
    SpawnDecoration(self, look);
}

void barrel_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    constexpr float PUSH_SPEED = 20;  // by someone of the barrel's own mass
    // Someone in the air, or standing on the barrel, does not push it.
    if (!other->groundentity || other->groundentity == self) {
        return;
    }
    // A pusher of mass 200 against the default 400 has strength 0.5, and so moves the barrel at 10
    // units a second.
    const float strength = static_cast<float>(other->mass) / static_cast<float>(self->mass);
    M_walkmove(self, vectoyaw(self->s.origin - other->s.origin), PUSH_SPEED * strength * FRAMETIME);
}

void barrel_explode(edict_t* self) {
    Blast(self, AttackerFor(self), DEATH_BARREL);
    if (!self->inuse) {
        return;
    }
    ThrowBarrelDebris(self);
    if (self->groundentity) {
        BecomeExplosion2(self);
    } else {
        BecomeExplosion1(self);
    }
}

// The pause lets a row of barrels go off one after the other.
void barrel_delay(edict_t* self, edict_t*, edict_t* attacker, int, const vec3_t&) {
    // Further hits during the wait must not call this again, as each would put the explosion off.
    self->takedamage = DAMAGE_NO;
    self->activator = attacker;
    SetThink(self, saved<barrel_explode>, 2 * FRAMETIME);
}

// The trace starts and ends at the same point, so it only tests whether the spot is taken. If an
// entity other than a brush model is there, the same think tries again 5 seconds later.
void d_spawnbarrel(edict_t* self) {
    const trace_t trace = TraceEntity(self, self->s.origin, self->s.origin, CONTBIT_MONSTER | CONTBIT_PLAYER_CLIP);
    if (trace.ent && trace.ent->solid != SOLID_BSP) {
        self->nextthink = level.time + RESPAWN_RETRY_TIME;
        return;
    }
    SP_d_misc_barrel(self);
    PlaySound(self, SNDCHAN_AUTO, "ulk2items/itemrespawn.wav");
}

void d_barrellexplode(edict_t* self) {
    constexpr int SPRITE_FRAMES = 2;
    if (++self->s.frame < SPRITE_FRAMES) {
        self->nextthink = level.time + FRAMETIME;
        return;
    }
    if (!IsDeathmatch()) {
        G_FreeEdict(self);
        return;
    }

    // The entity is kept for the respawn and lowered by what d_barrel_delay raised it, so that the
    // barrel returns to where it stood.
    self->svflags |= SVFLAG_NOT_SENT;
    self->flags |= ENTFLAG_RESPAWNING;
    self->s.origin.z -= SPRITE_LIFT;
    SetThink(self, saved<d_spawnbarrel>, RESPAWN_TIME);
    gi.linkentity(self);
}

void d_barrel_delay(edict_t* self, edict_t*, edict_t* attacker, int, const vec3_t&) {
    constexpr float EXTRA_REACH = 30;

    // Switched off before the radius damage, because a neighbour set off by it may strike back
    // while this call is still running.
    self->takedamage = DAMAGE_NO;
    self->activator = attacker;
    const auto damage = static_cast<float>(self->dmg);
    // The default damage of 150 reaches 180 units.
    T_RadiusDamage(self, attacker, damage, nullptr, damage + EXTRA_REACH, DEATH_ULK2_BARREL);
    if (!self->inuse) {
        return;
    }
    if (!IsDeathmatch()) {
        ThrowBarrelDebris(self);
    }
    PlaySound(self, SNDCHAN_AUTO, "ulk2world/barexp.wav");
    SendTempEntity(TE_ROCKET_EXPLOSION, self->s.origin, MULTICAST_PVS);

    BecomeSprite(self, self->s.origin + vec3_t{0, 0, SPRITE_LIFT}, "sprites/Drexp.sp2");
    SetThink(self, saved<d_barrellexplode>, 2 * FRAMETIME);
}

}  // namespace

void SP_misc_explobox(edict_t* self) {
    if (RemovedInDeathmatch(self)) {
        return;
    }
    if (HasDyxFlag(DYXFLAG_FORCE_ZODIZ)) {
        SP_d_misc_barrel(self);
        return;
    }

    for (const char* model : {DEBRIS_BIG, DEBRIS_SMALL, DEBRIS_CORNER}) {
        gi.modelindex(model);
    }
    self->movetype = MOVETYPE_STEP;
    self->touch = saved<barrel_touch>;
    InitBarrel(self, HOST_BARREL, 10, saved<barrel_delay>);
}

void SP_d_misc_barrel(edict_t* self) {
    // On a respawn the entity is still hidden by d_barrellexplode. On a first spawn this changes
    // nothing.
    self->svflags &= ~SVFLAG_NOT_SENT;
    self->flags &= ~ENTFLAG_RESPAWNING;
    InitBarrel(self, ULK2_BARREL, 20, saved<d_barrel_delay>);
}
