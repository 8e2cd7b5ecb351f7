/*
 * Fires a hook that flies until it touches something, then pulls its owner towards it.
 * CTFGrappleFire makes the hook and stores it in the client, CTFGrappleTouch moves the state from
 * FLY to PULL or ends the grapple, and CTFGrapplePull then keeps the hook on its target, draws the
 * cable and sets the player's velocity. Close to the hook PULL becomes HANG. FLY is also the state
 * at rest, so only ctf_grapple tells whether a hook is out. CTFPlayerResetGrapple brings the
 * client back to rest.
 */
#include "generations/g_dyxgrapple.h"

#include "bots/bot_learn.h"
#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_phys.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxtech.h"
#include "generations/p_dyxcam.h"
#include "player/g_combat.h"
#include "player/g_itemlist.h"
#include "player/p_weapon.h"

namespace {

constexpr float HOOK_SPEED = 650;
constexpr float PULL_SPEED = 650;
constexpr int HOOK_DAMAGE = 10;
// Measured from the eyes, whereas the shortest cable is measured from the muzzle.
constexpr float HANG_DISTANCE = 64;
constexpr float SHORTEST_CABLE = 64;

constexpr int PAUSE_FRAMES[] = {10, 18, 27};
// The first frame after activate_last, so the hook leaves at once. Firing runs from 6 to 9, idling
// from 10 to 31 and putting away from 32 to 36.
constexpr int FIRE_FRAMES[] = {6};
constexpr weapon_frames_t GRAPPLE_FRAMES = {
    .activate_last = 5,
    .fire_last = 9,
    .idle_last = 31,
    .deactivate_last = 36,
    .pause_frames = PAUSE_FRAMES,
    .fire_frames = FIRE_FRAMES,
};

// Declared early because IsHook knows a hook by this function's address, and the function itself
// reaches IsHook through HookOf.
void CTFGrappleTouch(edict_t* hook, edict_t* other, const cplane_t& plane, const csurface_t& surf);

bool IsHook(const edict_t* ent) {
    return ent->inuse && ent->touch == CTFGrappleTouch;
}

// Null too when the hook has been destroyed behind the player's back, as by a closing door.
edict_t* HookOf(const edict_t* player) {
    edict_t* hook = player->client->ctf_grapple;
    // An entity slot can be used again, so the stored pointer alone proves nothing: the slot may
    // now hold something else, or another player's hook.
    return hook && IsHook(hook) && hook->owner == player ? hook : nullptr;
}

edict_t* PlayerOf(const edict_t* hook) {
    return hook->owner && IsClientSlot(hook->owner) && hook->owner->inuse ? hook->owner : nullptr;
}

void PlayOnPlayer(edict_t* player, const char* sound) {
    PlaySound(player, SNDCHAN_WEAPON | SNDCHAN_RELIABLE, sound, SNDATTN_NORMAL, CTFSoundVolume(player));
}

void PlayOnHook(edict_t* hook, const char* sound) {
    PlaySound(hook, SNDCHAN_WEAPON, sound, SNDATTN_NORMAL, CTFSoundVolume(hook->owner));
}

// The offset's height is from the eyes.
vec3_t MuzzlePoint(const edict_t* player, const vec3_t& offset) {
    const axes_t aim = AngleVectors(player->client->v_angle);
    return P_ProjectSource(player->client, EyePosition(player), offset, aim.forward, aim.right);
}

// The hook is the inflictor and its owner the attacker, so the owner is credited with the damage.
void Hurt(edict_t* victim, edict_t* hook, const vec3_t& normal, int damage) {
    T_Damage(victim, hook, hook->owner, hook->velocity, hook->s.origin, normal, damage, 1, DMGFLAG_NONE, DEATH_GRAPPLE);
}

void CTFGrappleTouch(edict_t* hook, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    edict_t* player = PlayerOf(hook);
    // A hook without a living link to its player is just freed. Resetting the player here could
    // destroy a newer hook of his.
    if (!player || HookOf(player) != hook) {
        G_FreeEdict(hook);
        return;
    }
    // Ignores its owner, and any touch after it has already caught on something.
    if (other == player || player->client->ctf_grapplestate != CTF_GRAPPLE_STATE_FLY) {
        return;
    }
    if (IsSky(surf)) {
        CTFPlayerResetGrapple(player);
        return;
    }

    hook->velocity = vec3_origin;
    PlayerNoise(player, hook->s.origin, PLAYERNOISE_IMPACT);
    // What can be hurt takes the damage once and the hook is gone. It catches only on things that
    // can't be hurt at that moment.
    if (other->takedamage) {
        Hurt(other, hook, plane.normal, hook->dmg);
        CTFPlayerResetGrapple(player);
        return;
    }

    player->client->ctf_grapplestate = CTF_GRAPPLE_STATE_PULL;
    hook->enemy = other;
    // Once stuck, the hook must not block or touch anything more; from here on CTFGrapplePull
    // moves it.
    hook->solid = SOLID_NOT;
    PlayOnPlayer(player, "weapons/grapple/grpull.wav");
    PlayOnHook(hook, "weapons/grapple/grhit.wav");
    SendTempEntity(TE_SPARKS, hook->s.origin, plane.normal, MULTICAST_PVS);
}

void CTFFireGrapple(edict_t* player, const vec3_t& start, const vec3_t& dir) {
    edict_t* hook = G_Spawn();
    hook->s.origin = hook->s.old_origin = start;
    hook->s.angles = vectoangles(dir);
    hook->velocity = dir * HOOK_SPEED;
    hook->movetype = MOVETYPE_FLYMISSILE;
    hook->clipmask = TRACEMASK_SHOT;
    hook->solid = SOLID_BBOX;
    hook->s.modelindex = gi.modelindex("models/weapons/grapple/hook/tris.md2");
    hook->owner = player;
    hook->touch = saved<CTFGrappleTouch>;
    hook->dmg = HOOK_DAMAGE;

    // Both fields must be set before the trace below, because CTFGrappleTouch frees a hook that
    // its player doesn't hold.
    player->client->ctf_grapple = hook;
    player->client->ctf_grapplestate = CTF_GRAPPLE_STATE_FLY;
    gi.linkentity(hook);

    // The muzzle may be beyond a wall that the player stands against.
    const trace_t trace = TraceLine(player->s.origin, start, hook, TRACEMASK_SHOT);
    // Backs the hook off by 10 units and reports the touch by hand. That call may free the hook,
    // so nothing may use it afterwards.
    if (trace.fraction < 1) {
        hook->s.origin -= dir * 10;
        CTFGrappleTouch(hook, trace.ent, NO_PLANE, NO_SURFACE);
    }
}

void CTFGrappleFire(edict_t* player) {
    gclient_t* client = player->client;
    // Tests the raw pointer, not HookOf: after a hook has been destroyed, no new one can be fired
    // until a reset clears the field.
    if (client->ctf_grapple) {
        return;
    }

    const vec3_t forward = AngleVectors(client->v_angle).forward;
    // 24 units ahead, 8 to the side and 6 below the eyes.
    const vec3_t start = MuzzlePoint(player, {24, 8, -6});
    client->kick_origin = forward * -2;
    client->kick_angles[PITCH] = -1;
    PlayOnPlayer(player, "weapons/grapple/grfire.wav");
    CTFFireGrapple(player, start, forward);
    PlayerNoise(player, start, PLAYERNOISE_WEAPON);
}

void CTFWeapon_Grapple_Fire(edict_t* player) {
    CTFGrappleFire(player);
    // The fire function has to advance the frame itself, here from 6 to 7, even when a hook was
    // already out and none was fired.
    player->client->ps.gunframe++;
}

void CTFGrappleDrawCable(edict_t* hook) {
    const edict_t* player = hook->owner;
    const vec3_t start = MuzzlePoint(player, {16, 16, -8});
    if (player->health == 0 || Distance(start, hook->s.origin) < SHORTEST_CABLE) {
        return;
    }
    BotNode_GrapFired(hook);

    // The body that others see may be another entity than the player. The cable is tied to that
    // one, while its offset is still worked out from the player's own origin.
    const edict_t* body = VisibleBody(player);
    BeginTempEntity(TE_GRAPPLE_CABLE);
    // The client reads entity, start, end and offset in this order.
    gi.WriteShort(SlotOf(body));
    gi.WritePosition(body->s.origin);
    gi.WritePosition(hook->s.origin);
    gi.WritePosition(start - player->s.origin);
    gi.multicast(body == player ? hook->s.origin : body->s.origin, MULTICAST_PVS);
}

// True only with the grapple in hand, no change of weapon pending, and the weapon neither firing
// nor coming up. With another weapon in hand it is false, so an off-hand hook holds.
bool HasLetGoOfWeapon(const gclient_t* client) {
    return IsItem(client->pers.weapon, ITEM_GRAPPLE) && !client->newweapon && client->weaponstate != WEAPON_FIRING &&
           client->weaponstate != WEAPON_ACTIVATING;
}

// Moves the hook with what it is stuck in. False when that no longer holds it.
bool KeepHold(edict_t* hook) {
    edict_t* held = hook->enemy;
    if (!held->inuse || held->solid == SOLID_NOT) {
        return false;
    }
    // A box carries the hook at its centre, which needs a new link after the move. Anything else
    // lends it its velocity, so the hook travels along with a moving brush.
    if (held->solid == SOLID_BBOX) {
        hook->s.origin = BoxCenter(held);
        gi.linkentity(hook);
    } else {
        hook->velocity = held->velocity;
    }

    // What is held may have become vulnerable since the hook caught. It then loses 1 point for
    // each call, unless team rules spare it.
    if (held->takedamage && !CheckTeamDamage(held, hook->owner)) {
        Hurt(held, hook, vec3_origin, 1);
        // What it held may have blown up, and the player and his hook with it.
        if (!IsHook(hook)) {
            return false;
        }
        PlayOnHook(hook, "weapons/grapple/grhurt.wav");
    }
    // Asked again because the damage above may have killed or removed it.
    return held->inuse && !held->deadflag;
}

void PullTowards(edict_t* player, const edict_t* hook) {
    gclient_t* client = player->client;
    vec3_t dir = hook->s.origin - EyePosition(player);
    const float distance = VectorNormalize(dir);
    // Happens once for each hook, since HANG never goes back to PULL. Prediction is turned off so
    // that the client doesn't work against the pull.
    if (client->ctf_grapplestate == CTF_GRAPPLE_STATE_PULL && distance < HANG_DISTANCE) {
        client->ps.pmove.pm_flags |= PMFLAG_NO_PREDICTION;
        PlayOnPlayer(player, "weapons/grapple/grhang.wav");
        client->ctf_grapplestate = CTF_GRAPPLE_STATE_HANG;
    }
    // Replaces the player's own motion altogether. Gravity comes after it, or this assignment
    // would wipe it out.
    player->velocity = dir * PULL_SPEED;
    SV_AddGravity(player);
}

}  // namespace

