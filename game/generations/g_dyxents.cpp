/*
 * Spawns scenery from constant descriptions. An SP_ function passes its entity and one
 * decoration_t to SpawnDecoration, and the big torch first takes its skin from the spawnflags.
 * Animated pieces name a think function in their description, which runs a range of model frames
 * through LoopFrames. The two banners take another path, through SpawnTeamBanner to SpawnBanner,
 * with a model name in place of a description.
 */
#include "generations/g_dyxents.h"

#include "world/g_decoration.h"

namespace {

// Bits of spawnflags, not skin numbers, although the values happen to agree.
constexpr int BIGTORCH_SKIN1 = 1;
constexpr int BIGTORCH_SKIN2 = 2;
// The same bit as BIGTORCH_SKIN1. They don't clash, because each is read only by its own kind of
// entity.
constexpr int BANNER_BLUE = 1;

// Both flames share this model: frames 0 to 5 are the small one, 6 to 16 the large one.
constexpr char FLAME_MODEL[] = "models/objects/ulk3flame/tris.md2";
constexpr char FIRE_SOUND[] = "ulk1weapons/fthit.wav";

void smallflame(edict_t* self) {
    LoopFrames(self, 0, 5);
}

void largeflame(edict_t* self) {
    LoopFrames(self, 6, 16);
}

void ruvoktorch(edict_t* self) {
    LoopFrames(self, 0, 5);
}

void ulk2_bigtorch(edict_t* self) {
    LoopFrames(self, 0, 4);
}

// The frame given here should be the first of the think function's range. A large flame that
// started at 0 would first show a frame of the small one.
constexpr decoration_t Flame(const char* model, int frame, saved_ptr<think_fn> think) {
    return {
        .model = model,
        .solid = SOLID_NOT,
        .renderfx = RENDERFX_UNSHADED,
        .sound = FIRE_SOUND,
        .frame = frame,
        .think = think,
    };
}

// Gives only a model and a box. Solidity, effects, sound and think stay at the defaults of
// decoration_t, so an obstacle has no animation of its own here.
constexpr decoration_t Obstacle(const char* model, const vec3_t& mins, const vec3_t& maxs) {
    return {.model = model, .mins = mins, .maxs = maxs};
}

constexpr auto ULK3_SMALL_FLAME = Flame(FLAME_MODEL, 0, saved<smallflame>);
constexpr auto ULK3_LARGE_FLAME = Flame(FLAME_MODEL, 6, saved<largeflame>);
constexpr auto ULK3_TORCH = Flame("models/objects/ulk3torch/tris.md2", 0, saved<ruvoktorch>);

// A sprite without sound or think function, which is why it doesn't go through Flame.
constexpr decoration_t ULK3_GLOBE = {
    .model = "sprites/s_light.sp2",
    .solid = SOLID_NOT,
    .renderfx = RENDERFX_FULL_BRIGHT,
};

// Burns like the flames but has a box, and leaves solid at its default where Flame sets SOLID_NOT.
// The box starts at height 0, so the origin is at the foot.
constexpr decoration_t ULK2_BIGTORCH = {
    .model = "models/objects/ulk2bigtorch/tris.md2",
    .mins = {-10, -10, 0},
    .maxs = {10, 10, 84},
    .renderfx = RENDERFX_UNSHADED,
    .sound = FIRE_SOUND,
    .think = saved<ulk2_bigtorch>,
};

constexpr decoration_t ULK2_CANDELABRA = {
    .model = "models/objects/ulk2candleabra/tris.md2",
    .mins = {-10, -10, -24},
    .maxs = {10, 10, 30},
    .renderfx = RENDERFX_UNSHADED,
};

// The origin is at the foot here, as with the big torch. The obstacles below start at -24 instead,
// so their origin is 24 units above the bottom.
constexpr auto ULK2_BIGTREE = Obstacle("models/objects/ulk2bigtree/tris.md2", {-32, -32, 0}, {32, 32, 72});
constexpr auto ULK1_ARMORED = Obstacle("models/objects/ulk1armored/tris.md2", {-20, -20, -24}, {20, 20, 48});
constexpr auto ULK1_CAGESKEL = Obstacle("models/objects/ulk1cageskel/tris.md2", {-16, -16, -24}, {16, 16, 56});
constexpr auto ULK1_FLAG = Obstacle("models/objects/ulk1flag/tris.md2", {-8, -8, -24}, {8, 8, 64});
constexpr auto ULK1_BARREL = Obstacle("models/objects/ulk1barrel/tris.md2", {-16, -16, -24}, {16, 16, 24});
constexpr auto ULK1_BARRELWIDE = Obstacle("models/objects/ulk1barrelwide/tris.md2", {-16, -16, -24}, {16, 16, 24});
// The one obstacle whose footprint isn't square: 80 by 40 units, and 32 high.
constexpr auto ULK1_BED = Obstacle("models/objects/ulk1bed/tris.md2", {-40, -20, -24}, {40, 20, 8});
constexpr auto ULK1_PLANT = Obstacle("models/objects/ulk1plant/tris.md2", {-8, -8, -24}, {8, 8, 24});
constexpr auto ULK1_SKELHANG = Obstacle("models/objects/ulk1skelhang/tris.md2", {-8, -8, -24}, {8, 8, 72});
constexpr auto ULK1_CAGE = Obstacle("models/objects/ulk1cage/tris.md2", {-16, -16, -24}, {16, 16, 48});
// The top is at -8, below the origin: a low box, 16 units high from -24.
constexpr auto ULK1_SKELETON = Obstacle("models/objects/ulk1skel/tris.md2", {-32, -32, -24}, {32, 32, -8});
constexpr auto ULK1_POT = Obstacle("models/objects/ulk1pot/tris.md2", {-8, -8, -24}, {8, 8, 8});

// BANNER_FRAMES is a count and LoopFrames takes the last frame, hence the minus one.
void misc_ctf_banner_think(edict_t* self) {
    LoopFrames(self, 0, BANNER_FRAMES - 1);
}

void SpawnTeamBanner(edict_t* self, const char* model) {
    // Set here because SpawnBanner gets only a model and a think function, and no skin.
    self->s.skinnum = self->spawnflags & BANNER_BLUE ? 1 : 0;
    SpawnBanner(self, model, saved<misc_ctf_banner_think>);
}

}  // namespace

