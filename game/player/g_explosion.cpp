/*
 * Turns an existing entity into an explosion that runs by itself: the entity stops, loses its
 * solidity and touch, and a think function then steps its frame every FRAMETIME until it frees the
 * entity. Both kinds go through BecomeSprite, which resets the entity, so their callers set frame,
 * effects and think after it. The model explosions take their frame ranges from constants, the
 * sprite ones from the entity's count.
 */
#include "player/g_explosion.h"

#include "core/g_utils.h"
#include "core/q_math.h"

namespace {

// One model holds all three explosions.
constexpr char EXPLOSION_MODEL[] = "models/objects/zvexp/tris.md2";

struct model_explosion_t {
    int first_frame, fade_frame, last_frame;
    int frames_per_skin;
};

constexpr model_explosion_t FIRST_ROCKET = {.first_frame = 0, .fade_frame = 7, .last_frame = 13, .frames_per_skin = 2};
constexpr model_explosion_t SECOND_ROCKET = {
    .first_frame = 15, .fade_frame = 22, .last_frame = 28, .frames_per_skin = 2};
constexpr model_explosion_t GRENADE = {.first_frame = 30, .fade_frame = 44, .last_frame = 46, .frames_per_skin = 3};

void AnimateModel(edict_t* ent, const model_explosion_t& explosion) {
    if (ent->s.frame >= explosion.last_frame) {
        G_FreeEdict(ent);
        return;
    }
    // Worked out before the frame advances, so the skin is that of the frame just shown: for
    // GRENADE, frame 33 gives (33 - 30) / 3 = skin 1, and the entity then moves on to frame 34.
    ent->s.skinnum = (ent->s.frame - explosion.first_frame) / explosion.frames_per_skin;
    if (++ent->s.frame >= explosion.fade_frame) {
        ent->s.renderfx |= RENDERFX_FULL_BRIGHT;
    }
    ent->nextthink = level.time + FRAMETIME;
}

void zv_r1explode(edict_t* ent) {
    AnimateModel(ent, FIRST_ROCKET);
}

void zv_r2explode(edict_t* ent) {
    AnimateModel(ent, SECOND_ROCKET);
}

void zv_grenexplode(edict_t* ent) {
    AnimateModel(ent, GRENADE);
}

void BecomeModel(edict_t* ent, const vec3_t& origin, int first_frame, saved_ptr<think_fn> animator) {
    ent->movetype = MOVETYPE_NONE;
    ent->s.angles = {0, 0, 1};
    BecomeSprite(ent, origin, EXPLOSION_MODEL);
    // BecomeSprite has just set the frame to 0, so this must follow it; SECOND_ROCKET would
    // otherwise start among the first rocket's frames.
    ent->s.frame = first_frame;
    ent->s.skinnum = 0;
    ent->s.effects = EFFECT_NONE;
    ent->s.renderfx = RENDERFX_UNSHADED;
    SetThink(ent, animator, FRAMETIME);
}

// The last frame is kept in `count`.
void sprite_explode(edict_t* ent) {
    if (ent->s.frame >= ent->count) {
        G_FreeEdict(ent);
        return;
    }
    ent->s.frame++;
    ent->nextthink = level.time + FRAMETIME;
}

}  // namespace

void GenGrenExplode(edict_t* ent, const vec3_t& origin) {
    BecomeModel(ent, origin, GRENADE.first_frame, saved<zv_grenexplode>);
}

void GenRockExplode(edict_t* ent, const vec3_t& origin) {
    if (frandom() > 0.5f) {
        BecomeModel(ent, origin, FIRST_ROCKET.first_frame, saved<zv_r1explode>);
    } else {
        BecomeModel(ent, origin, SECOND_ROCKET.first_frame, saved<zv_r2explode>);
    }
}

void BecomeSpriteExplosion(edict_t* ent, const vec3_t& origin, const sprite_explosion_t& explosion) {
    BecomeSprite(ent, origin, explosion.sprite);
    ent->s.effects |= explosion.effects;
    ent->s.renderfx |= explosion.renderfx;
    // With a last frame of 5, five thinks step the sprite from 0 to 5 and the sixth frees the
    // entity.
    ent->count = explosion.last_frame;
    SetThink(ent, saved<sprite_explode>, FRAMETIME);
}

void BecomeSprite(edict_t* ent, const vec3_t& origin, const char* sprite) {
    ent->solid = SOLID_NOT;
    ent->touch = nullptr;
    ent->s.origin = ent->s.old_origin = origin;
    ent->velocity = vec3_origin;
    ent->s.modelindex = gi.modelindex(sprite);
    ent->s.frame = 0;
    ent->s.sound = 0;
    ent->s.effects &= ~EFFECT_FAST_ANIMATION;
    // Linked last, so that the engine sees the new origin and solidity.
    gi.linkentity(ent);
}
