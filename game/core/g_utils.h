// Making, freeing, finding and using entities.
#pragma once

#include <string_view>

#include "core/g_local.h"
#include "core/q_text.h"

inline edict_t* World() {
    return g_edicts;
}
inline int SlotOf(const edict_t* ent) {
    return static_cast<int>(ent - g_edicts);
}

// Client n has the entity slot n + 1.
inline int PlayerNumberOf(const edict_t* ent) {
    return SlotOf(ent) - 1;
}
inline bool IsClientSlot(const edict_t* ent) {
    return ent > g_edicts && ent <= g_edicts + game.maxclients;
}

inline bool IsMonster(const edict_t* ent) {
    return ent->svflags & SVFLAG_MONSTER;
}
// A player or a monster, living or dead.
inline bool IsCreature(const edict_t* ent) {
    return ent->client || IsMonster(ent);
}
// False for no entity.
inline bool HasClassname(const edict_t* ent, std::string_view name) {
    return ent && TextOf(ent->classname) == name;
}

// The middle of the entity's own box, and of the box with which it was last linked.
inline vec3_t BoxCenter(const edict_t* ent) {
    return ent->s.origin + (ent->mins + ent->maxs) * 0.5f;
}
inline vec3_t AbsCenter(const edict_t* ent) {
    return ent->absmin + ent->size * 0.5f;
}

inline vec3_t EyePosition(const edict_t* ent) {
    return ent->s.origin + vec3_t{0, 0, float(ent->viewheight)};
}

inline void SetThink(edict_t* ent, saved_ptr<think_fn> think, float delay) {
    ent->think = think;
    ent->nextthink = level.time + delay;
}

inline void SetGround(edict_t* ent, edict_t* ground) {
    ent->groundentity = ground;
    ent->groundentity_linkcount = ground->linkcount;
}

void G_InitEdict(edict_t* ent);
edict_t* G_Spawn();
void G_FreeEdict(edict_t* ent);

// Both continue after `from`, or begin at the world when that is null.
edict_t* G_Find(edict_t* from, const char* edict_t::*member, std::string_view text);
edict_t* findradius(edict_t* from, const vec3_t& point, float radius);

// One of the first eight entities of that name, at random.
edict_t* G_PickTarget(const char* targetname);

// Prints the entity's message, removes its kill targets and uses its targets; after its delay, if it has one.
void G_UseTargets(edict_t* ent, edict_t* activator);

// A fatal error may have cut a chain of uses short.
void G_ResetUseChain();

void G_TouchTriggers(edict_t* ent);

// Kills what stands where the entity is about to be linked. False when something stays in the way.
bool KillBox(edict_t* ent);

// Turns a map's angles into a direction, and clears them.
void G_SetMovedir(vec3_t& angles, vec3_t& movedir);

// A loop over the entities that `next` gives, each found from the one before. The body may spawn and free entities.
template <class Next>
class entity_range_t {
public:
    struct iterator {
        edict_t* ent;
        const Next* next;

        edict_t* operator*() const { return ent; }
        void operator++() { ent = (*next)(ent); }
        bool operator==(std::nullptr_t) const { return ent == nullptr; }
    };

    explicit entity_range_t(Next next) : next_(next) {}
    iterator begin() const { return {next_(nullptr), &next_}; }
    std::nullptr_t end() const { return nullptr; }

private:
    Next next_;
};

inline edict_t* FirstInUse(int slot, int end) {
    while (slot < end && !g_edicts[slot].inuse) {
        slot++;
    }
    return slot < end ? &g_edicts[slot] : nullptr;
}

inline auto EntitiesInUse() {
    return entity_range_t([](edict_t* from) { return FirstInUse(from ? SlotOf(from) + 1 : 0, globals.num_edicts); });
}

// Humans and bots.
inline auto ClientsInUse() {
    return entity_range_t([](edict_t* from) { return FirstInUse(from ? SlotOf(from) + 1 : 1, game.maxclients + 1); });
}

inline auto EntitiesOfClass(std::string_view classname) {
    return entity_range_t([=](edict_t* from) { return G_Find(from, &edict_t::classname, classname); });
}

// A null name matches nothing.
inline auto EntitiesNamed(const char* targetname) {
    return entity_range_t(
        [=](edict_t* from) { return targetname ? G_Find(from, &edict_t::targetname, targetname) : nullptr; });
}

inline auto EntitiesInRadius(const vec3_t& point, float radius) {
    return entity_range_t([=](edict_t* from) { return findradius(from, point, radius); });
}

// The entity and those behind it in its team.
inline auto TeamChain(edict_t* first) {
    return entity_range_t([=](edict_t* from) { return from ? from->teamchain : first; });
}
