// How an entity becomes a monster.
#pragma once

#include <initializer_list>

#include "core/g_local.h"
#include "monsters/g_monster.h"
#include "monsters/m_frames.h"

constexpr int MONSTERSPAWN_AMBUSH = 0x1;
constexpr int MONSTERSPAWN_TRIGGER_SPAWN = 0x2;
constexpr int MONSTERSPAWN_SIGHT = 0x4;  // becomes MONSTERSPAWN_AMBUSH

constexpr box_t HUMAN_BOX = {{-16, -16, -24}, {16, 16, 32}};

// These are the last step of a spawn, and put off what needs the whole map until the next frame. False when the monster
// was removed.
bool walkmonster_start(edict_t* self);
bool flymonster_start(edict_t* self);
bool swimmonster_start(edict_t* self);

// One kind of monster. A kind that depends on its map keys hands SpawnMonster a changed copy.
struct monster_kind_t {
    think_fn* spawn;  // its own spawn function, which is its key in the table of twins

    const char* model;
    const char* model2;
    int skin;
    const char* loop_sound;

    // Registered at spawn. Sounds are played by name, because a saved monster may come back without being spawned.
    std::initializer_list<const char*> sounds;

    box_t box;
    int health;
    int gib_health;
    int mass;
    float scale = 1;  // of the distances in its animations
    entflags_t flags;
    aiflags_t aiflags;
    bool (*start)(edict_t* self) = walkmonster_start;
    // Its start, not its spawn, removes it in deathmatch: by then its forced twin has taken over, or a deathmatch
    // server has registered its sounds and models.
    bool registered_in_deathmatch = false;

    animation_t first_move;  // without one, the stand operation chooses
    saved_ptr<think_fn, ROLE_STAND> stand;
    saved_ptr<think_fn, ROLE_WALK> walk;
    saved_ptr<think_fn, ROLE_RUN> run;
    saved_ptr<think_fn, ROLE_IDLE> idle;
    saved_ptr<think_fn, ROLE_SEARCH> search;
    saved_ptr<sight_fn, ROLE_SIGHT> sight;
    saved_ptr<dodge_fn> dodge;
    saved_ptr<think_fn, ROLE_ATTACK> attack;
    saved_ptr<think_fn, ROLE_MELEE> melee;
    saved_ptr<checkattack_fn> checkattack;  // without one, M_CheckAttack
    saved_ptr<pain_fn> pain;
    saved_ptr<die_fn> die;
};

// True when the entity has become that kind; false when it was removed, or became its twin of a forced generation.
bool SpawnMonster(edict_t* self, const monster_kind_t& kind);

void PrecacheMonster(const monster_kind_t& kind);

// Spawns a monster by its class name in the middle of a level, and starts it at once.
void SpawnMonsterNow(edict_t* monster, edict_t* maker);

// Gives the monster what its "item" key names, to drop when it dies.
void M_ReadItemKey(edict_t* self);
