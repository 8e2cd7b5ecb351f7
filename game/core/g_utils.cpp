/*
 * Hands out and takes back slots of g_edicts, searches them, and carries out what entities do to
 * each other: firing targets, touching triggers and clearing a spot. The searches resume from a
 * slot's position, so loops built on them survive the freeing of the current entity. Firing
 * targets can free the very entity that fires, so the code checks inuse after each step that runs
 * foreign code. use_depth and use_chain_broken are shared by all nested G_UseTargets calls.
 */
#include "core/g_utils.h"

#include <span>

#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_trace.h"
#include "core/q_math.h"
#include "player/g_combat.h"

namespace {

// Clients may still be interpolating a slot that was freed a moment ago. While a map starts, many entities come and go
// before anyone looks.
bool IsReusable(const edict_t* ent) {
    // A slot freed at 10.0 is refused at 10.4 and taken at 10.6. A cleared slot that was never
    // freed has freetime 0 and passes the first test.
    return !ent->inuse && (ent->freetime < 2 || level.time - ent->freetime > 0.5f);
}

// Otherwise the slot's next owner would find itself in the team.
void LeaveTeam(const edict_t* ent) {
    for (edict_t* member : TeamChain(ent->teammaster)) {
        if (member->teamchain == ent) {
            member->teamchain = ent->teamchain;
            return;
        }
    }
}

// Targets that fire each other in a ring would recurse until the stack ends, and a ring that forks would take for ever
// even at a bounded depth. So once the depth is reached, the whole chain unwinds.
constexpr int MAX_USE_DEPTH = 128;
// Counts the G_UseTargets calls now nested in each other. The flag below stays set until the
// outermost of them returns.
int use_depth;
bool use_chain_broken;

void Think_Delay(edict_t* relay) {
    G_UseTargets(relay, relay->activator);
    G_FreeEdict(relay);
}

// The relay carries copies because the entity may be gone when the delay ends. Its own delay stays
// 0; with a copied delay, Think_Delay would make another relay instead of firing.
void UseTargetsLater(const edict_t* ent, edict_t* activator) {
    edict_t* relay = G_Spawn();
    relay->classname = "DelayedUse";
    SetThink(relay, saved<Think_Delay>, ent->delay);
    relay->activator = activator;
    relay->message = ent->message;
    relay->target = ent->target;
    relay->killtarget = ent->killtarget;
    if (!activator) {
        gi.dprintf("Think_Delay with no activator\n");
    }
}

// Doors open their portals themselves, in step with their movement.
bool IsPortalOfDoor(const edict_t* target, const edict_t* user) {
    const std::string_view user_class = TextOf(user->classname);
    return EqualsNoCase(TextOf(target->classname), "func_areaportal") &&
           (EqualsNoCase(user_class, "func_door") || EqualsNoCase(user_class, "func_door_rotating"));
}

void UseTargetsNow(edict_t* ent, edict_t* activator) {
    if (ent->message && activator && !IsMonster(activator)) {
        safe_centerprintf(activator, "%s", ent->message);
        PlaySound(activator, SNDCHAN_AUTO, ent->noise_index ? ent->noise_index : gi.soundindex("misc/talk1.wav"));
    }

    // The range captured the name when it was made, so it stays usable even if a victim is the
    // entity itself.
    for (edict_t* victim : EntitiesNamed(ent->killtarget)) {
        G_FreeEdict(victim);
        // An entity whose killtarget matches its own targetname has just been cleared, so there
        // are no targets left to read.
        if (!ent->inuse) {
            gi.dprintf("entity was removed while using killtargets\n");
            return;
        }
    }

    for (edict_t* target : EntitiesNamed(ent->target)) {
        if (IsPortalOfDoor(target, ent)) {
            continue;
        }
        if (target == ent) {
            gi.dprintf("WARNING: Entity used itself.\n");
        } else if (target->use) {
            target->use(target, ent, activator);
        }
        // A use function may free the user, for example through a killtarget further down the
        // chain.
        if (!ent->inuse) {
            gi.dprintf("entity was removed while using targets\n");
            return;
        }
    }
}

}  // namespace

void G_InitEdict(edict_t* ent) {
    ent->inuse = true;
    ent->classname = "noclass";
    ent->gravity = 1;
    ent->s.number = SlotOf(ent);
}

edict_t* G_Spawn() {
    // Slot 0 is the world and the next maxclients slots belong to clients. With 8 clients the
    // search starts at slot 9.
    int slot = game.maxclients + 1;
    while (slot < globals.num_edicts && !IsReusable(&g_edicts[slot])) {
        slot++;
    }
    if (slot == globals.num_edicts) {
        // The slot count grows only when no old slot can be reused. gi.error does not return, so
        // the count cannot pass maxentities.
        if (slot >= game.maxentities) {
            gi.error("ED_Alloc: no free edicts");
        }
        globals.num_edicts++;
    }

    // Whatever was written through a stale pointer must not reach the slot's next owner.
    edict_t* ent = &g_edicts[slot];
    // Clearing a linked entity would wipe its links while its neighbours in the engine's list
    // still point at it.
    if (ent->area.prev) {
        gi.unlinkentity(ent);
    }
    *ent = {};
    G_InitEdict(ent);
    return ent;
}

