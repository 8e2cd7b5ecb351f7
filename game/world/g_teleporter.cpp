/*
 * Builds a teleporter from two entities: a flat pad, and a small trigger above it that does the
 * work. The trigger copies the pad's target and style and keeps the pad as its owner. When a
 * player touches it, it finds the destination by name, moves the player there, sets the exit
 * velocity and the hold time, shows the effects and links the player again. The style of the pad
 * and the game of the level together decide which effects and values apply.
 */
#include "world/g_teleporter.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "generations/g_dyxgrapple.h"
#include "generations/g_dyxutil.h"
#include "player/p_think.h"
#include "world/g_mapent.h"

namespace {

constexpr int STYLE_ULK3 = 1;
constexpr int STYLE_ULK2 = 2;

// The generation whose teleport a pad gives.
int GenerationOf(const edict_t* ent) {
    // ULK3 is asked first, so in a ULK3 level it wins even over a pad styled as ULK2.
    if (ent->style == STYLE_ULK3 || level.game == GENERATION_ULK3) {
        return GENERATION_ULK3;
    }
    return ent->style == STYLE_ULK2 || level.game == GENERATION_ULK2 ? GENERATION_ULK2 : GENERATION_ULK4;
}

bool IsHostPad(const edict_t* ent) {
    // Stricter than GenerationOf: in a ULK4 level a pad with a style of 3 still teleports the ULK4
    // way, but gets no model.
    return ent->style == 0 && level.game == GENERATION_ULK4;
}

void InitPad(edict_t* self, solid_t solid, bool visible) {
    if (visible) {
        gi.setmodel(self, "models/objects/dmspot/tris.md2");
    }
    self->solid = solid;
    // A slab 64 units wide and 8 high. A player standing on it reaches into the trigger, which
    // spans 8 to 24 above the same origin.
    self->mins = {-32, -32, -24};
    self->maxs = {32, 32, -16};
    gi.linkentity(self);
}

void ShowTeleport(edict_t* trigger, edict_t* dest, edict_t* player) {
    const int generation = GenerationOf(trigger);
    if (generation == GENERATION_ULK2) {
        HaskTeleporterSplash(trigger->s.origin, trigger->s.angles);
        HaskTeleporterSplash(dest->s.origin, dest->s.angles);
        return;
    }

    // The owner is the pad. The event goes there because the trigger has no model of its own.
    trigger->owner->s.event = player->s.event = EV_PLAYER_TELEPORT;
    if (generation == GENERATION_ULK3) {
        GenZWTeleportSounds2(trigger, dest);
    } else {
        PlaySound(trigger, SNDCHAN_AUTO, "misc/zvtele.wav");
        PlaySound(player, SNDCHAN_AUTO, "misc/zvtele.wav");
    }
}

void FaceAlong(edict_t* player, const vec3_t& angles) {
    gclient_t* client = player->client;
    TurnCommandAnglesTo(client, angles);
    // The new direction is applied through the command angles above. These three are zeroed
    // together so that no part of the old view remains.
    player->s.angles = client->ps.viewangles = client->v_angle = vec3_origin;
}

void teleporter_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    constexpr float ARRIVAL_HEIGHT = 10;
    constexpr float ULK3_EXIT_SPEED = 250;
    constexpr uint8_t HOLD_TIME = 20;
    constexpr uint8_t ULK2_HOLD_TIME = 30;

    if (!other->client) {
        return;
    }
    // Looked up at each touch, so the pad may spawn before its destination.
    edict_t* dest = G_Find(nullptr, &edict_t::targetname, TextOf(self->target));
    if (!dest) {
        gi.dprintf("Couldn't find destination\n");
        return;
    }

    // Comes before the move, as a hook still attached would pull toward the old place.
    CTFPlayerResetGrapple(other);
    // Setting old_origin as well keeps the jump from being drawn as a slide between the two
    // places.
    other->s.origin = other->s.old_origin = dest->s.origin;
    other->s.origin.z += ARRIVAL_HEIGHT;

    const int generation = GenerationOf(self);
    other->velocity =
        generation == GENERATION_ULK3 ? AngleVectors(dest->s.angles).forward * ULK3_EXIT_SPEED : vec3_origin;
    other->client->ps.pmove.pm_time = generation == GENERATION_ULK2 ? ULK2_HOLD_TIME : HOLD_TIME;
    other->client->ps.pmove.pm_flags |= PMFLAG_TIME_TELEPORT;

    ShowTeleport(self, dest, other);
    FaceAlong(other, dest->s.angles);
    // Done last, because linking and the telefrag need the final origin.
    LinkWithTelefrag(other);
}

void SpawnTeleportTrigger(edict_t* pad) {
    edict_t* trigger = G_Spawn();
    trigger->solid = SOLID_TRIGGER;
    trigger->touch = saved<teleporter_touch>;
    trigger->owner = pad;
    trigger->target = pad->target;
    trigger->style = pad->style;
    trigger->s.origin = pad->s.origin;
    trigger->mins = {-8, -8, 8};
    trigger->maxs = {8, 8, 24};
    gi.linkentity(trigger);
}

}  // namespace

void SP_misc_teleporter(edict_t* self) {
    if (!self->target) {
        gi.dprintf("teleporter without a target.\n");
        G_FreeEdict(self);
        return;
    }

    if (IsHostPad(self)) {
        self->s.skinnum = 1;
        self->s.effects = EFFECT_TELEPORTER;
        self->s.sound = gi.soundindex("world/amb10.wav");
        // The index is dropped on purpose: the call only has the sound loaded before it is needed.
        gi.soundindex("misc/tele1.wav");
    } else if (GenerationOf(self) == GENERATION_ULK3) {
        gi.soundindex("ulk3world/teleport.wav");
        self->s.sound = gi.soundindex("ulk3world/hum1.wav");
    }
    InitPad(self, SOLID_BBOX, IsHostPad(self));
    SpawnTeleportTrigger(self);
}

void SP_misc_teleporter_dest(edict_t* self) {
    // A destination that is not shown is not solid either, so nobody bumps into an unseen slab.
    const bool visible = IsHostPad(self) && !HasDyxFlag(DYXFLAG_FORCE_AXE | DYXFLAG_FORCE_ZODIZ);
    InitPad(self, visible ? SOLID_BBOX : SOLID_NOT, visible);
}
