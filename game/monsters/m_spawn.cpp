/*
 * Turns an entity into a monster in two stages. SpawnMonster copies a kind's data into the entity,
 * and the kind's start function leads to monster_start, which sets the common defaults and makes
 * one of the start_go functions the entity's think for the next frame. That second stage settles
 * the monster in the map, looks up its targets and hands the think over to monster_think. A
 * monster waiting for a trigger passes through both stages too, but is then hidden until something
 * uses it.
 */
#include "monsters/m_spawn.h"

#include "core/g_spawn.h"
#include "core/g_utils.h"
#include "monsters/g_ai.h"
#include "monsters/g_aistep.h"
#include "monsters/m_move.h"
#include "monsters/m_swap.h"
#include "player/g_itemlist.h"
#include "world/g_mapent.h"

namespace {

// Added to level.time to give air_finished. It is set at spawn and again when a triggered monster
// appears, so the time spent hidden uses up no air.
constexpr float FIRST_BREATH = 12;

// A target that names a combat point is where the monster will fight, not where it patrols.
void AdoptCombatTarget(edict_t* self) {
    bool combat = false;
    bool other = false;
    for (const edict_t* target : EntitiesNamed(self->target)) {
        (HasClassname(target, "point_combat") ? combat : other) = true;
    }
    // The whole name moves over, so when it covers both kinds of entity the path corners under it
    // are not followed either. With target now null, monster_start_go lets the monster stand.
    if (combat) {
        self->combattarget = self->target;
        self->target = nullptr;
    }
    if (other && self->combattarget) {
        ReportMistake(self, "has target with mixed types");
    }
}

// Reports and changes nothing: a wrong combattarget stays set. It runs after AdoptCombatTarget, so
// it also sees a name that was moved there a moment ago.
void CheckCombatTarget(const edict_t* self) {
    for (const edict_t* target : EntitiesNamed(self->combattarget)) {
        if (!HasClassname(target, "point_combat")) {
            const vec3_t& here = self->s.origin;
            const vec3_t& there = target->s.origin;
            gi.dprintf("%s at (%i %i %i) has a bad combattarget %s : %s at (%i %i %i)\n", self->classname,
                       Truncate(here.x), Truncate(here.y), Truncate(here.z), self->combattarget, target->classname,
                       Truncate(there.x), Truncate(there.y), Truncate(there.z));
        }
    }
}

// False when the target is not a path.
bool StartOnPath(edict_t* self) {
    edict_t* goal = G_PickTarget(self->target);
    if (!goal) {
        gi.dprintf("%s can't find target %s at %s\n", self->classname, self->target, vtos(self->s.origin).c_str());
        self->target = nullptr;
    }
    // A name that matched nothing has been cleared by now, while a target that exists but is no
    // path_corner keeps its name. In both cases the caller makes the monster stand.
    if (!goal || !HasClassname(goal, "path_corner")) {
        self->goalentity = self->movetarget = nullptr;
        return false;
    }

    self->goalentity = self->movetarget = goal;
    FaceAtOnce(self, goal->s.origin);
    Perform(self, self->monsterinfo.walk);
    // The corner is held by pointer from here on, so the name is no longer needed to reach it.
    self->target = nullptr;
    return true;
}

void monster_start_go(edict_t* self) {
    // A monster that has lost its health before its first frame gets no goal, and monster_think is
    // not scheduled.
    if (self->health <= 0) {
        return;
    }
    AdoptCombatTarget(self);
    CheckCombatTarget(self);
    // StartOnPath needs a target name, so the null test must come first. Standing covers both a
    // monster without a target and one whose target is no path.
    if (!self->target || !StartOnPath(self)) {
        StandForever(self);
    }
    SetThink(self, saved<monster_think>, FRAMETIME);
}

void monster_triggered_spawn(edict_t* self) {
    self->s.origin.z += 1;
    KillBox(self);
    // KillBox may remove the monster itself, and a freed entity must not be made solid or linked.
    if (!self->inuse) {
        return;
    }

    // From here to the link, this undoes what monster_triggered_start set. The link comes after
    // the changes so that the server sees the monster as solid and visible.
    self->solid = SOLID_BBOX;
    self->movetype = MOVETYPE_STEP;
    self->svflags &= ~SVFLAG_NOT_SENT;
    self->air_finished = level.time + FIRST_BREATH;
    gi.linkentity(self);
    monster_start_go(self);

    // The enemy is the player noted by monster_triggered_spawn_use. FoundTarget comes after
    // monster_start_go, so the hunt replaces the stand or walk just chosen. A monster in ambush,
    // or one used by a player with notarget, forgets who woke it.
    if (self->enemy && !(self->spawnflags & MONSTERSPAWN_AMBUSH) && !(self->enemy->flags & ENTFLAG_NOTARGET)) {
        FoundTarget(self);
    } else {
        self->enemy = nullptr;
    }
}

// The frame's delay keeps the monster from telefragging whoever is in the middle of using it.
void monster_triggered_spawn_use(edict_t* self, edict_t*, edict_t* activator) {
    SetThink(self, saved<monster_triggered_spawn>, FRAMETIME);
    if (activator && activator->client) {
        self->enemy = activator;
    }
    // Later uses reach the ordinary handler, so a monster can be triggered into the level only
    // once.
    self->use = saved<monster_use>;
}

// Must run after monster_start_go: clearing nextthink cancels the monster_think that was just
// scheduled, and the hidden monster stays idle until it is used.
void monster_triggered_start(edict_t* self) {
    self->solid = SOLID_NOT;
    self->movetype = MOVETYPE_NONE;
    self->svflags |= SVFLAG_NOT_SENT;
    self->nextthink = 0;
    self->use = saved<monster_triggered_spawn_use>;
    gi.linkentity(self);
}

void WarnIfInSolid(edict_t* self) {
    // A move of no distance tests whether the monster fits where it already stands.
    if (!M_walkmove(self, 0, 0)) {
        gi.dprintf("%s in solid at %s\n", self->classname, vtos(self->s.origin).c_str());
    }
}

void Go(edict_t* self, float yaw_speed, int viewheight) {
    // The test for solid touches triggers, which may have done away with the monster.
    if (!IsMonster(self)) {
        return;
    }
    // Only a default: a turning speed set by the monster's own spawn function is kept, while
    // viewheight is always overwritten.
    if (self->yaw_speed == 0) {
        self->yaw_speed = yaw_speed;
    }
    self->viewheight = viewheight;
    monster_start_go(self);
    if (self->spawnflags & MONSTERSPAWN_TRIGGER_SPAWN) {
        monster_triggered_start(self);
    }
}

void walkmonster_start_go(edict_t* self) {
    // Only monsters present at the start of the level are dropped to the floor. One spawned later,
    // or waiting for a trigger, keeps its height.
    if (!(self->spawnflags & MONSTERSPAWN_TRIGGER_SPAWN) && level.time < 1) {
        M_droptofloor(self);
        if (self->groundentity) {
            WarnIfInSolid(self);
        }
    }
    Go(self, 20, 25);
}

// A flyer is tested for solid but not dropped, since it may hang in the air.
void flymonster_start_go(edict_t* self) {
    WarnIfInSolid(self);
    Go(self, 10, 25);
}

void swimmonster_start_go(edict_t* self) {
    Go(self, 10, 10);
}

// The kind's health must be set before this, because max_health is copied from it. False means
// that the monster was removed in deathmatch and must not be touched further.
bool monster_start(edict_t* self, saved_ptr<think_fn> start_go) {
    if (RemovedInDeathmatch(self)) {
        return false;
    }

    monsterinfo_t& info = self->monsterinfo;
    // Friendly monsters are left out of the level's total and keep their sight flag. For the
    // others, spawnflags of 6 (trigger spawn and sight) become 3 (trigger spawn and ambush).
    if (!(info.aiflags & AIFLAG_FRIENDLY)) {
        if (self->spawnflags & MONSTERSPAWN_SIGHT) {
            self->spawnflags = (self->spawnflags & ~MONSTERSPAWN_SIGHT) | MONSTERSPAWN_AMBUSH;
        }
        level.total_monsters++;
    }

    SetThink(self, start_go, FRAMETIME);
    self->svflags = (self->svflags | SVFLAG_MONSTER) & ~SVFLAG_CORPSE_CLIP;
    self->s.renderfx |= RENDERFX_FRAMELERP;
    self->s.skinnum = 0;
    self->s.effects &= ~EFFECT_FLIES;  // a corpse raised again leaves its flies behind
    self->s.old_origin = self->s.origin;
    self->takedamage = DAMAGE_AIM;
    self->deadflag = DEADSTATE_ALIVE;
    self->max_health = self->health;
    self->clipmask = TRACEMASK_MONSTER;
    self->air_finished = level.time + FIRST_BREATH;
    self->use = saved<monster_use>;
    // SetOperations has already copied the kind's own choice, so this fills only an empty one.
    if (!info.checkattack) {
        info.checkattack = saved<M_CheckAttack>;
    }
    M_ReadItemKey(self);
    StartOnRandomFrame(self);
    return true;
}

void SetOperations(edict_t* self, const monster_kind_t& kind) {
    monsterinfo_t& info = self->monsterinfo;
    info.stand = kind.stand;
    info.walk = kind.walk;
    info.run = kind.run;
    info.idle = kind.idle;
    info.search = kind.search;
    info.sight = kind.sight;
    info.dodge = kind.dodge;
    info.attack = kind.attack;
    info.melee = kind.melee;
    info.checkattack = kind.checkattack;
    self->pain = kind.pain;
    self->die = kind.die;
}

}  // namespace