void G_FreeEdict(edict_t* ent) {
    gi.unlinkentity(ent);
    // The world, the clients and the body queue keep their slots and contents; they are only
    // unlinked.
    if (SlotOf(ent) <= game.maxclients + BODY_QUEUE_SIZE) {
        return;
    }
    // Must come before the clearing, which wipes the teammaster and teamchain that it reads.
    LeaveTeam(ent);
    *ent = {};
    ent->classname = "freed";
    // Set after the clearing, which would zero it; IsReusable measures the waiting time from here.
    ent->freetime = level.time;
}

// Only the position of `from` is used, so it may have been freed since the last call. The end is
// read anew on each call, so entities added meanwhile are found too.
edict_t* G_Find(edict_t* from, const char* edict_t::*member, std::string_view text) {
    const edict_t* end = g_edicts + globals.num_edicts;
    for (edict_t* ent = from ? from + 1 : g_edicts; ent < end; ent++) {
        if (ent->inuse && ent->*member && EqualsNoCase(ent->*member, text)) {
            return ent;
        }
    }
    return nullptr;
}

edict_t* findradius(edict_t* from, const vec3_t& point, float radius) {
    const edict_t* end = g_edicts + globals.num_edicts;
    for (edict_t* ent = from ? from + 1 : g_edicts; ent < end; ent++) {
        // Measures to the centre of the box: a large entity whose edge is within the radius but
        // whose centre is not is left out.
        if (ent->inuse && ent->solid != SOLID_NOT && Distance(point, BoxCenter(ent)) <= radius) {
            return ent;
        }
    }
    return nullptr;
}

edict_t* G_PickTarget(const char* targetname) {
    if (!targetname) {
        gi.dprintf("G_PickTarget called with NULL targetname\n");
        return nullptr;
    }

    constexpr int MAX_CHOICES = 8;
    edict_t* choices[MAX_CHOICES];
    int count = 0;
    for (edict_t* ent : EntitiesNamed(targetname)) {
        choices[count++] = ent;
        // Stops before a ninth write would run past the array; later matches are never chosen.
        if (count == MAX_CHOICES) {
            break;
        }
    }
    if (count == 0) {
        gi.dprintf("G_PickTarget: target %s not found\n", targetname);
        return nullptr;
    }
    return choices[RandomBelow(count)];
}

void G_UseTargets(edict_t* ent, edict_t* activator) {
    // A delayed use returns before it is counted, so a ring with a delay in it does not build up
    // depth.
    if (ent->delay != 0) {
        UseTargetsLater(ent, activator);
        return;
    }
    // If A and B fire each other, 128 nested calls run; the next one prints the warning, sets the
    // flag and returns. The flag also stops sibling targets, and keeps the warning to one per
    // chain.
    if (use_depth == MAX_USE_DEPTH && !use_chain_broken) {
        gi.dprintf("%s at %s fires its targets in a ring\n", ent->classname, vtos(ent->s.origin).c_str());
        use_chain_broken = true;
    }
    if (use_chain_broken) {
        return;
    }

    use_depth++;
    UseTargetsNow(ent, activator);
    if (--use_depth == 0) {
        use_chain_broken = false;
    }
}

// gi.error leaves without unwinding, so the decrements in G_UseTargets are skipped. A leftover
// depth would never return to 0, and a leftover flag would block every later use.
void G_ResetUseChain() {
    use_depth = 0;
    use_chain_broken = false;
}

void G_TouchTriggers(edict_t* ent) {
    if ((ent->client || IsMonster(ent)) && ent->health <= 0) {
        return;
    }

    // The list is complete before the first touch, so its entries can go stale while the loop
    // runs.
    edict_t* triggers[MAX_EDICTS];
    const int count = gi.BoxEdicts(ent->absmin, ent->absmax, triggers, MAX_EDICTS, AREAKIND_TRIGGERS);
    for (edict_t* trigger : std::span(triggers, count)) {
        // A touch may free either side.
        if (ent->inuse && trigger->inuse && trigger->touch) {
            trigger->touch(trigger, ent, NO_PLANE, NO_SURFACE);
        }
    }
}

bool KillBox(edict_t* ent) {
    constexpr int TELEFRAG_DAMAGE = 100000;
    // Each round removes something, unless what blocks only claims not to be solid: a world that never spawned.
    for (int round = 0; round < game.maxentities; round++) {
        const vec3_t spot = ent->s.origin;
        // A sweep of no length finds what already overlaps the box at this spot.
        const trace_t trace = TraceBox(spot, ent->mins, ent->maxs, spot, nullptr, TRACEMASK_PLAYER);
        if (!trace.ent || !(trace.startsolid || trace.fraction < 1)) {
            return true;
        }
        T_Damage(trace.ent, ent, ent, vec3_origin, spot, vec3_origin, TELEFRAG_DAMAGE, 0, DMGFLAG_NO_PROTECTION,
                 DEATH_TELEFRAG);
        // If the victim is still solid after the damage, another round would hit it again, so the
        // spot counts as blocked.
        if (trace.ent->solid != SOLID_NOT) {
            break;
        }
    }
    return false;
}

// A yaw of -1 or -2 is a code for straight up or down, which a yaw alone cannot express. Any other
// angles give their forward vector: a yaw of 90 gives about {0, 1, 0}.
void G_SetMovedir(vec3_t& angles, vec3_t& movedir) {
    constexpr vec3_t ANGLES_UP = {0, -1, 0};
    constexpr vec3_t ANGLES_DOWN = {0, -2, 0};

    if (angles == ANGLES_UP) {
        movedir = {0, 0, 1};
    } else if (angles == ANGLES_DOWN) {
        movedir = {0, 0, -1};
    } else {
        movedir = AngleVectors(angles).forward;
    }
    angles = vec3_origin;
}
