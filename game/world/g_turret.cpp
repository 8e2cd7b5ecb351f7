// A rocket turret is one mover team: the breach that aims and fires, the base that turns with it, and the driver who
// rides behind it and tells it where.
#include "world/g_turret.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/g_ai.h"
#include "monsters/m_infantry.h"
#include "monsters/m_spawn.h"
#include "player/g_combat.h"
#include "player/g_weapon.h"
#include "world/g_mapent.h"

// A breach keeps its limits in `pos1` and `pos2`, the angles that it is turning to in `move_angles`, its muzzle in
// `move_origin` and its driver in `owner`. A driver keeps his breach in `target_ent` and his seat in `move_origin`.

namespace {

// Kept among the breach's spawn flags until its next think.
constexpr int BREACHSPAWN_FIRE = 0x10000;

enum seat_index_t { SEAT_DISTANCE, SEAT_YAW, SEAT_HEIGHT };

// Into 0 to 360, both included.
void AnglesNormalize(vec3_t& angles) {
    for (const int axis : {PITCH, YAW}) {
        if (angles[axis] < 0 || angles[axis] > 360) {
            const float rest = std::fmod(angles[axis], 360.0f);
            angles[axis] = rest < 0 ? rest + 360 : rest;
        }
    }
}

float ShortestTurn(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

edict_t* MasterOf(edict_t* part) {
    return part->teammaster ? part->teammaster : part;
}

// Any part of a turret can be removed by a kill target, so neither of these links is taken on trust.
edict_t* DriverOf(const edict_t* part) {
    return part->owner && IsMonster(part->owner) && HasClassname(part->owner, "turret_driver") ? part->owner : nullptr;
}

edict_t* BreachOf(const edict_t* driver) {
    return driver->target_ent && driver->target_ent->owner == driver ? driver->target_ent : nullptr;
}

void turret_blocked(edict_t* self, edict_t* other) {
    if (other->takedamage == DAMAGE_NO) {
        return;
    }
    edict_t* master = MasterOf(self);
    edict_t* driver = DriverOf(master);
    T_Damage(other, self, driver ? driver : master, vec3_origin, other->s.origin, vec3_origin, master->dmg, 10,
             DMGFLAG_NONE, DEATH_CRUSHED);
}

void turret_breach_fire(edict_t* self, edict_t* driver) {
    const axes_t axes = AngleVectors(self->s.angles);
    const vec3_t& muzzle = self->move_origin;
    const vec3_t start = self->s.origin + axes.forward * muzzle.x + axes.right * muzzle.y + axes.up * muzzle.z;
    const int damage = Truncate(100 + frandom() * 50);
    fire_rocket(driver, start, axes.forward, damage, 550 + 50 * SkillLevel(), 150, damage);
    gi.positioned_sound(start, self, SNDCHAN_WEAPON, gi.soundindex("weapons/rocklf1a.wav"), 1, SNDATTN_NORMAL, 0);
}

void ClampToLimits(edict_t* breach) {
    vec3_t& wanted = breach->move_angles;
    AnglesNormalize(wanted);
    if (wanted[PITCH] > 180) {
        wanted[PITCH] -= 360;
    }

    if (wanted[PITCH] > breach->pos1[PITCH]) {
        wanted[PITCH] = breach->pos1[PITCH];
    } else if (wanted[PITCH] < breach->pos2[PITCH]) {
        wanted[PITCH] = breach->pos2[PITCH];
    }

    const float min_yaw = breach->pos1[YAW];
    const float max_yaw = breach->pos2[YAW];
    if (wanted[YAW] < min_yaw || wanted[YAW] > max_yaw) {
        const auto away = [&](float yaw) { return std::abs(ShortestTurn(wanted[YAW], yaw)); };
        wanted[YAW] = away(min_yaw) < away(max_yaw) ? min_yaw : max_yaw;
    }
}

// Gives the driver the velocity that takes him to his seat within a frame.
void CarryDriver(const edict_t* breach, edict_t* driver) {
    const vec3_t& seat = driver->move_origin;
    const float yaw = Radians(breach->s.angles[YAW] + seat[SEAT_YAW]);
    const vec3_t level_offset = vec3_t{std::cos(yaw), std::sin(yaw), 0} * seat[SEAT_DISTANCE];
    const float height = seat[SEAT_DISTANCE] * std::tan(Radians(breach->s.angles[PITCH])) + seat[SEAT_HEIGHT];
    const vec3_t spot = breach->s.origin + level_offset + vec3_t{0, 0, height};

    driver->velocity =
        (vec3_t{SnapToEights(spot.x), SnapToEights(spot.y), SnapToEights(spot.z)} - driver->s.origin) / FRAMETIME;
    driver->avelocity[PITCH] = breach->avelocity[PITCH];
    driver->avelocity[YAW] = breach->avelocity[YAW];
}

// Takes the driver out of the team, and levels the gun.
void Unseat(edict_t* breach) {
    const edict_t* driver = breach->owner;
    breach->move_angles[PITCH] = 0;
    for (edict_t* part : TeamChain(MasterOf(breach))) {
        if (part->owner == driver) {
            part->owner = nullptr;
        }
        if (part->teamchain == driver) {
            part->teamchain = driver->teamchain;
        }
    }
}

void turret_breach_think(edict_t* self) {
    self->nextthink = level.time + FRAMETIME;
    if (self->owner && !DriverOf(self)) {
        Unseat(self);
    }
    ClampToLimits(self);

    const float most = std::abs(self->speed) * FRAMETIME;
    self->avelocity = vec3_origin;
    for (const int axis : {PITCH, YAW}) {
        const float turn = ShortestTurn(self->s.angles[axis], self->move_angles[axis]);
        self->avelocity[axis] = std::clamp(turn, -most, most) / FRAMETIME;
    }
    for (edict_t* part : TeamChain(MasterOf(self))) {
        part->avelocity[YAW] = self->avelocity[YAW];
    }

    edict_t* driver = DriverOf(self);
    if (!driver) {
        return;
    }
    CarryDriver(self, driver);
    if (self->spawnflags & BREACHSPAWN_FIRE) {
        self->spawnflags &= ~BREACHSPAWN_FIRE;
        turret_breach_fire(self, driver);
    }
}

// The breach's target marks its muzzle, and is not needed after that.
void TakeMuzzleFromTarget(edict_t* self) {
    if (!self->target) {
        ReportMistake(self, "needs a target");
    } else if (edict_t* muzzle = G_PickTarget(self->target)) {
        self->move_origin = muzzle->s.origin - self->s.origin;
        G_FreeEdict(muzzle);
    }
}

void turret_breach_finish_init(edict_t* self) {
    if (!self->teammaster) {
        ReportMistake(self, "needs a team");
        return;
    }
    TakeMuzzleFromTarget(self);
    if (self->inuse) {
        MasterOf(self)->dmg = self->dmg;
        self->think = saved<turret_breach_think>;
        turret_breach_think(self);
    }
}

// False while he has nobody in sight. `trail_time` is when he last caught sight of his enemy.
bool WatchEnemy(edict_t* self) {
    monsterinfo_t& info = self->monsterinfo;
    if (!IsEnemyAlive(self)) {
        self->enemy = nullptr;
        if (!FindTarget(self)) {
            return false;
        }
    } else if (!IsEnemyVisible(self)) {
        info.aiflags |= AIFLAG_LOST_SIGHT;
        return false;
    } else if (!(info.aiflags & AIFLAG_LOST_SIGHT)) {
        return true;
    }
    info.trail_time = level.time;
    info.aiflags &= ~AIFLAG_LOST_SIGHT;
    return true;
}

void turret_driver_think(edict_t* self) {
    self->nextthink = level.time + FRAMETIME;
    edict_t* breach = BreachOf(self);
    if (!breach || !WatchEnemy(self)) {
        return;
    }
    breach->move_angles = vectoangles(EyePosition(self->enemy) - breach->s.origin);

    monsterinfo_t& info = self->monsterinfo;
    const float reaction = float(3 - SkillLevel());
    if (level.time >= info.attack_finished && level.time - info.trail_time >= reaction) {
        info.attack_finished = level.time + reaction + 1;
        breach->spawnflags |= BREACHSPAWN_FIRE;
    }
}

void turret_driver_link(edict_t* self) {
    edict_t* breach = G_PickTarget(self->target);
    if (!breach || !HasClassname(breach, "turret_breach") || !breach->teammaster || breach->owner || self->teammaster) {
        ReportMistake(self, "has no turret to drive");
        return;
    }

    SetThink(self, saved<turret_driver_think>, FRAMETIME);
    self->target_ent = breach;
    breach->owner = breach->teammaster->owner = self;
    self->s.angles = breach->s.angles;

    const vec3_t offset = self->s.origin - breach->s.origin;
    vec3_t bearing = vectoangles(offset);
    AnglesNormalize(bearing);
    self->move_origin = {VectorLength({offset.x, offset.y, 0}), bearing[YAW], offset.z};

    edict_t* last = breach;
    while (last->teamchain) {
        last = last->teamchain;
    }
    last->teamchain = self;
    self->teammaster = breach->teammaster;
    self->flags |= ENTFLAG_TEAM_SLAVE;
}

void turret_driver_die(edict_t* self, edict_t* inflictor, edict_t* attacker, int damage, const vec3_t& point) {
    if (edict_t* breach = BreachOf(self)) {
        Unseat(breach);
    }
    self->teammaster = self->teamchain = nullptr;
    self->flags &= ~ENTFLAG_TEAM_SLAVE;

    // He moves as a brush does, and nothing is dropped for those.
    M_DropItem(self);
    infantry_die(self, inflictor, attacker, damage, point);
}

void InitTurretBrush(edict_t* self) {
    if (InitBrush(self, MOVETYPE_PUSH)) {
        self->blocked = saved<turret_blocked>;
        gi.linkentity(self);
    }
}

}  // namespace

void SP_turret_breach(edict_t* self) {
    SetDefault(self->speed, 50);
    SetDefault(self->dmg, 10);
    SetDefault(st.minpitch, -30);
    SetDefault(st.maxpitch, 30);
    SetDefault(st.maxyaw, 360);
    self->pos1 = {-st.minpitch, st.minyaw, 0};
    self->pos2 = {-st.maxpitch, st.maxyaw, 0};
    self->ideal_yaw = self->move_angles[YAW] = self->s.angles[YAW];
    SetThink(self, saved<turret_breach_finish_init>, FRAMETIME);
    InitTurretBrush(self);
}

void SP_turret_base(edict_t* self) {
    InitTurretBrush(self);
}

void SP_turret_driver(edict_t* self) {
    if (RemovedInDeathmatch(self)) {
        return;
    }

    PrecacheInfantryDeath();
    self->s.modelindex = gi.modelindex(MODEL_INFANTRY);
    self->s.renderfx |= RENDERFX_FRAMELERP;
    self->s.old_origin = self->s.origin;
    SetBox(self, HUMAN_BOX);
    self->movetype = MOVETYPE_PUSH;
    self->solid = SOLID_BBOX;
    self->clipmask = TRACEMASK_MONSTER;
    self->svflags |= SVFLAG_MONSTER;
    self->flags |= ENTFLAG_NO_KNOCKBACK;

    self->health = 100;
    self->gib_health = 0;
    self->mass = 200;
    self->viewheight = 24;
    self->takedamage = DAMAGE_AIM;
    level.total_monsters++;

    // Counting as ducked spares him the pain and the chase that he has no animations for.
    self->monsterinfo.aiflags |= AIFLAG_HOLD_POSITION | AIFLAG_DUCKED;
    self->monsterinfo.stand = saved<infantry_stand>;
    self->use = saved<monster_use>;
    self->die = saved<turret_driver_die>;
    M_ReadItemKey(self);

    SetThink(self, saved<turret_driver_link>, FRAMETIME);
    gi.linkentity(self);
}
