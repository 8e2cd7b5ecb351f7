// Gibs, debris and exploding things.
#pragma once

#include "core/g_local.h"

enum gibkind_t { GIBKIND_ORGANIC, GIBKIND_METALLIC };

constexpr char GIB_MEAT[] = "models/objects/gibs/sm_meat/tris.md2";
constexpr char GIB_ARM[] = "models/objects/gibs/arm/tris.md2";
constexpr char GIB_LEG[] = "models/objects/gibs/leg/tris.md2";
constexpr char GIB_BONE[] = "models/objects/gibs/bone/tris.md2";
constexpr char GIB_BONE2[] = "models/objects/gibs/bone2/tris.md2";
constexpr char GIB_CHEST[] = "models/objects/gibs/chest/tris.md2";
constexpr char GIB_METAL[] = "models/objects/gibs/sm_metal/tris.md2";
constexpr char GIB_GEAR[] = "models/objects/gibs/gear/tris.md2";
constexpr char GIB_HEAD[] = "models/objects/gibs/head2/tris.md2";

void gib_die(edict_t* self, edict_t* inflictor, edict_t* attacker, int damage, const vec3_t& point);

void ThrowGib(edict_t* self, const char* model, int damage, gibkind_t kind);

// These two turn the entity itself into the head.
void ThrowHead(edict_t* self, const char* model, int damage, gibkind_t kind);
void ThrowClientHead(edict_t* self, int damage);

void ThrowDebris(edict_t* self, const char* model, float speed, const vec3_t& origin);

// The first sends a flag or a tech home in place of destroying it.
void BecomeExplosion1(edict_t* self);
void BecomeExplosion2(edict_t* self);