void CTFWeapon_Grapple(edict_t* ent) {
    gclient_t* client = ent->client;
    const bool holds_attack = client->buttons & CLIENTBUTTON_ATTACK;
    // Reads the state anew at each call, which matters because the reset and Weapon_Generic can
    // change it in between. A hook still in flight doesn't count.
    const auto is_hooked = [client] { return client->ctf_grapplestate != CTF_GRAPPLE_STATE_FLY; };

    if (client->ctf_grapple && holds_attack && client->weaponstate == WEAPON_FIRING) {
        // Holds the last firing frame, 9, for as long as the button is down.
        client->ps.gunframe = GRAPPLE_FRAMES.fire_last;
    }
    if (client->ctf_grapple && !holds_attack) {
        CTFPlayerResetGrapple(ent);
        if (client->weaponstate == WEAPON_FIRING) {
            client->weaponstate = WEAPON_READY;
        }
    }
    // The hook stays where it is while the player takes another weapon.
    if (client->newweapon && is_hooked() && client->weaponstate == WEAPON_FIRING) {
        client->weaponstate = WEAPON_DROPPING;
        // Frame 32, the first one of putting the weapon away.
        client->ps.gunframe = GRAPPLE_FRAMES.idle_last + 1;
    }

    // Noted beforehand, because Weapon_Generic may change the state.
    const bool was_activating = client->weaponstate == WEAPON_ACTIVATING;
    Weapon_Generic(ent, GRAPPLE_FRAMES, CTFWeapon_Grapple_Fire);

    // He has come back to the grapple, and still hangs on it.
    if (was_activating && client->weaponstate == WEAPON_READY && is_hooked()) {
        client->ps.gunframe = holds_attack ? GRAPPLE_FRAMES.activate_last : GRAPPLE_FRAMES.fire_last;
        // Left at WEAPON_READY, the weapon would count as let go in HasLetGoOfWeapon, and the next
        // CTFGrapplePull would drop the hook.
        client->weaponstate = WEAPON_FIRING;
    }
}

