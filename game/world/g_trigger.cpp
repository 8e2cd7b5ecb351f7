/*
 * Sets up volumes that act on touch and points that act on use: they fire targets, take keys,
 * count, push, hurt, change gravity or make monsters jump. Volumes go through InitTrigger, and one
 * that starts off is not solid and feels no touch until a use turns it on. The multiple, once and
 * counter kinds all fire through multi_trigger, where a pending think blocks a second firing. The
 * use and touch pointers double as state, since swapping or clearing them changes what an entity
 * does next.
 */
#include "world/g_trigger.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "player/g_combat.h"
#include "player/g_itemlist.h"
#include "world/g_mapent.h"

namespace {

constexpr int MULTI_MONSTERS = 1;
constexpr int MULTI_NOT_PLAYERS = 2;
constexpr int MULTI_TRIGGERED = 4;
// The same bit as MULTI_MONSTERS. SP_trigger_once turns it into MULTI_TRIGGERED before the shared
// setup reads the flags.
constexpr int ONCE_OLD_TRIGGERED = 1;

constexpr int COUNTER_SILENT = 1;

constexpr int PUSH_ONCE = 1;

constexpr int HURT_START_OFF = 1;
constexpr int HURT_TOGGLE = 2;
constexpr int HURT_SILENT = 4;
constexpr int HURT_NO_PROTECTION = 8;
constexpr int HURT_SLOW = 16;

// By the map key `sounds`, from 1.
constexpr const char* MESSAGE_NOISES[] = {"misc/secret.wav", "misc/talk.wav", "switches/butn2.wav"};

struct key_sounds_t {
    itemflags_t generation;
    const char* used;
    const char* missing;
};

// Has no generation flag, because SoundsOfKey falls back to it when no other entry matches.
constexpr key_sounds_t HOST_KEY_SOUNDS = {.used = "misc/keyuse.wav", .missing = "misc/keytry.wav"};
constexpr key_sounds_t GENERATION_KEY_SOUNDS[] = {
    {.generation = ITEMFLAG_ULK1, .used = "ulk1items/usekey.wav", .missing = "ulk1items/trykey.wav"},
    {.generation = ITEMFLAG_ULK2, .used = "ulk2items/usekey.wav", .missing = "ulk2items/trykey.wav"},
    {.generation = ITEMFLAG_ULK3, .used = "ulk3items/usekey.wav", .missing = "ulk3items/trykey.wav"},
};

void InitTrigger(edict_t* self, saved_ptr<touch_fn> touch, bool on = true) {
    // Without angles movedir stays zero, which Touch_Multi takes to mean that any direction will
    // do.
    if (self->s.angles != vec3_origin) {
        G_SetMovedir(self->s.angles, self->movedir);
    }
    self->touch = touch;
    InitVolume(self, on ? SOLID_TRIGGER : SOLID_NOT);
}

// The pending think is all that keeps a trigger from firing again.
void multi_wait(edict_t* self) {
    self->nextthink = 0;
}

void multi_trigger(edict_t* self, edict_t* activator) {
    self->activator = activator;
    if (self->nextthink != 0) {
        return;
    }

    if (self->wait > 0) {
        SetThink(self, saved<multi_wait>, self->wait);
    } else {
        // Not freed at once: the caller may be walking a list of triggers.
        self->touch = nullptr;
        // Until it runs, this think also blocks further uses, just as a wait does.
        SetThink(self, saved<G_FreeEdict>, FRAMETIME);
    }
    // Comes after the think is set, so a target that uses this trigger in turn finds it busy and
    // cannot start an endless loop.
    G_UseTargets(self, activator);
}

void Use_Multi(edict_t* self, edict_t*, edict_t* activator) {
    multi_trigger(self, activator);
}

void Touch_Multi(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    // Players count unless the flag shuts them out, monsters count only if the flag lets them in,
    // and nothing else counts.
    const bool counts =
        other->client ? !(self->spawnflags & MULTI_NOT_PLAYERS) : IsMonster(other) && self->spawnflags & MULTI_MONSTERS;
    if (!counts) {
        return;
    }
    // The toucher must face within 90 degrees of movedir: straight along it gives 1, a right angle
    // gives 0 and still passes, and facing against it gives -1.
    if (self->movedir == vec3_origin || DotProduct(AngleVectors(other->s.angles).forward, self->movedir) >= 0) {
        multi_trigger(self, other);
    }
}

void trigger_enable(edict_t* self, edict_t*, edict_t*) {
    self->solid = SOLID_TRIGGER;
    // The first use only switches the volume on. From the second use on, the trigger fires.
    self->use = saved<Use_Multi>;
    gi.linkentity(self);
}

void trigger_relay_use(edict_t* self, edict_t*, edict_t* activator) {
    G_UseTargets(self, activator);
}

const key_sounds_t& SoundsOfKey(const gitem_t* key) {
    for (const key_sounds_t& sounds : GENERATION_KEY_SOUNDS) {
        if (key->flags & sounds.generation) {
            return sounds;
        }
    }
    return HOST_KEY_SOUNDS;
}

// In cooperative play everyone may hold a copy of each cube; a bit tells which of the map's cubes it is.
void SpendSharedCube(const edict_t* user) {
    constexpr int CUBE_BITS = 0xff;
    const int held = user->client->pers.power_cubes & CUBE_BITS;
    // Isolates the lowest set bit: 6 (binary 110) gives 2. With no bits held it gives 0, and then
    // no player matches below.
    const int lowest = held & -held;
    for (edict_t* player : ClientsInUse()) {
        if (player->client->pers.power_cubes & lowest) {
            player->client->pers.power_cubes &= ~lowest;
            Inventory(player, ITEM_KEY_POWER_CUBE)--;
        }
    }
}

void SpendKey(const edict_t* user, const gitem_t* key) {
    if (!IsCoop()) {
        Inventory(user, key)--;
    } else if (IsItem(key, ITEM_KEY_POWER_CUBE)) {
        SpendSharedCube(user);
    } else {
        // In cooperative play such a key is spent for the whole team, so everyone's count goes to
        // 0, spare copies included.
        for (const edict_t* player : ClientsInUse()) {
            Inventory(player, key) = 0;
        }
    }
}

void trigger_key_use(edict_t* self, edict_t*, edict_t* activator) {
    constexpr float REMINDER_PERIOD = 5;
    if (!activator || !activator->client) {
        return;
    }

    const gitem_t* key = self->item;
    if (!Inventory(activator, key)) {
        // The time is kept on the trigger, so all players together get at most one reminder in
        // five seconds.
        if (Debounce(self->touch_debounce_time, REMINDER_PERIOD)) {
            safe_centerprintf(activator, "You need the %s", key->pickup_name);
            PlaySound(activator, SNDCHAN_AUTO, SoundsOfKey(key).missing);
        }
        return;
    }

    PlaySound(activator, SNDCHAN_AUTO, SoundsOfKey(key).used);
    SpendKey(activator, key);
    // Cleared before the targets fire, so that the lock takes a key only once even if a target
    // leads back here.
    self->use = nullptr;
    G_UseTargets(self, activator);
}

void AnnounceCount(const edict_t* self, edict_t* listener) {
    // With a style, a count of 3 is told as a number, while 4 only gets the vague message.
    constexpr int MOST_TOLD_IN_STYLE = 3;
    if (self->count == 0) {
        safe_centerprintf(listener, "Sequence completed!");
    } else if (self->style == 0) {
        safe_centerprintf(listener, "%i more to go...", self->count);
    } else if (self->count <= MOST_TOLD_IN_STYLE) {
        safe_centerprintf(listener, "Only %i more to go...", self->count);
    } else {
        safe_centerprintf(listener, "There are more to go...");
    }
    PlaySound(listener, SNDCHAN_AUTO, self->style ? "ulk3world/misc/talk.wav" : "misc/talk1.wav");
}

void trigger_counter_use(edict_t* self, edict_t*, edict_t* activator) {
    if (self->count <= 0) {
        return;
    }
    // With the default count of 2, the first use leaves 1 and announces it, and the second leaves
    // 0 and fires. Further uses are ignored.
    self->count--;
    // A use without an activator still counts, but there is nobody to tell.
    if (activator && !(self->spawnflags & COUNTER_SILENT)) {
        AnnounceCount(self, activator);
    }
    if (self->count == 0) {
        multi_trigger(self, activator);
    }
}

void trigger_push_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    constexpr float WIND_PERIOD = 1.5f;
    if (other->health > 0 || HasClassname(other, "grenade")) {
        // Replaces the old velocity instead of adding to it: a speed of 100 gives 1000 along
        // movedir.
        other->velocity = self->movedir * (self->speed * 10);
        if (other->client) {
            other->client->oldvelocity = other->velocity;  // or the push would hurt like a fall
            // Debounced on the player, not on the trigger, so each player hears the wind
            // independently of the others.
            if (Debounce(other->fly_sound_debounce_time, WIND_PERIOD)) {
                PlaySound(other, SNDCHAN_AUTO, self->noise_index);
            }
        }
    }
    // The first touch uses the trigger up, whether or not it pushed anything.
    if (self->spawnflags & PUSH_ONCE) {
        G_FreeEdict(self);
    }
}

