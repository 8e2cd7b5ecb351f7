/*
 * Flies ships along train paths and drops a bomb from one of them. A ship stays hidden until its
 * first use, which shows it and hands it over to the train code. The bomb also waits unseen; its
 * use copies the heading and speed of a viper, after which toss physics carries it while a
 * prethink turns it, until a touch sets it off.
 */
#include "world/g_ship.h"

#include <algorithm>

#include "core/g_utils.h"
#include "core/q_math.h"
#include "world/g_decoration.h"
#include "world/g_gibs.h"
#include "world/g_mapent.h"
#include "world/g_train.h"

namespace {

constexpr decoration_t BOMB = {
    .model = "models/objects/bomb/tris.md2",
    .solid = SOLID_NOT,
    .mins = {-8, -8, -8},
    .maxs = {8, 8, 8},
};

// A ship is hidden until its first use sends it along its path.
void LaunchShip(edict_t* self, edict_t* other, edict_t* activator) {
    self->svflags &= ~SVFLAG_NOT_SENT;
    // Later uses go directly to the train code and skip the launch.
    self->use = saved<train_use>;
    train_use(self, other, activator);
}

void misc_viper_use(edict_t* self, edict_t* other, edict_t* activator) {
    LaunchShip(self, other, activator);
}

void misc_strogg_ship_use(edict_t* self, edict_t* other, edict_t* activator) {
    LaunchShip(self, other, activator);
}

void SpawnShip(edict_t* self, const char* model, saved_ptr<use_fn> launch) {
    if (!self->target) {
        gi.dprintf("%s without a target at %s\n", self->classname, vtos(self->absmin).c_str());
        G_FreeEdict(self);
        return;
    }
    self->movetype = MOVETYPE_PUSH;
    self->svflags |= SVFLAG_NOT_SENT;
    self->use = launch;
    SpawnDecoration(self, {.model = model, .solid = SOLID_NOT, .mins = {-16, -16, 0}, .maxs = {16, 16, 32}});
    InitTrainPath(self, 300);
}

// The bomb spins, and within a second turns from the ship's heading to straight down.
void misc_viper_bomb_prethink(edict_t* self) {
    constexpr float ROLL_PER_FRAME = 10;
    // Toss physics leaves an entity alone while it rests on something, so this keeps the bomb
    // falling.
    self->groundentity = nullptr;

    // Runs from 0 to 1 in the first second after the drop. At 0.25 a bomb dropped along x points
    // to (0.75, 0, -0.25), and from 1 on to (0, 0, -1).
    const float dip = std::min(level.time - self->timestamp, 1.0f);
    vec3_t heading = self->moveinfo.dir * (1 - dip);
    heading.z = -dip;

    // The new angles overwrite all three axes, so the roll is kept aside for the spin to build up.
    const float roll = self->s.angles[ROLL];
    self->s.angles = vectoangles(heading);
    self->s.angles[ROLL] = roll + ROLL_PER_FRAME;
}

void misc_viper_bomb_touch(edict_t* self, edict_t*, const cplane_t&, const csurface_t&) {
    G_UseTargets(self, self->activator);
    // One of the targets fired may have removed the bomb.
    if (!self->inuse) {
        return;
    }
    // Puts the centre of the blast just above the bottom of the bomb's box.
    self->s.origin.z = self->absmin.z + 1;
    Blast(self, self, DEATH_BOMB);
    if (self->inuse) {
        BecomeExplosion2(self);
    }
}

void misc_viper_bomb_use(edict_t* self, edict_t*, edict_t* activator) {
    // Takes the first viper that the search finds, whichever ship the map means. If there is none,
    // the bomb is left hidden and can be used again.
    const edict_t* viper = G_Find(nullptr, &edict_t::classname, "misc_viper");
    if (!viper) {
        ReportMistake(self, "has no misc_viper to drop it");
        return;
    }

    self->solid = SOLID_BBOX;
    self->movetype = MOVETYPE_TOSS;
    self->svflags &= ~SVFLAG_NOT_SENT;
    self->s.effects |= EFFECT_ROCKET_TRAIL;
    // The bomb can be dropped only once.
    self->use = nullptr;
    self->prethink = saved<misc_viper_bomb_prethink>;
    self->touch = saved<misc_viper_bomb_touch>;
    self->activator = activator;
    self->timestamp = level.time;
    // A copy from the moment of the drop, so the bomb keeps this heading when the ship turns. The
    // prethink needs it together with `timestamp`.
    self->moveinfo.dir = viper->moveinfo.dir;
    self->velocity = viper->moveinfo.dir * viper->moveinfo.speed;
}

}  // namespace

void SP_misc_viper(edict_t* self) {
    SpawnShip(self, "models/ships/viper/tris.md2", saved<misc_viper_use>);
}

void SP_misc_strogg_ship(edict_t* self) {
    SpawnShip(self, "models/ships/strogg1/tris.md2", saved<misc_strogg_ship_use>);
}

void SP_misc_viper_bomb(edict_t* self) {
    SetDefault(self->dmg, 1000);
    self->svflags |= SVFLAG_NOT_SENT;
    self->use = saved<misc_viper_bomb_use>;
    SpawnDecoration(self, BOMB);
}