bool walkmonster_start(edict_t* self) {
    return monster_start(self, saved<walkmonster_start_go>);
}

bool flymonster_start(edict_t* self) {
    self->flags |= ENTFLAG_FLIES;
    return monster_start(self, saved<flymonster_start_go>);
}

bool swimmonster_start(edict_t* self) {
    self->flags |= ENTFLAG_SWIMS;
    return monster_start(self, saved<swimmonster_start_go>);
}

// Registers the main model and the listed sounds. The second model and the looping sound are left
// to SpawnMonster.
void PrecacheMonster(const monster_kind_t& kind) {
    for (const char* sound : kind.sounds) {
        gi.soundindex(sound);
    }
    gi.modelindex(kind.model);
}

bool SpawnMonster(edict_t* self, const monster_kind_t& kind) {
    if (!kind.registered_in_deathmatch && RemovedInDeathmatch(self)) {
        return false;
    }
    // The twin has been fully spawned on this same entity, so setting up the original kind as well
    // would overwrite it.
    if (SpawnForcedTwin(self, kind)) {
        return false;
    }

    PrecacheMonster(kind);
    self->s.modelindex = gi.modelindex(kind.model);
    self->s.modelindex2 = kind.model2 ? gi.modelindex(kind.model2) : 0;
    self->s.sound = kind.loop_sound ? gi.soundindex(kind.loop_sound) : 0;

    SetBox(self, kind.box);
    self->movetype = MOVETYPE_STEP;
    self->solid = SOLID_BBOX;
    self->health = kind.health;
    self->gib_health = kind.gib_health;
    self->mass = kind.mass;
    // Flags are added rather than assigned, so those set before the call survive.
    self->flags |= kind.flags;
    self->monsterinfo.aiflags |= kind.aiflags;
    self->monsterinfo.scale = kind.scale;

    SetOperations(self, kind);
    Animate(self, kind.first_move);
    if (!kind.first_move) {
        Perform(self, kind.stand);
    }

    // Comes after the fields and operations are filled in, because monster_start reads health and
    // checkattack.
    if (!kind.start(self)) {
        return false;
    }
    // Has to follow the start function, which resets skinnum to 0.
    self->s.skinnum = kind.skin;
    gi.linkentity(self);
    return true;
}

void SpawnMonsterNow(edict_t* monster, edict_t* maker) {
    // The owner is set only while the spawn function runs, and is gone before the first think.
    monster->owner = maker;
    ED_CallSpawn(monster);
    monster->owner = nullptr;
    // A monster removed during its spawn has no think. For the others this runs the delayed
    // start_go stage at once instead of a frame later.
    if (monster->think) {
        monster->nextthink = level.time;
        monster->think(monster);
    }
}

void M_ReadItemKey(edict_t* self) {
    if (!st.item) {
        return;
    }
    self->item = FindItemByClassname(st.item);
    // An unknown name leaves item null, so the mistake costs the drop but not the monster.
    if (!self->item) {
        gi.dprintf("%s at %s has bad item: %s\n", self->classname, vtos(self->s.origin).c_str(), st.item);
    }
}
