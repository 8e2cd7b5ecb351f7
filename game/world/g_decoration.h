// Models that only stand about, some of them animated.
#pragma once

#include "core/g_local.h"

struct decoration_t {
    const char* model;
    solid_t solid = SOLID_BBOX;
    vec3_t mins, maxs;
    renderfx_t renderfx;
    const char* sound;  // looping
    int frame;          // the first one shown
    saved_ptr<think_fn> think;
    float think_delay = FRAMETIME;
};

void SpawnDecoration(edict_t* self, const decoration_t& decoration);

// For a decoration's think: shows the next frame of the range, after the last one the first, and thinks again.
void LoopFrames(edict_t* self, int first, int last);

constexpr int BANNER_FRAMES = 16;

// Banners start at a random frame, so that a row of them does not wave in step.
void SpawnBanner(edict_t* self, const char* model, saved_ptr<think_fn> wave);
