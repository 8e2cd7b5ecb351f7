/*
 * Turns a living player into a body and handles later hits on that body. player_die first sets the
 * state of a corpse, then, if deadflag was still clear, settles what may happen once: the view,
 * the obituary, the dropped loot and the kept keys. After that it stops the powerup timers and
 * either bursts the body or plays a death sound. The loot comes before the timers are stopped,
 * because dropping the quad depends on the time it has left.
 */
#include "player/p_death.h"

#include <cmath>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxctf.h"
#include "generations/g_dyxgrapple.h"
#include "generations/g_dyxtech.h"
#include "generations/p_dyxclient.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/p_anim.h"
#include "player/p_corpse.h"
#include "player/p_obituary.h"
#include "player/p_scoreboard.h"
#include "player/p_timers.h"

namespace {

constexpr float RESPAWN_DELAY = 1;

// The attacker is tried first, then the inflictor; null, the world and the player himself are
// passed over. If neither is left, the player's own yaw is kept. atan2 gives -180 to 180 degrees,
// so a killer at dir (0, -5) yields -90, stored as 270.
void LookAtKiller(edict_t* self, const edict_t* inflictor, const edict_t* attacker) {
    for (const edict_t* culprit : {attacker, inflictor}) {
        if (culprit && culprit != World() && culprit != self) {
            const vec3_t dir = culprit->s.origin - self->s.origin;
            const float yaw = std::atan2(dir.y, dir.x) * (180 / PI);
            self->client->killer_yaw = yaw < 0 ? yaw + 360 : yaw;
            return;
        }
    }
    self->client->killer_yaw = self->s.angles[YAW];
}

// Drop_Item gets no direction, so the view itself is turned for the call and put back afterwards.
edict_t* TossItem(edict_t* self, const gitem_t* item, float turn) {
    const vec3_t aim = self->client->v_angle;
    self->client->v_angle[YAW] += turn;
    edict_t* drop = Drop_Item(self, item);
    self->client->v_angle = aim;
    drop->spawnflags |= ITEMSPAWN_DROPPED_BY_PLAYER;
    return drop;
}

void TossClientWeapon(edict_t* self) {
    const gclient_t* client = self->client;
    const gitem_t* weapon = client->pers.weapon;
    const bool drops_weapon = weapon && client->pers.inventory[client->ammo_index] != 0 &&
                              !IsItem(weapon, ITEM_BLASTER) && !IsItem(weapon, ITEM_GRAPPLE);
    const float quad_frames = client->quad_framenum - static_cast<float>(level.framenum);
    const bool drops_quad = HasDmFlag(DMFLAG_QUAD_DROP) && quad_frames > 10;
    // Two drops part by 45 degrees, the weapon at -22.5 and the quad at 22.5; a single one goes
    // straight ahead.
    const float spread = drops_weapon && drops_quad ? 22.5f : 0;

    if (drops_weapon) {
        TossItem(self, weapon, -spread);
    }
    if (drops_quad) {
        edict_t* quad = TossItem(self, &itemlist[ITEM_QUAD], spread);
        // Touch and think are set after Drop_Item, so these are the ones that count: the dropped
        // quad is freed when the dead player's own time would have run out.
        quad->touch = saved<Touch_Item>;
        SetThink(quad, saved<G_FreeEdict>, quad_frames * FRAMETIME);
    }
}

void LeaveLoot(edict_t* self) {
    if (HasDyxFlag(DYXFLAG_FULLY_LOADED) || self->client->resp.state != PLAYING_GEN) {
        return;
    }
    if (ClassOf(self) == CLASS_ZW) {
        ZW_DropBackPack(self);
    } else if (ClassOf(self) == CLASS_ZV) {
        TossClientWeapon(self);
    }
}

void KeepKeysForNextLife(gclient_t* client) {
    for (int index = 0; index < ITEM_COUNT; index++) {
        if (itemlist[index].flags & ITEMFLAG_KEY) {
            // The keys are moved, not copied, and the other counts in coop_respawn stay as they
            // are.
            client->resp.coop_respawn.inventory[index] = client->pers.inventory[index];
            client->pers.inventory[index] = 0;
        }
    }
}

void BecomeCorpse(edict_t* self) {
    gclient_t* client = self->client;
    if (client->chasetoggle && !client->resp.spectator) {
        self->svflags &= ~SVFLAG_NOT_SENT;
    }
    if (ClassOf(self) != CLASS_HASK) {
        self->avelocity = vec3_origin;
    }
    self->takedamage = DAMAGE_YES;
    self->movetype = MOVETYPE_TOSS;
    self->svflags |= SVFLAG_CORPSE_CLIP;
    // The lower box is made known to the engine by the linkentity at the end of player_die.
    self->maxs.z = -8;
    self->style = ClassOf(self) >= CLASS_BRIK && ClassOf(self) <= CLASS_ZW ? ClassOf(self) : NO_CLASS;

    self->s.modelindex2 = 0;
    self->s.angles[PITCH] = self->s.angles[ROLL] = 0;
    self->s.sound = client->weapon_sound = 0;
    self->s.effects = EFFECT_NONE;
    self->s.renderfx = RENDERFX_NONE;
}

// What happens once for each death.
void SettleDeath(edict_t* self, edict_t* inflictor, edict_t* attacker) {
    gclient_t* client = self->client;
    client->respawn_time = level.time + RESPAWN_DELAY;
    if (WatchesKiller(self)) {
        WhoKilledHaskguy(self, attacker);
    } else {
        LookAtKiller(self, inflictor, attacker);
    }
    client->ps.pmove.pm_type = PM_DEAD;
    ClientObituary(self, attacker);

    if (IsCtf()) {
        CTFFragBonuses(self, inflictor, attacker);
        CTFPlayerResetGrapple(self);
        DropFlagAndTech(self);
    }
    if (IsDeathmatch()) {
        LeaveLoot(self);
        if (!client->showscores) {
            Cmd_Help_f(self);
        }
    }
    if (IsCoop()) {
        KeepKeysForNextLife(client);
    }
}

}  // namespace

