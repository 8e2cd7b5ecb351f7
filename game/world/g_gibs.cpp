/*
 * Turns dying or destroyed entities into flying pieces, or into an explosion. ThrowGib and
 * ThrowDebris spawn new entities from the body's velocity, while ThrowHead and ThrowClientHead
 * convert the body itself, so a caller throws the gibs first and the head last. All four finish in
 * LinkForAWhile, which links the piece and sets the think that frees it. The explosions go through
 * BecomeExplosion, except that in CTF BecomeExplosion1 first sends a flag or a tech back.
 */
#include "world/g_gibs.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/g_worldspawn.h"
#include "core/q_math.h"
#include "generations/g_dyxctf.h"
#include "generations/g_dyxtech.h"
#include "player/g_explosion.h"

namespace {

constexpr float GIB_LIFE = 10;
constexpr float DEBRIS_LIFE = 5;
constexpr float TOP_SPIN = 600;
constexpr int MEAT_FRAMES = 10;

// Braces, unlike a call's arguments, fix the order of the draws.
vec3_t VelocityForDamage(int damage) {
    // The factor steps at 50 damage: the upward part is 140 to 210 for 49 damage and 240 to 360
    // for 50.
    return vec3_t{100 * crandom(), 100 * crandom(), 200 + 100 * frandom()} * (damage < 50 ? 0.7f : 1.2f);
}

vec3_t RandomSpin() {
    return vec3_t{frandom(), frandom(), frandom()} * TOP_SPIN;
}

// The vertical range has no downward side, so a piece rises at 200 or more even when the body was
// falling: a z of -400 becomes 200.
void ClipGibVelocity(edict_t* ent) {
    vec3_t& v = ent->velocity;
    v = {std::clamp(v.x, -300.0f, 300.0f), std::clamp(v.y, -300.0f, 300.0f), std::clamp(v.z, 200.0f, 500.0f)};
}

// Pieces last up to twice their shortest life, so that they do not all vanish at once.
void LinkForAWhile(edict_t* piece, float shortest_life) {
    // This also replaces any think that the entity still had from its life, which matters when a
    // body has become the head.
    SetThink(piece, saved<G_FreeEdict>, shortest_life + frandom() * shortest_life);
    gi.linkentity(piece);
}

// Steps through the meat's frames, one each server frame, from the 1 that gib_touch sets. After
// frame 9 it goes back to 0 and hands over to G_FreeEdict with 8 to 18 seconds left, in place of
// the time that LinkForAWhile gave.
void gib_think(edict_t* self) {
    self->nextthink = level.time + FRAMETIME;
    if (++self->s.frame >= MEAT_FRAMES) {
        self->s.frame = 0;
        SetThink(self, saved<G_FreeEdict>, 8 + frandom() * 10);
    }
}

void gib_touch(edict_t* self, edict_t*, const cplane_t& plane, const csurface_t&) {
    // Contacts in flight leave the touch armed. The first one on the ground clears it, so the
    // sound and the turn happen at most once.
    if (!self->groundentity) {
        return;
    }
    self->touch = nullptr;
    // A zero normal gives no direction to lie along.
    if (plane.normal == vec3_origin) {
        return;
    }

    PlaySound(self, SNDCHAN_VOICE, "misc/fhit3.wav");
    // The right vector of the normal's angles lies in the surface. For a floor's normal of (0, 0,
    // 1) it is horizontal, so the piece lies flat.
    self->s.angles = vectoangles(AngleVectors(vectoangles(plane.normal)).right);
    self->s.frame = 0;
    if (self->s.modelindex == sm_meat_index) {
        self->s.frame = 1;
        SetThink(self, saved<gib_think>, FRAMETIME);
    }
}

// Metal flies faster than flesh.
void LaunchGib(edict_t* gib, int damage, gibkind_t kind, float flesh_scale) {
    const bool organic = kind == GIBKIND_ORGANIC;
    gib->solid = SOLID_NOT;
    gib->s.effects |= EFFECT_GIB;
    gib->flags |= ENTFLAG_NO_KNOCKBACK;
    gib->takedamage = DAMAGE_YES;
    gib->die = saved<gib_die>;
    gib->movetype = organic ? MOVETYPE_TOSS : MOVETYPE_BOUNCE;
    // A body that becomes a head may still have the touch function of its life.
    gib->touch = nullptr;
    if (organic) {
        gib->touch = saved<gib_touch>;
    }
    // Adds to the velocity that the piece already has, so ThrowGib must copy the body's
    // beforehand. A flesh scale of 0.5 makes 1.0 for metal.
    gib->velocity += VelocityForDamage(damage) * (organic ? flesh_scale : flesh_scale + 0.5f);
    ClipGibVelocity(gib);
}

struct head_t {
    const char* model;
    int skin;
};

head_t ClientHeadOf(int generation) {
    switch (generation) {
    case GENERATION_ULK1:
        return {"models/objects/ulk1head/tris.md2", 0};
    case GENERATION_ULK2:
        return {"models/objects/ulk2head/tris.md2", 0};
    case GENERATION_ULK3:
        return {"models/objects/ulk3head/tris.md2", 0};
    default:
        return RandomBelow(2) ? head_t{"models/objects/gibs/head2/tris.md2", 1}
                              : head_t{"models/objects/gibs/skull/tris.md2", 0};
    }
}

// A flag or a tech must never leave the game. True when the entity was one.
bool RescueCtfItem(edict_t* self) {
    const bool red = HasClassname(self, "item_flag_team1");
    if (red || HasClassname(self, "item_flag_team2")) {
        const team_t team = red ? CTF_TEAM1 : CTF_TEAM2;
        CTFResetFlag(team);
        safe_bprintf(PRINTLVL_HIGH, "The %s flag has returned!\n", CTFTeamName(team));
        return true;
    }
    if (self->item && (self->item->flags & ITEMFLAG_TECH)) {
        CTFRespawnTech(self);
        return true;
    }
    return false;
}

void debris_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    G_FreeEdict(self);
}

