/*
 * Covers three matters for players: using what stands before them, the view of the dying, and what
 * they leave behind. OldDudesUseState traces a short way ahead and either works a button or plays
 * a push sound. WhoKilledHaskguy stores the killer in goalentity, and each call of LookAtKiller2
 * turns the view a little towards him while the eye sinks. The remaining functions drop a backpack
 * or turn the body into gibs, with timed thinks to remove the pack and the extra gib.
 */
#include "generations/p_dyxclient.h"

#include <algorithm>
#include <cmath>

#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/p_weapon.h"
#include "world/g_button.h"
#include "world/g_gibs.h"

namespace {

constexpr float USE_REACH = 48;
constexpr int LOWEST_EYE = -2;
constexpr float BACKPACK_LIFE = 120;
constexpr int HASKGIB_LAST_FRAME = 7;

// The client's field holds the time until which the sound stays silent, so pushing on repeats it
// every 0.8 seconds at most.
void PushAgainstWall(edict_t* ent) {
    if (ent->client->dlasttouchsound > level.time) {
        return;
    }
    PlaySound(ent, SNDCHAN_BODY, ClassOf(ent) == CLASS_HASK ? "ulk2/push.wav" : "ulk1/push.wav");
    PlayerNoise(ent, ent->s.origin, PLAYERNOISE_SELF);
    ent->client->dlasttouchsound = level.time + 0.8f;
}

// With nobody to look at, the view circles.
void SpinDeadView(edict_t* self) {
    vec3_t& view = self->client->ps.viewangles;
    // Pointing at himself makes the two origins equal in LookAtKiller2, so later calls come back
    // here even if the former killer moves away.
    self->goalentity = self;
    view[PITCH] = 0;
    view[YAW] += 1;
    if (view[YAW] >= 180) {
        view[YAW] -= 360;
    }
    if (self->viewheight > LOWEST_EYE) {
        self->viewheight--;
    }
}

// True once the eye rests on the floor.
bool SinkEye(edict_t* self) {
    // An eye at 5 or lower that lies in solid matter is lifted by one. Otherwise it drops by one
    // per call: from 3, five calls bring it to -2 and the sixth returns true.
    if (self->viewheight <= 5 && (gi.pointcontents(EyePosition(self)) & CONTBIT_SOLID)) {
        self->viewheight++;
        return false;
    }
    if (self->viewheight > LOWEST_EYE) {
        self->viewheight--;
        return false;
    }
    return true;
}

// Seven thinks take the frame from 0 to 7, and the eighth sets the removal for 10 to 20 seconds
// later.
void Animgib(edict_t* gib) {
    if (gib->s.frame < HASKGIB_LAST_FRAME) {
        gib->s.frame++;
        gib->nextthink = level.time + FRAMETIME;
    } else {
        SetThink(gib, saved<G_FreeEdict>, 10 + frandom() * 10);
    }
}

void BecomeRemains(edict_t* ent, const char* model, float half_height) {
    ent->s.modelindex = gi.modelindex(model);
    ent->s.modelindex2 = ent->s.frame = ent->s.skinnum = ent->s.sound = 0;
    ent->s.effects = EFFECT_GIB;
    ent->mins = {-16, -16, -half_height};
    ent->maxs = {16, 16, half_height};
    ent->movetype = MOVETYPE_TOSS;
    ent->solid = SOLID_NOT;
    ent->takedamage = DAMAGE_NO;
    ent->clipmask = TRACEMASK_SHOT;
    // Linking works out the space taken from origin and box, so it follows their change.
    gi.linkentity(ent);
}

}  // namespace