void SP_zw_misc_globe(edict_t* self) {
    SpawnDecoration(self, ULK3_GLOBE);
}

void SP_zw_misc_small_flame(edict_t* self) {
    SpawnDecoration(self, ULK3_SMALL_FLAME);
}

void SP_zw_misc_large_flame(edict_t* self) {
    SpawnDecoration(self, ULK3_LARGE_FLAME);
}

void SP_zw_misc_torch(edict_t* self) {
    SpawnDecoration(self, ULK3_TORCH);
}

void SP_misc_ulk2_bigtorch(edict_t* self) {
    // The first bit wins when both are set: spawnflags 3 gives skin 1, 2 gives skin 2, and neither
    // bit gives skin 0.
    self->s.skinnum = self->spawnflags & BIGTORCH_SKIN1 ? 1 : self->spawnflags & BIGTORCH_SKIN2 ? 2 : 0;
    SpawnDecoration(self, ULK2_BIGTORCH);
}

void SP_misc_ulk2_candleabra(edict_t* self) {
    SpawnDecoration(self, ULK2_CANDELABRA);
}

void SP_misc_ulk2_bigtree(edict_t* self) {
    SpawnDecoration(self, ULK2_BIGTREE);
}

void SP_misc_ulk1_armored(edict_t* self) {
    SpawnDecoration(self, ULK1_ARMORED);
}

void SP_misc_ulk1_cageskel(edict_t* self) {
    SpawnDecoration(self, ULK1_CAGESKEL);
}

void SP_misc_ulk1_flag(edict_t* self) {
    SpawnDecoration(self, ULK1_FLAG);
}

void SP_misc_ulk1_barrel(edict_t* self) {
    SpawnDecoration(self, ULK1_BARREL);
}

void SP_misc_ulk1_barrelwide(edict_t* self) {
    SpawnDecoration(self, ULK1_BARRELWIDE);
}

void SP_misc_ulk1_bed(edict_t* self) {
    SpawnDecoration(self, ULK1_BED);
}

void SP_misc_ulk1_plant(edict_t* self) {
    SpawnDecoration(self, ULK1_PLANT);
}

void SP_misc_ulk1_skelhang(edict_t* self) {
    SpawnDecoration(self, ULK1_SKELHANG);
}

void SP_misc_ulk1_cage(edict_t* self) {
    SpawnDecoration(self, ULK1_CAGE);
}

void SP_misc_ulk1_skeleton(edict_t* self) {
    SpawnDecoration(self, ULK1_SKELETON);
}

void SP_misc_ulk1_pot(edict_t* self) {
    SpawnDecoration(self, ULK1_POT);
}

void SP_misc_ctf_banner(edict_t* self) {
    SpawnTeamBanner(self, "models/ctf/banner/tris.md2");
}

// Differs from the large banner in its model alone; the team bit and the animation are the same.
void SP_misc_ctf_small_banner(edict_t* self) {
    SpawnTeamBanner(self, "models/ctf/banner/small.md2");
}