void BecomeExplosion(edict_t* self, temp_event_t effect) {
    // A copy, so that the position does not depend on what becomes of the entity.
    const vec3_t origin = self->s.origin;
    SendTempEntity(effect, origin, MULTICAST_PVS);
    PlaySound(self, SNDCHAN_AUTO, "weapons/zvrockex.wav");
    gi.unlinkentity(self);
    GenRockExplode(self, origin);
}

}  // namespace

void gib_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    G_FreeEdict(self);
}

void ThrowGib(edict_t* self, const char* model, int damage, gibkind_t kind) {
    const vec3_t half = self->size * 0.5f;

    edict_t* gib = G_Spawn();
    // A random point within the body's box: a body 32 wide puts its pieces up to 16 to either side
    // of the center.
    gib->s.origin = AbsCenter(self) + vec3_t{crandom() * half.x, crandom() * half.y, crandom() * half.z};
    gib->s.modelindex = gi.modelindex(model);
    gib->velocity = self->velocity;
    LaunchGib(gib, damage, kind, 0.5f);
    gib->avelocity = RandomSpin();
    LinkForAWhile(gib, GIB_LIFE);
}

void ThrowHead(edict_t* self, const char* model, int damage, gibkind_t kind) {
    self->s.skinnum = self->s.frame = self->s.modelindex2 = self->s.sound = 0;
    self->mins = self->maxs = vec3_origin;
    gi.setmodel(self, model);
    self->s.effects &= ~EFFECT_FLIES;
    self->svflags &= ~SVFLAG_MONSTER;
    LaunchGib(self, damage, kind, 1);
    // Only the yaw is set, since LaunchGib leaves the spin alone.
    self->avelocity[YAW] = crandom() * TOP_SPIN;
    LinkForAWhile(self, GIB_LIFE);
}

void ThrowClientHead(edict_t* self, int damage) {
    // A player's `style` is read here as the generation.
    const head_t head = ClientHeadOf(self->style);
    self->s.modelindex = gi.modelindex(head.model);
    self->s.skinnum = head.skin;
    self->s.modelindex2 = self->s.frame = self->s.sound = 0;
    // An assignment, unlike the one in LaunchGib, so all other effects of the player end here.
    self->s.effects = EFFECT_GIB;
    self->flags |= ENTFLAG_NO_KNOCKBACK;
    self->mins = {-16, -16, 0};
    self->maxs = {16, 16, 16};
    self->takedamage = DAMAGE_NO;
    self->solid = SOLID_NOT;
    self->movetype = MOVETYPE_TOSS;
    // Not clipped as in LaunchGib: a fast player's head keeps its full speed.
    self->velocity += VelocityForDamage(damage);
    if (self->client) {
        self->client->anim_priority = ANIMPRIO_DEATH;
        // The frame is 0 by now, so the death animation is already at its end and does not move
        // the head's frame.
        self->client->anim_end = self->s.frame;
    }
    LinkForAWhile(self, GIB_LIFE);
}

void ThrowDebris(edict_t* self, const char* model, float speed, const vec3_t& origin) {
    edict_t* chunk = G_Spawn();
    chunk->classname = "debris";
    chunk->s.origin = origin;
    gi.setmodel(chunk, model);
    // The upward part is never negative before the body's velocity is added: a speed of 2 makes it
    // 0 to 400.
    chunk->velocity = self->velocity + vec3_t{100 * crandom(), 100 * crandom(), 100 + 100 * crandom()} * speed;
    chunk->avelocity = RandomSpin();
    chunk->movetype = MOVETYPE_BOUNCE;
    chunk->takedamage = DAMAGE_YES;
    chunk->die = saved<debris_die>;
    LinkForAWhile(chunk, DEBRIS_LIFE);
}

void BecomeExplosion1(edict_t* self) {
    // The item is looked at only in CTF. When it was rescued, no explosion is shown.
    if (!IsCtf() || !RescueCtfItem(self)) {
        BecomeExplosion(self, TE_EXPLOSION1);
    }
}

void BecomeExplosion2(edict_t* self) {
    BecomeExplosion(self, TE_EXPLOSION2);
}
