// Entities that turn into an animated explosion and then free themselves.
#pragma once

#include "core/g_local.h"

// The host generation's explosions are a model.
void GenGrenExplode(edict_t* ent, const vec3_t& origin);
void GenRockExplode(edict_t* ent, const vec3_t& origin);

// Those of the earlier generations are sprites, which show each frame from 0 to the last for a tenth of a second.
struct sprite_explosion_t {
    const char* sprite;
    int last_frame;
    effects_t effects;  // both are added to the entity's own
    renderfx_t renderfx;
};

constexpr sprite_explosion_t zw_explode = {.sprite = "sprites/s_explod.sp2", .last_frame = 5};

void BecomeSpriteExplosion(edict_t* ent, const vec3_t& origin, const sprite_explosion_t& explosion);

// For a sprite with a think of its own: stops the entity, makes it harmless and shows the first frame. Links it.
void BecomeSprite(edict_t* ent, const vec3_t& origin, const char* sprite);
