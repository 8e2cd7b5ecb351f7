/*
 * Gathers the steps that map entities share: reporting mistakes, setting up brushes and volumes,
 * limiting how often something happens, firing targets and doing damage. Several of them can free
 * the entity, so a caller must stop after RemoveForLackOf, a true from RemovedInDeathmatch or a
 * false from InitBrush.
 */
#include "world/g_mapent.h"

#include <utility>

#include "core/g_cvars.h"
#include "core/g_utils.h"

void ReportMistake(const edict_t* ent, const char* mistake) {
    gi.dprintf("%s at %s %s\n", ent->classname, vtos(ent->s.origin).c_str(), mistake);
}

void RemoveForLackOf(edict_t* ent, const char* key) {
    gi.dprintf("%s with no %s at %s\n", ent->classname, key, vtos(ent->s.origin).c_str());
    G_FreeEdict(ent);
}

bool RemovedInDeathmatch(edict_t* ent) {
    if (IsDeathmatch()) {
        G_FreeEdict(ent);
    }
    return IsDeathmatch();
}

// Does not link the entity, as InitVolume does: that is left to the caller.
bool InitBrush(edict_t* ent, movetype_t movetype) {
    if (!ent->model) {
        RemoveForLackOf(ent, "model");
        return false;
    }
    ent->movetype = movetype;
    ent->solid = SOLID_BSP;
    gi.setmodel(ent, ent->model);
    return true;
}

void InitVolume(edict_t* ent, solid_t solid) {
    ent->solid = solid;
    ent->svflags |= SVFLAG_NOT_SENT;
    if (ent->model) {
        gi.setmodel(ent, ent->model);
    }
    gi.linkentity(ent);
}

void AnimateTextures(edict_t* ent, int animated_flag, int fast_flag) {
    if (ent->spawnflags & animated_flag) {
        ent->s.effects |= EFFECT_ANIM_ALL;
    }
    if (ent->spawnflags & fast_flag) {
        ent->s.effects |= EFFECT_FAST_ANIMATION;
    }
}

bool Debounce(float& ready_time, float period) {
    // Without the slack, rounding would now and then stretch the period by a frame.
    if (level.time + FRAMETIME / 2 < ready_time) {
        return false;
    }
    // A refused call leaves the time alone, so frequent calls do not prolong the wait.
    ready_time = level.time + period;
    return true;
}

void UsePathTarget(edict_t* ent, edict_t* activator) {
    if (!ent->pathtarget) {
        return;
    }
    // G_UseTargets fires `target`, so the other name stands in for it during the call.
    const char* target = std::exchange(ent->target, ent->pathtarget);
    G_UseTargets(ent, activator);
    // A target may have removed the entity, whose slot must then not be written to.
    if (ent->inuse) {
        ent->target = target;
    }
}

edict_t* AttackerFor(edict_t* ent) {
    return ent->activator ? ent->activator : ent;
}

void Blast(edict_t* ent, edict_t* attacker, means_of_death_t mod) {
    constexpr float EXTRA_REACH = 40;
    const auto damage = static_cast<float>(ent->dmg);
    // A `dmg` of 120 reaches 160 units.
    T_RadiusDamage(ent, attacker, damage, nullptr, damage + EXTRA_REACH, mod);
}

void LinkWithTelefrag(edict_t* ent) {
    // Keeps KillBox from finding the entity itself in that place.
    gi.unlinkentity(ent);
    KillBox(ent);
    // The deaths may have fired something that removed the entity.
    if (ent->inuse) {
        gi.linkentity(ent);
    }
}