void OldDudesUseState(edict_t* ent) {
    const bool has_use_key = ClassOf(ent) == CLASS_BRIK || ClassOf(ent) == CLASS_HASK;
    if (!has_use_key || !IsInGame(ent) || ent->deadflag || ent->touch_debounce_time > level.time) {
        return;
    }

    // The hand fixes only the end point; the trace itself starts at the player's origin.
    const vec3_t hand = EyePosition(ent) - vec3_t{0, 0, 8};
    const vec3_t end = hand + AngleVectors(ent->client->v_angle).forward * USE_REACH;
    const trace_t trace = TraceEntity(ent, ent->s.origin, end, TRACEMASK_SOLID_MONSTER);
    if (trace.fraction == 1) {
        return;
    }

    edict_t* hit = trace.ent;
    // Something with health is not pressed here. A button of that kind goes on to the wall test
    // below.
    if (hit->movetype == MOVETYPE_STOP && hit->health == 0) {
        if (EqualsNoCase(TextOf(hit->classname), "func_button")) {
            button_use(hit, ent, ent);
            ent->touch_debounce_time = level.time + 0.5f;
        }
    } else if ((trace.contents & TRACEMASK_SOLID) && (hit == World() || hit->movetype != MOVETYPE_PUSH)) {
        // Doors and platforms answer for themselves.
        PushAgainstWall(ent);
    }
}

// Anything but a player or monster, null included, leaves no killer, and LookAtKiller2 then does
// not touch the view. One who killed himself is his own killer and gets the circling view.
void WhoKilledHaskguy(edict_t* self, edict_t* attacker) {
    self->goalentity = attacker && (attacker->client || IsMonster(attacker)) ? attacker : nullptr;
}

void LookAtKiller2(edict_t* self) {
    const edict_t* killer = self->goalentity;
    if (!killer || !killer->inuse) {
        self->goalentity = nullptr;  // the slot may go to someone else
        return;
    }
    if (killer == World() || killer->s.origin == self->s.origin) {
        SpinDeadView(self);
        return;
    }

    player_state_t& ps = self->client->ps;
    // The share of the gap closed per call: of 90 degrees, about 60 are left after one call if a
    // player did it, otherwise 85.5.
    const float rate = HasClassname(killer, "player") ? 0.33f : 0.05f;
    const vec3_t sight = EyePosition(killer) - EyePosition(self);
    const vec3_t level_sight = {sight.x, sight.y, 0};

    // Pitch counts downwards, so a killer higher up gives a negative angle.
    const float pitch = -std::atan2(sight.z, VectorLength(level_sight)) * (180 / PI);
    ps.viewangles[PITCH] += rate * (pitch - ps.viewangles[PITCH]);

    if (SinkEye(self)) {
        // A killer 560 units away draws the field of view towards 50 degrees; from 1120 units on
        // the target stays at 10.
        const float close_up = std::max(90 - VectorLength(sight) / 14, 10.0f);
        ps.fov += rate * (close_up - ps.fov);
    }

    // The remainder picks the shorter way round: from 170 to -170 the difference of -340 becomes
    // 20.
    const float turn = std::remainder(vectoangles(level_sight)[YAW] - ps.viewangles[YAW], 360.0f);
    ps.viewangles[YAW] = std::remainder(ps.viewangles[YAW] + rate * turn, 360.0f);
}

void ZW_DropBackPack(edict_t* self) {
    edict_t* pack = Drop_Item(self, &itemlist[ITEM_ULK3_BACKPACK]);
    pack->owner = self;
    pack->touch = saved<Touch_Item>;
    SetThink(pack, saved<G_FreeEdict>, BACKPACK_LIFE);
}

void ThrowHaskguy(edict_t* self) {
    edict_t* gib = G_Spawn();
    gib->classname = "haskgib";
    // The gib must take the origin before the player is lifted by 24 below.
    gib->s.origin = self->s.origin;
    SetThink(gib, saved<Animgib>, FRAMETIME);
    BecomeRemains(gib, "models/objects/ulk2gibs/tris.md2", 24);

    self->s.origin.z += 24;
    self->flags |= ENTFLAG_NO_KNOCKBACK;
    BecomeRemains(self, GIB_MEAT, 16);
}
