// Attacks that land at once.
#pragma once

#include <algorithm>

#include "core/g_local.h"
#include "player/g_combat.h"

constexpr float SHOT_RANGE = 8192;

// What a beam has met. Where boxes overlap it meets them again, and could be handed back and forth for ever.
class pierced_t {
public:
    bool HasRoom() const { return count_ < MOST; }

    // True the first time for each entity. There must be room.
    bool Add(const edict_t* ent) {
        entities_[count_++] = ent;
        return std::count(entities_, entities_ + count_, ent) == 1;
    }

private:
    static constexpr int MOST = 128;
    const edict_t* entities_[MOST];
    int count_ = 0;
};

void fire_bullet(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread, int vspread,
                 means_of_death_t mod);
void fire_shotgun(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread, int vspread,
                  int count, means_of_death_t mod);
void fire_rail(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick);

// A monster's blow at its enemy; aim is the reach, the side and the height. True when it landed.
bool fire_hit(edict_t* self, vec3_t aim, int damage, int kick);