void hurt_use(edict_t* self, edict_t*, edict_t*) {
    self->solid = self->solid == SOLID_NOT ? SOLID_TRIGGER : SOLID_NOT;
    // The engine must be told of the new solidity, or the volume would go on as before.
    gi.linkentity(self);
    // Without the toggle flag, one use is all it takes.
    if (!(self->spawnflags & HURT_TOGGLE)) {
        self->use = nullptr;
    }
}

void hurt_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    constexpr int NOISE_FRAMES = 10;
    // The order matters: something that cannot be hurt must not use up the turn that the debounce
    // grants.
    if (!other->takedamage || !Debounce(self->timestamp, self->spawnflags & HURT_SLOW ? 1 : FRAMETIME)) {
        return;
    }
    // The frame number limits the noise to one frame in ten, while the damage can come more often.
    if (!(self->spawnflags & HURT_SILENT) && level.framenum % NOISE_FRAMES == 0) {
        PlaySound(other, SNDCHAN_AUTO, self->noise_index);
    }
    const dmgflags_t flags = self->spawnflags & HURT_NO_PROTECTION ? DMGFLAG_NO_PROTECTION : DMGFLAG_NONE;
    T_Damage(other, self, self, vec3_origin, other->s.origin, vec3_origin, self->dmg, self->dmg, flags,
             DEATH_TRIGGER_HURT);
}

