/*
 * Deals with what is left of a dead player: a body that stays behind, or flying pieces.
 * CopyToBodyQue copies the player into the next of a fixed ring of body entities, which
 * InitBodyQue must have spawned beforehand. Such a body can still be shot, and body_die breaks it
 * up once its health is low enough, while GibPlayer does the same for a player directly. Both look
 * up sounds and pieces by the class number kept in the entity's style field.
 */
#include "player/p_corpse.h"

#include <span>

#include "core/g_messages.h"
#include "core/g_utils.h"
#include "generations/g_dyxclass.h"
#include "generations/p_dyxclient.h"
#include "player/p_anim.h"
#include "world/g_gibs.h"

namespace {

constexpr int TELEFRAG_DAMAGE = 100000;

struct corpse_style_t {
    const char* sound;
    std::span<const char* const> gibs;
    int damage_divisor = 1;
};

constexpr const char* BRIK_GIBS[] = {GIB_ARM, GIB_LEG, GIB_CHEST, GIB_BONE2, GIB_BONE};
constexpr const char* HASK_GIBS[] = {GIB_MEAT, GIB_MEAT, GIB_MEAT, GIB_MEAT, GIB_MEAT, GIB_MEAT, GIB_MEAT, GIB_MEAT};
constexpr const char* ZW_GIBS[] = {GIB_BONE, GIB_BONE2, GIB_BONE, GIB_BONE2};
constexpr const char* ZV_GIBS[] = {GIB_MEAT, GIB_MEAT, GIB_MEAT, GIB_MEAT};

constexpr corpse_style_t ZV_CORPSE = {.sound = "misc/udeath.wav", .gibs = ZV_GIBS};

constexpr corpse_style_t CORPSE_STYLES[CLASS_ROWS] = {
    ZV_CORPSE,
    {.sound = "ulk2/gib.wav", .gibs = BRIK_GIBS},
    {.sound = "ulk2/gib.wav", .gibs = HASK_GIBS, .damage_divisor = 2},
    {.sound = "ulk3/gib.wav", .gibs = ZW_GIBS},
    ZV_CORPSE,
};

// A body in the queue is given no client here, so its class comes from style, which CopyToBodyQue
// carries over from the player.
const corpse_style_t& CorpseStyleOf(const edict_t* body) {
    return ClassRow(CORPSE_STYLES, static_cast<player_class_t>(body->style));
}

void ThrowBodyGibs(edict_t* body, int damage) {
    const corpse_style_t& style = CorpseStyleOf(body);
    for (const char* model : style.gibs) {
        // The divisor applies to each piece: damage 60 throws each of the eight HASK pieces with
        // 30.
        ThrowGib(body, model, damage / style.damage_divisor, GIBKIND_ORGANIC);
    }
}

void body_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // A body starts at health 0 and stays whole until damage takes it below this limit.
    if (self->health >= PLAYER_GIB_HEALTH) {
        return;
    }
    PlaySound(self, SNDCHAN_BODY, CorpseStyleOf(self).sound);
    ThrowBodyGibs(self, damage);
    // Lowered after the other pieces are thrown, so this affects only the head.
    self->s.origin.z -= 48;
    ThrowClientHead(self, damage);
}

}  // namespace

void InitBodyQue() {
    level.body_que = 0;
    // CopyToBodyQue finds these by index, directly after the client slots, so they must be spawned
    // before anything else can take those places.
    for (int i = 0; i < BODY_QUEUE_SIZE; i++) {
        G_Spawn()->classname = "bodyque";
    }
}

void CopyToBodyQue(edict_t* ent) {
    // With 8 clients the first body is entity 9. When the ring is full the oldest body is
    // overwritten.
    edict_t* body = &g_edicts[game.maxclients + 1 + level.body_que];
    level.body_que = (level.body_que + 1) % BODY_QUEUE_SIZE;
    gi.unlinkentity(ent);
    gi.unlinkentity(body);

    body->s = ent->s;
    // The copied state brought the player's entity number with it, and the body needs its own
    // back.
    body->s.number = SlotOf(body);
    body->svflags = ent->svflags;
    body->mins = ent->mins;
    body->maxs = ent->maxs;
    body->solid = ent->solid;
    body->clipmask = ent->clipmask;
    body->owner = ent->owner;
    body->movetype = ent->movetype;
    body->style = ent->style;
    body->die = saved<body_die>;
    body->takedamage = DAMAGE_YES;

    // The slot's last body may have been shot to pieces, and its head may still be waiting to vanish.
    body->health = 0;
    body->nextthink = 0;
    body->flags = ENTFLAG_NONE;
    body->velocity = vec3_origin;
    body->groundentity = nullptr;
    gi.linkentity(body);
}

void GibPlayer(edict_t* self, int damage) {
    const player_class_t player_class = ClassOf(self);
    if (!IsPlayableClass(player_class)) {
        return;
    }
    const bool telefragged_axe = player_class == CLASS_ZW && damage >= TELEFRAG_DAMAGE;
    PlaySound(self, SNDCHAN_BODY, telefragged_axe ? "ulk3/teledth.wav" : CorpseStyleOf(self).sound);

    // A standing player of this class leaves through ThrowHaskguy, with no ordinary gibs or head;
    // a crouched one breaks up like the others.
    if (player_class == CLASS_HASK && !IsCrouched(self->client)) {
        PlaySound(self, SNDCHAN_VOICE, "*death1.wav");
        ThrowHaskguy(self);
        return;
    }
    // The leg comes on top of the pieces in ZW_GIBS, and only when a player is gibbed, not when
    // his queued body is.
    if (player_class == CLASS_ZW) {
        ThrowGib(self, GIB_LEG, damage, GIBKIND_ORGANIC);
    }
    ThrowBodyGibs(self, damage);
    ThrowClientHead(self, damage);
}
