/*
 * Sets up props, bodies and loose gibs, mostly by handing a decoration_t to SpawnDecoration. Props
 * that move all the time name a think that repeats a range of frames with LoopFrames, while the
 * dish and the commander's body wait for a use and then play once through PlayUpTo. Handlers for
 * use are set after SpawnDecoration. The dead soldier and the loose gibs rely on the gib code for
 * their destruction.
 */
#include "world/g_misc.h"

#include <bit>

#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "world/g_decoration.h"
#include "world/g_gibs.h"
#include "world/g_mapent.h"

namespace {

constexpr char BANNER_MODEL[] = "models/objects/banner/tris.md2";
constexpr char CHICK_MODEL[] = "models/monsters/bitch/tris.md2";

// Named here because the spawn function registers the sounds and the handlers play them later.
constexpr char COMMANDER_THUD[] = "tank/thud.wav";
constexpr char COMMANDER_PAIN[] = "tank/pain.wav";

void TH_viewthing(edict_t* self) {
    LoopFrames(self, 0, 6);
}

void misc_banner_think(edict_t* self) {
    LoopFrames(self, 0, BANNER_FRAMES - 1);
}

void misc_blackhole_think(edict_t* self) {
    LoopFrames(self, 0, 18);
}

void misc_eastertank_think(edict_t* self) {
    // The first frame must agree with the one in EASTER_TANK, where the model starts.
    LoopFrames(self, 254, 292);
}

void misc_easterchick_think(edict_t* self) {
    LoopFrames(self, 208, 246);
}

void misc_easterchick2_think(edict_t* self) {
    LoopFrames(self, 248, 286);
}

constexpr decoration_t VIEWTHING = {
    .model = BANNER_MODEL,
    .mins = {-16, -16, -24},
    .maxs = {16, 16, 32},
    .renderfx = RENDERFX_FRAMELERP,
    .think = saved<TH_viewthing>,
    .think_delay = 0.5f,
};

constexpr decoration_t BLACK_HOLE = {
    .model = "models/objects/black/tris.md2",
    .solid = SOLID_NOT,
    .mins = {-64, -64, 0},
    .maxs = {64, 64, 8},
    .renderfx = RENDERFX_FULL_BRIGHT,
    .think = saved<misc_blackhole_think>,
    .think_delay = 0.2f,
};

constexpr decoration_t EASTER_TANK = {
    .model = "models/monsters/tank/tris.md2",
    .mins = {-32, -32, -16},
    .maxs = {32, 32, 32},
    .frame = 254,
    .think = saved<misc_eastertank_think>,
    .think_delay = 0.2f,
};

// The two chicks differ only in the part of the animation that they repeat. `frame` must be the
// first frame of the range that `think` loops over.
constexpr decoration_t EasterChick(int frame, saved_ptr<think_fn> think) {
    return {
        .model = CHICK_MODEL,
        .mins = {-32, -32, 0},
        .maxs = {32, 32, 32},
        .frame = frame,
        .think = think,
        .think_delay = 0.2f,
    };
}

constexpr decoration_t SATELLITE_DISH = {
    .model = "models/objects/satellite/tris.md2",
    .mins = {-64, -64, 0},
    .maxs = {64, 64, 128},
};

constexpr decoration_t BIG_VIPER = {
    .model = "models/ships/bigviper/tris.md2",
    .mins = {-176, -120, -24},
    .maxs = {176, 120, 72},
};

constexpr decoration_t COMMANDER_BODY = {
    .model = "models/monsters/commandr/tris.md2",
    .mins = {-32, -32, 0},
    .maxs = {32, 32, 48},
    .renderfx = RENDERFX_FRAMELERP,
};

constexpr decoration_t DEAD_SOLDIER = {
    .model = "models/deadbods/dude/tris.md2",
    .mins = {-16, -16, 0},
    .maxs = {16, 16, 16},
};

// An animation that stops at its last frame.
void PlayUpTo(edict_t* self, int last) {
    // Advances first and asks for another think only while frames are left. With a last frame of
    // 38, the step from 37 to 38 is the final one, and a call at 38 changes nothing.
    if (self->s.frame < last && ++self->s.frame < last) {
        self->nextthink = level.time + FRAMETIME;
    }
}

void misc_blackhole_use(edict_t* self, edict_t*, edict_t*) {
    G_FreeEdict(self);
}

void misc_satellite_dish_think(edict_t* self) {
    PlayUpTo(self, 38);
}

void misc_satellite_dish_use(edict_t* self, edict_t*, edict_t*) {
    // Each use plays the whole movement again, even if the last one has not ended.
    self->s.frame = 0;
    SetThink(self, saved<misc_satellite_dish_think>, FRAMETIME);
}

void commander_body_think(edict_t* self) {
    constexpr int FRAME_HITS_FLOOR = 22;
    PlayUpTo(self, 24);
    // Each think advances by one frame, so 22 comes up once on the way to 24 and the thud is heard
    // once.
    if (self->s.frame == FRAME_HITS_FLOOR) {
        PlaySound(self, SNDCHAN_BODY, COMMANDER_THUD);
    }
}

void commander_body_use(edict_t* self, edict_t*, edict_t*) {
    PlaySound(self, SNDCHAN_BODY, COMMANDER_PAIN);
    // The frame is not reset: a body that has already fallen makes the pain sound again but stays
    // at frame 24, without another thud.
    SetThink(self, saved<commander_body_think>, FRAMETIME);
}

// Runs half a second after the spawn and lets the body fall, from 2 units higher so that it does
// not start in the floor.
void commander_body_drop(edict_t* self) {
    self->movetype = MOVETYPE_TOSS;
    self->s.origin.z += 2;
}

void misc_deadsoldier_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    constexpr int GIB_HEALTH = -80;
    // The body stays whole down to a health of exactly -80 and bursts at -81.
    if (self->health >= GIB_HEALTH) {
        return;
    }
    PlaySound(self, SNDCHAN_BODY, "misc/udeath.wav");
    for (int i = 0; i < 4; i++) {
        ThrowGib(self, GIB_MEAT, damage, GIBKIND_ORGANIC);
    }
    // Comes last because it turns this entity into the head and shrinks its box to a point,
    // whereas ThrowGib spreads the pieces over the body's size. It also puts gib_die in place of
    // this function, so the next death just frees the head.
    ThrowHead(self, GIB_HEAD, damage, GIBKIND_ORGANIC);
}