void Offhand_Grapple_Fire(edict_t* ent) {
    // A hook hurts, so watchers and the dead get none.
    if (IsCtf() && ent->solid != SOLID_NOT && !ent->deadflag) {
        CTFGrappleFire(ent);
    }
}

void Offhand_Grapple_Drop(edict_t* ent) {
    if (IsCtf()) {
        CTFPlayerResetGrapple(ent);
    }
}

void CTFPlayerResetGrapple(edict_t* ent) {
    gclient_t* client = ent->client;
    // Does nothing, and makes no sound, for an entity without a client or a client without a hook,
    // so callers needn't check.
    if (!client || !client->ctf_grapple) {
        return;
    }
    PlayOnPlayer(ent, "weapons/grapple/grreset.wav");
    // Frees the entity only if it is still this player's hook. The fields below are cleared either
    // way.
    if (edict_t* hook = HookOf(ent)) {
        G_FreeEdict(hook);
    }
    client->ctf_grapple = nullptr;
    client->ctf_grapplereleasetime = level.time;
    client->ctf_grapplestate = CTF_GRAPPLE_STATE_FLY;
    client->ps.pmove.pm_flags &= ~PMFLAG_NO_PREDICTION;
}

void CTFGrapplePull(edict_t* player) {
    edict_t* hook = HookOf(player);
    // KeepHold comes last, and only for a hook that has caught on something. It may destroy the
    // hook, and the reset copes with that.
    if (!hook || HasLetGoOfWeapon(player->client) || (hook->enemy && !KeepHold(hook))) {
        CTFPlayerResetGrapple(player);
        return;
    }
    CTFGrappleDrawCable(hook);
    if (player->client->ctf_grapplestate != CTF_GRAPPLE_STATE_FLY) {
        PullTowards(player, hook);
    }
}

// Expects the clients' hook pointers to be empty. The first pass hands out the hooks and frees
// those without a player, as well as a second one for the same player. The second pass puts
// players left without a hook back to FLY.
void CTFRestoreGrapples() {
    for (edict_t* hook : EntitiesInUse()) {
        if (!IsHook(hook)) {
            continue;
        }
        edict_t* player = PlayerOf(hook);
        if (player && !player->client->ctf_grapple) {
            player->client->ctf_grapple = hook;
        } else {
            G_FreeEdict(hook);
        }
    }
    for (edict_t* player : ClientsInUse()) {
        if (!player->client->ctf_grapple) {
            player->client->ctf_grapplestate = CTF_GRAPPLE_STATE_FLY;
        }
    }
}
