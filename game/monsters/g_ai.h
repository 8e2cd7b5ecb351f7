// What monsters see and hear, and how they take an enemy.
#pragma once

#include "core/g_local.h"

// Below 80, 500 and 1000 units, and beyond.
enum range_t { RANGE_MELEE, RANGE_NEAR, RANGE_MID, RANGE_FAR };

// Picks the one client that monsters look for this frame.
void AI_SetSightClient();

range_t range(const edict_t* self, const edict_t* other);
bool visible(const edict_t* self, const edict_t* other);
bool infront(const edict_t* self, const edict_t* other);

// True when the monster has noticed an enemy, or the one that it has.
bool FindTarget(edict_t* self);

// For a monster that has just been given an enemy. The first heads for its combat point, if it has one.
void FoundTarget(edict_t* self);
void HuntTarget(edict_t* self);

// Lets others notice the monster from behind for a second.
void ShowHostile(edict_t* self);

// An enemy may vanish at any moment: this is null then, and the questions below answer no.
inline edict_t* EnemyOf(const edict_t* self) {
    return self->enemy && self->enemy->inuse ? self->enemy : nullptr;
}

bool IsEnemyAlive(const edict_t* self);
bool IsEnemyVisible(const edict_t* self);
bool IsEnemyInFront(const edict_t* self);
bool IsEnemyInMeleeRange(const edict_t* self);

// Between the origins. An enemy that is gone is infinitely far.
float EnemyDistance(const edict_t* self);
range_t EnemyRange(const edict_t* self);

float YawToward(const edict_t* self, const vec3_t& point);
void FaceAtOnce(edict_t* self, const vec3_t& point);

void StandForever(edict_t* self);