// The spawn flags 2 to 32 stand for the frames 1 to 5.
int DeadSoldierPose(const edict_t* self) {
    constexpr unsigned POSE_FLAGS = 2 | 4 | 8 | 16 | 32;
    const unsigned poses = static_cast<unsigned>(self->spawnflags) & POSE_FLAGS;
    // The number of the lowest set bit is the frame: flag 8 gives 3, and 4 with 16 gives 2, as the
    // lowest flag wins. Without any flag the count would be 32, hence the test.
    return poses ? std::countr_zero(poses) : 0;
}

// For a target_spawner to throw.
void SpawnLooseGib(edict_t* self, const char* model) {
    constexpr float MAX_SPIN = 200;
    constexpr float LIFETIME = 30;

    self->movetype = MOVETYPE_TOSS;
    self->svflags |= SVFLAG_MONSTER;
    self->deadflag = DEADSTATE_DEAD;
    self->takedamage = DAMAGE_YES;
    // A gib that is shot to pieces goes at once, not after its lifetime.
    self->die = saved<gib_die>;
    self->s.effects |= EFFECT_GIB;
    self->avelocity = vec3_t{frandom(), frandom(), frandom()} * MAX_SPIN;
    // The think is the removal itself, so the gib lasts 30 seconds at most.
    SpawnDecoration(self, {.model = model, .solid = SOLID_NOT, .think = saved<G_FreeEdict>, .think_delay = LIFETIME});
}

}  // namespace

void SP_viewthing(edict_t* self) {
    gi.dprintf("viewthing spawned\n");
    SpawnDecoration(self, VIEWTHING);
}

void SP_light_mine1(edict_t* self) {
    SpawnDecoration(self, {.model = "models/objects/minelite/light1/tris.md2"});
}

void SP_light_mine2(edict_t* self) {
    SpawnDecoration(self, {.model = "models/objects/minelite/light2/tris.md2"});
}

void SP_misc_banner(edict_t* self) {
    SpawnBanner(self, BANNER_MODEL, saved<misc_banner_think>);
}

void SP_misc_satellite_dish(edict_t* self) {
    SpawnDecoration(self, SATELLITE_DISH);
    // The dish stands still until this starts it, since SATELLITE_DISH has no think.
    self->use = saved<misc_satellite_dish_use>;
}

void SP_misc_bigviper(edict_t* self) {
    SpawnDecoration(self, BIG_VIPER);
}

void SP_misc_blackhole(edict_t* self) {
    SpawnDecoration(self, BLACK_HOLE);
    // Unlike the dish, it is animated from the start, and a use removes it for good.
    self->use = saved<misc_blackhole_use>;
}

void SP_misc_eastertank(edict_t* self) {
    SpawnDecoration(self, EASTER_TANK);
}

void SP_misc_easterchick(edict_t* self) {
    SpawnDecoration(self, EasterChick(208, saved<misc_easterchick_think>));
}

void SP_misc_easterchick2(edict_t* self) {
    SpawnDecoration(self, EasterChick(248, saved<misc_easterchick2_think>));
}

void SP_monster_commander_body(edict_t* self) {
    SpawnDecoration(self, COMMANDER_BODY);
    // Registers both sounds while the map loads, before a use needs them.
    gi.soundindex(COMMANDER_THUD);
    gi.soundindex(COMMANDER_PAIN);
    // With god mode on, the body can be hit but loses no health.
    self->flags |= ENTFLAG_GODMODE;
    self->takedamage = DAMAGE_YES;
    self->use = saved<commander_body_use>;
    SetThink(self, saved<commander_body_drop>, 0.5f);
}

void SP_misc_deadsoldier(edict_t* self) {
    // Must come first: the entity is gone when this is true.
    if (RemovedInDeathmatch(self)) {
        return;
    }
    self->svflags |= SVFLAG_MONSTER | SVFLAG_CORPSE_CLIP;
    self->deadflag = DEADSTATE_DEAD;
    self->takedamage = DAMAGE_YES;
    self->die = saved<misc_deadsoldier_die>;
    self->monsterinfo.aiflags |= AIFLAG_FRIENDLY;
    SpawnDecoration(self, DEAD_SOLDIER);
    // Set after SpawnDecoration, because DEAD_SOLDIER is shared by all poses and names no frame.
    self->s.frame = DeadSoldierPose(self);
}

void SP_misc_gib_arm(edict_t* self) {
    SpawnLooseGib(self, GIB_ARM);
}

void SP_misc_gib_leg(edict_t* self) {
    SpawnLooseGib(self, GIB_LEG);
}

void SP_misc_gib_head(edict_t* self) {
    // Another model than GIB_HEAD, which is head2.
    SpawnLooseGib(self, "models/objects/gibs/head/tris.md2");
}