void player_die(edict_t* self, edict_t* inflictor, edict_t* attacker, int damage, const vec3_t&) {
    gclient_t* client = self->client;
    // Read before deadflag is set at the end, which is what tells later hits from the first.
    const bool first_blow = !self->deadflag;
    BecomeCorpse(self);
    if (first_blow) {
        SettleDeath(self, inflictor, attacker);
    }

    StopPowerupTimers(client);
    client->dlastsound = client->dlastfallsound = 0;
    self->touch_debounce_time = 0;
    self->flags &= ~POWERUP_FLAGS;

    // A head takes over the entity's think, which a bot cannot do without.
    if (self->health < PLAYER_GIB_HEALTH && !HasClassname(self, "bot")) {
        // The test is strict: a body at -40 stays whole, one at -41 bursts.
        GibPlayer(self, damage);
        client->anim_priority = ANIMPRIO_DEATH;
        client->anim_end = 0;
        // Overrides the DAMAGE_YES that BecomeCorpse has just set.
        self->takedamage = DAMAGE_NO;
    } else {
        // Further hits repeat the cry but do not start the fall again.
        if (first_blow) {
            StartDeathAnimation(self);
        }
        PlaySound(self, SNDCHAN_VOICE, va("*death%i.wav", RandomBelow(4) + 1).c_str());
    }

    self->deadflag = DEADSTATE_DEAD;
    gi.linkentity(self);
}

bool WatchesKiller(const edict_t* ent) {
    return ClassOf(ent) == CLASS_BRIK || ClassOf(ent) == CLASS_HASK;
}

void DropFlagAndTech(edict_t* ent) {
    if (IsCtf()) {
        CTFDeadDropFlag(ent);
        CTFDeadDropTech(ent);
    }
}