void trigger_gravity_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    // Nothing here puts the old value back on leaving, so it lasts until something else sets it.
    other->gravity = self->gravity;
}

void trigger_monsterjump_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    if (!IsMonster(other) || other->svflags & SVFLAG_CORPSE_CLIP || other->flags & (ENTFLAG_FLIES | ENTFLAG_SWIMS)) {
        return;
    }

    // Also in the air, so that the jump clears a lip.
    other->velocity.x = self->movedir.x * self->speed;
    other->velocity.y = self->movedir.y * self->speed;
    // The upward push comes only from the ground, so a monster still inside the volume is not
    // lifted again in mid-air.
    if (other->groundentity) {
        other->groundentity = nullptr;
        other->velocity.z = self->movedir.z;
    }
}

}  // namespace

void SP_trigger_multiple(edict_t* self) {
    // The key counts from 1, so 2 picks the second entry, misc/talk.wav. With 0 or 4 no noise is
    // chosen.
    if (self->sounds >= 1 && self->sounds <= std::ssize(MESSAGE_NOISES)) {
        self->noise_index = gi.soundindex(MESSAGE_NOISES[self->sounds - 1]);
    }
    // A wait of 0 counts as not set and becomes 0.2 seconds, so only a negative wait makes the
    // trigger fire once and go.
    SetDefault(self->wait, 0.2f);

    const bool on = !(self->spawnflags & MULTI_TRIGGERED);
    InitTrigger(self, saved<Touch_Multi>, on);
    if (on) {
        self->use = saved<Use_Multi>;
    } else {
        self->use = saved<trigger_enable>;
    }
}

