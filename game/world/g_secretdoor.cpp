/*
 * Opens a secret door in two legs and closes it by the same way back. Each numbered function runs
 * on arrival or after a pause and starts the next: out to `pos1`, a pause, on to `pos2`, the
 * door's wait, then back through `pos1` to the world's origin, which is the closed position. A use
 * or a shot starts the chain, and only from the closed position. The area portals are open from
 * the first move until the door is shut again.
 */
#include "world/g_secretdoor.h"

#include "core/g_messages.h"
#include "core/g_utils.h"
#include "world/g_door.h"
#include "world/g_mapent.h"
#include "world/g_move.h"
#include "world/g_mover.h"

namespace {

constexpr int SECRET_ALWAYS_SHOOTABLE = 1;
constexpr int SECRET_FIRST_LEFT = 2;
constexpr int SECRET_FIRST_DOWN = 4;

constexpr int STYLE_LOOPS_START_SOUND = 2;

constexpr float PAUSE_AT_CORNER = 1;

// Only a secret door with a style makes any sound, and then the whole level hears it.
void SecretSounds(edict_t* self, int once, int loop) {
    if (self->style == 0) {
        return;
    }
    if (once) {
        PlaySound(self, SNDCHAN_NO_PHS_ADD | SNDCHAN_VOICE, once, SNDATTN_NONE);
    }
    self->s.sound = loop;
}

bool OpensWhenShot(const edict_t* self) {
    // A door without a name cannot be triggered by a target, so it has to open when shot.
    return !self->targetname || self->spawnflags & SECRET_ALWAYS_SHOOTABLE;
}

void door_secret_done(edict_t* self) {
    if (OpensWhenShot(self)) {
        // With no health left to wear down, the next hit is enough to call `die` again.
        self->health = 0;
        self->takedamage = DAMAGE_YES;
        SecretSounds(self, self->moveinfo.sound_end, 0);
    }
    door_use_areaportals(self, false);
}

void door_secret_move6(edict_t* self) {
    Move_Calc(self, vec3_origin, saved<door_secret_done>);
}

void door_secret_move5(edict_t* self) {
    SecretSounds(self, self->moveinfo.sound_start, 0);
    SetThink(self, saved<door_secret_move6>, PAUSE_AT_CORNER);
}

void door_secret_move4(edict_t* self) {
    SecretSounds(self, 0, self->moveinfo.sound_middle);
    Move_Calc(self, self->pos1, saved<door_secret_move5>);
}

void door_secret_move3(edict_t* self) {
    // A wait of -1 leaves the door open for good: no think is set, so the way back never starts.
    if (self->wait == -1) {
        self->s.sound = 0;
        return;
    }
    SecretSounds(self, self->moveinfo.sound_end, 0);
    SetThink(self, saved<door_secret_move4>, self->wait);
}

void door_secret_move2(edict_t* self) {
    SecretSounds(self, 0, self->moveinfo.sound_middle);
    Move_Calc(self, self->pos2, saved<door_secret_move3>);
}

void door_secret_move1(edict_t* self) {
    // This style loops its start sound through the pause, until door_secret_move2 puts the middle
    // sound in its place.
    if (self->style == STYLE_LOOPS_START_SOUND) {
        SecretSounds(self, 0, self->moveinfo.sound_start);
    } else {
        SecretSounds(self, self->moveinfo.sound_start, 0);
    }
    SetThink(self, saved<door_secret_move2>, PAUSE_AT_CORNER);
}

void door_secret_use(edict_t* self, edict_t*, edict_t*) {
    // Away from the origin the door is already open or under way, and a second use must not
    // restart the chain.
    if (self->s.origin != vec3_origin) {
        return;
    }
    Move_Calc(self, self->pos1, saved<door_secret_move1>);
    door_use_areaportals(self, true);
}

void door_secret_die(edict_t* self, edict_t*, edict_t* attacker, int, const vec3_t&) {
    // Further hits are ignored while the door is open; door_secret_done makes it shootable again.
    self->takedamage = DAMAGE_NO;
    self->s.sound = 0;
    door_secret_use(self, attacker, attacker);
}

void door_secret_blocked(edict_t* self, edict_t* other) {
    if (!IsCreature(other)) {
        CrushObject(self, other);
    } else if (Debounce(self->touch_debounce_time, SLOW_CRUSH_PERIOD)) {
        Crush(self, other, self->dmg);
    }
}

// First aside or down by the door's extent in that direction, then forward by its extent in that one.
void SetSecretPath(edict_t* self, const axes_t& axes) {
    // The extent is positive whatever the sign of `dir`. A door of size 64 by 8 by 128 with
    // forward along x goes 8 aside, or 128 down with SECRET_FIRST_DOWN, and then 64 forward.
    const auto across = [&](const vec3_t& dir) { return dir * std::fabs(DotProduct(dir, self->size)); };
    const vec3_t aside = self->spawnflags & SECRET_FIRST_LEFT ? -axes.right : axes.right;
    // SECRET_FIRST_DOWN wins over SECRET_FIRST_LEFT when both are set.
    self->pos1 = self->s.origin + across(self->spawnflags & SECRET_FIRST_DOWN ? -axes.up : aside);
    self->pos2 = self->pos1 + across(axes.forward);
}

}  // namespace

void SP_func_door_secret(edict_t* self) {
    // The angles only tell which way the door opens. They are read before being cleared, since the
    // brush itself must not be turned.
    const axes_t axes = AngleVectors(self->s.angles);
    self->s.angles = vec3_origin;
    if (!InitBrush(self, MOVETYPE_PUSH)) {
        return;
    }
    SetMoveSounds(self, DOOR_SOUNDS);
    SetDefault(self->dmg, DEFAULT_CRUSH_DAMAGE);
    SetDefault(self->wait, 5);
    // Writes straight to `moveinfo`, so the door's `speed` key has no effect on the move.
    SetConstantSpeed(self, 50);
    SetSecretPath(self, axes);

    self->use = saved<door_secret_use>;
    self->blocked = saved<door_secret_blocked>;
    if (OpensWhenShot(self)) {
        self->health = 0;
        self->takedamage = DAMAGE_YES;
        self->die = saved<door_secret_die>;
    }
    InitDoorHealthOrMessage(self);
    // Code that looks entities up by class name will find an ordinary door.
    self->classname = "func_door";
    gi.linkentity(self);
}
