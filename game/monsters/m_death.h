// The ends of a monster: gibs, a corpse or an explosion.
#pragma once

#include <initializer_list>

#include "core/g_local.h"
#include "monsters/g_monster.h"
#include "monsters/m_react.h"
#include "world/g_gibs.h"

struct gib_t {
    const char* model;
    int count = 1;
    gibkind_t kind = GIBKIND_ORGANIC;
    int force;  // how hard it is thrown; 0 for the damage of the blow
};

struct gib_list_t {
    const char* sound = "misc/udeath.wav";  // null for none
    float attenuation = SNDATTN_NORMAL;
    std::initializer_list<gib_t> pieces;
    gib_t head = {GIB_HEAD};  // what the monster itself becomes
};

constexpr gib_list_t FLESH_GIBS = {.pieces = {{GIB_BONE, 2}, {GIB_MEAT, 4}}};
constexpr gib_list_t HEADLESS_GIBS = {.pieces = {{GIB_BONE, 2}, {GIB_MEAT, 2}}, .head = {GIB_MEAT}};

constexpr box_t CORPSE_BOX = {{-16, -16, -24}, {16, 16, -8}};

// How most die callbacks open. True when the monster has just died in one piece, and is to cry out and fall; false when
// the blow has gibbed it or has hit a corpse.
bool BeginDeath(edict_t* self, int damage, const gib_list_t& gibs);

// The whole of a die callback that has one cry and one animation. Its result is that of BeginDeath.
bool Fall(edict_t* self, int damage, const gib_list_t& gibs, const reaction_t& death);

// A dead flyer drops out of the air. Its `falling` think calls ContinueCrash, which waits for the ground, but not for
// ever.
void BeginCrash(edict_t* self, const box_t& box, saved_ptr<think_fn> falling);
void ContinueCrash(edict_t* self, think_fn* landed);

// For the end of a death animation. A thinking corpse runs that end again at every frame, feels lava and slime, and is
// passed over by medics.
void BecomeCorpse(edict_t* self, const box_t& box);
void BecomeThinkingCorpse(edict_t* self, const box_t& box);

// The two ends that most death animations have: the usual corpse, and one that draws flies.
void M_Dead(edict_t* self);
void M_DeadWithFlies(edict_t* self);

// The monster is dead, takes no more damage and turns into an explosion.
void ExplodeMonster(edict_t* self);

// A boss's die callback calls the first, and the last frame of its death animation the second: eight explosions, then
// gibs.
void BeginBossDeath(edict_t* self);
void BossExplode(edict_t* self);