void SP_trigger_once(edict_t* self) {
    const bool has_old_flag = self->spawnflags & ONCE_OLD_TRIGGERED;
    if (has_old_flag) {
        // Moves the old bit to its new place and keeps the others: 1 becomes 4, and 3 becomes 6.
        self->spawnflags = (self->spawnflags & ~ONCE_OLD_TRIGGERED) | MULTI_TRIGGERED;
    }
    // Set before the shared setup, whose default would otherwise turn a missing wait into 0.2.
    self->wait = -1;
    SP_trigger_multiple(self);
    // Reported only now, because the box whose centre is printed is known after the setup.
    if (has_old_flag) {
        gi.dprintf("fixed TRIGGERED flag on %s at %s\n", self->classname, vtos(BoxCenter(self)).c_str());
    }
}

void SP_trigger_relay(edict_t* self) {
    self->use = saved<trigger_relay_use>;
}

void SP_trigger_key(edict_t* self) {
    if (!st.item) {
        gi.dprintf("no key item for trigger_key at %s\n", vtos(self->s.origin).c_str());
        return;
    }
    self->item = FindItemByClassname(st.item);
    if (!self->item) {
        gi.dprintf("item %s not found for trigger_key at %s\n", st.item, vtos(self->s.origin).c_str());
        return;
    }
    // Each failed check returns before the use function is set, which leaves the entity in place
    // but without effect.
    if (!self->target) {
        ReportMistake(self, "has no target");
        return;
    }
    gi.soundindex(HOST_KEY_SOUNDS.missing);
    gi.soundindex(HOST_KEY_SOUNDS.used);
    self->use = saved<trigger_key_use>;
}

void SP_trigger_counter(edict_t* self) {
    // Makes multi_trigger remove the counter after it has fired.
    self->wait = -1;
    SetDefault(self->count, 2);
    self->use = saved<trigger_counter_use>;
}

void SP_trigger_always(edict_t* self) {
    // The targets need time to spawn and to set themselves up.
    self->delay = std::max(self->delay, 2 * FRAMETIME);
    // Runs during spawning and relies on the delay set above to put off the firing, which is at
    // least two frames.
    G_UseTargets(self, self);
}

void SP_trigger_push(edict_t* self) {
    InitTrigger(self, saved<trigger_push_touch>);
    self->noise_index = gi.soundindex("misc/windfly.wav");
    SetDefault(self->speed, 1000);
}

void SP_trigger_hurt(edict_t* self) {
    InitTrigger(self, saved<hurt_touch>, !(self->spawnflags & HURT_START_OFF));
    self->noise_index = gi.soundindex("world/electro.wav");
    SetDefault(self->dmg, 5);
    // A trigger that starts off needs this even without the toggle flag, or nothing could turn it
    // on. In that case hurt_use allows a single use.
    if (self->spawnflags & (HURT_TOGGLE | HURT_START_OFF)) {
        self->use = saved<hurt_use>;
    }
}

void SP_trigger_gravity(edict_t* self) {
    // The key is kept as text, so a gravity of "0" is told apart from a missing key.
    if (!st.gravity) {
        gi.dprintf("trigger_gravity without gravity set at %s\n", vtos(self->s.origin).c_str());
        G_FreeEdict(self);
        return;
    }
    InitTrigger(self, saved<trigger_gravity_touch>);
    self->gravity = static_cast<float>(ParseInt(st.gravity));
}

void SP_trigger_monsterjump(edict_t* self) {
    SetDefault(self->speed, 200);
    SetDefault(st.height, 200);
    // A yaw of 360 points the same way as 0, yet passes the test for angles in InitTrigger.
    SetDefault(self->s.angles[YAW], 360);  // angles of 0 would mean no direction at all
    InitTrigger(self, saved<trigger_monsterjump_touch>);
    // Comes after InitTrigger, which fills movedir from the angles. From here on x and y hold a
    // direction, while z holds the upward speed of the jump, 200 by default.
    self->movedir.z = static_cast<float>(st.height);
}
