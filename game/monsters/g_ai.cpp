/*
 * Decides when a monster takes an enemy and what it does at that moment. AI_SetSightClient rotates
 * the client on offer; FindTarget then picks one candidate, tests it by sight or hearing, stores
 * it in self->enemy and calls FoundTarget, which raises the alarm and sends the monster to its
 * combat point or into HuntTarget. Monsters influence one another through the sight and sound
 * entities in level, which count as fresh for two frames. The enemy questions at the end go
 * through EnemyOf, so they also work without an enemy.
 */
#include "monsters/g_ai.h"

#include <limits>

#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/m_move.h"
#include "monsters/m_spawn.h"

namespace {

constexpr int DARKEST_VISIBLE_LIGHT = 6;
constexpr float HEARING_DISTANCE = 1000;

// The bounds are exclusive: 79.9 is RANGE_MELEE, 80 is RANGE_NEAR. Infinity falls through to
// RANGE_FAR, which EnemyRange relies on when there is no enemy.
range_t RangeOf(float distance) {
    return distance < 80 ? RANGE_MELEE : distance < 500 ? RANGE_NEAR : distance < 1000 ? RANGE_MID : RANGE_FAR;
}

bool IsTargetable(const edict_t* ent) {
    return ent && !(ent->flags & ENTFLAG_NOTARGET);
}

bool IsAmbusher(const edict_t* self) {
    return self->spawnflags & MONSTERSPAWN_AMBUSH;
}

struct candidate_t {
    edict_t* ent;
    // Chooses between TakeHeardEnemy and TakeSeenEnemy in FindTarget.
    bool heard;
};

// One thing is attended to per frame: another monster's alarm, else a noise, else this frame's client.
candidate_t PickCandidate(const edict_t* self) {
    // The previous frame counts too, so that monsters that had already thought when the alarm was
    // raised still get to react to it.
    const auto is_fresh = [](const edict_t* ent, int framenum) { return ent && framenum >= level.framenum - 1; };

    if (is_fresh(level.sight_entity, level.sight_entity_framenum) && !IsAmbusher(self)) {
        // An alarm about the enemy that this monster already has yields no candidate, and noises
        // are not considered in its place.
        return {level.sight_entity->enemy == self->enemy ? nullptr : level.sight_entity, false};
    }
    if (is_fresh(level.sound_entity, level.sound_entity_framenum)) {
        return {level.sound_entity, true};
    }
    if (!self->enemy && is_fresh(level.sound2_entity, level.sound2_entity_framenum) && !IsAmbusher(self)) {
        return {level.sound2_entity, true};
    }
    return {level.sight_client, false};
}

// Resolves a candidate to whoever is behind it: a client is its own target, a monster points to
// its enemy, and anything else must be a noise with an owner. A missing enemy or owner fails in
// IsTargetable, so TakeSeenEnemy can rely on seen->enemy.
bool LeadsToTarget(const candidate_t& candidate) {
    const edict_t* ent = candidate.ent;
    if (ent->client) {
        return IsTargetable(ent);
    }
    return IsMonster(ent) ? IsTargetable(ent->enemy) : candidate.heard && IsTargetable(ent->owner);
}

// Cheap tests come first and the trace in visible last. Beyond melee range an unprovoked target
// must be in front; one that has lately shown itself hostile is also noticed from behind below 500
// units.
bool Notices(const edict_t* self, const edict_t* other) {
    const range_t distance = range(self, other);
    if (distance == RANGE_FAR || other->light_level < DARKEST_VISIBLE_LIGHT) {
        return false;
    }
    if (other->client && (other->flags & ENTFLAG_INVISIBLE) && distance != RANGE_MELEE) {
        return false;
    }
    const bool noticed_from_behind =
        distance == RANGE_MELEE || (distance == RANGE_NEAR && float(other->show_hostile) >= level.time);
    return (noticed_from_behind || infront(self, other)) && visible(self, other);
}

bool TakeSeenEnemy(edict_t* self, edict_t* seen) {
    if (!Notices(self, seen)) {
        return false;
    }
    self->monsterinfo.aiflags &= ~AIFLAG_CHASE_SOUND;
    edict_t* enemy = seen->client ? seen : seen->enemy;
    // A monster's enemy may itself be a noise or another monster. Then self->enemy ends up null
    // and the result is false, so a failed call can cost the monster its old enemy.
    self->enemy = enemy->client ? enemy : nullptr;
    return self->enemy;
}

bool Hears(const edict_t* self, const edict_t* noise) {
    if (Distance(self->s.origin, noise->s.origin) > HEARING_DISTANCE) {
        return false;
    }
    // An ambusher ignores noises that it cannot see the source of; others need just the
    // potentially hearable set.
    if (IsAmbusher(self) ? !visible(self, noise) : !gi.inPHS(self->s.origin, noise->s.origin)) {
        return false;
    }
    return noise->areanum == self->areanum || gi.AreasConnected(self->areanum, noise->areanum);
}

bool TakeHeardEnemy(edict_t* self, edict_t* noise) {
    if (!Hears(self, noise)) {
        return false;
    }
    self->ideal_yaw = YawToward(self, noise->s.origin);
    M_ChangeYaw(self);
    self->monsterinfo.aiflags |= AIFLAG_CHASE_SOUND;
    // The enemy is now the noise entity, not the player who made it. AIFLAG_CHASE_SOUND marks that
    // difference for the code that runs and attacks.
    self->enemy = noise;
    return true;
}

void AttackFinished(edict_t* self, float time) {
    self->monsterinfo.attack_finished = level.time + time;
}

void HeadForCombatPoint(edict_t* self) {
    edict_t* point = G_PickTarget(self->combattarget);
    self->goalentity = self->movetarget = point ? point : self->enemy;
    if (!point) {
        HuntTarget(self);
        gi.dprintf("%s at %s, combattarget %s not found\n", self->classname, vtos(self->s.origin).c_str(),
                   self->combattarget);
        return;
    }

    // A combat point serves one monster, once.
    self->combattarget = nullptr;
    point->targetname = nullptr;
    // While this flag is set, FindTarget refuses new enemies, so nothing distracts the monster on
    // its way.
    self->monsterinfo.aiflags |= AIFLAG_COMBAT_POINT;
    self->monsterinfo.pausetime = 0;
    Perform(self, self->monsterinfo.run);
}

}  // namespace

void AI_SetSightClient() {
    const int last = level.sight_client ? SlotOf(level.sight_client) : 1;
    level.sight_client = nullptr;
    for (int step = 0; step < game.maxclients; step++) {
        // Starts after the last choice and comes back to it at the end: with maxclients 4 and last
        // 2, the slots tried are 3, 4, 1, 2. If none qualifies, sight_client stays null.
        edict_t* ent = &g_edicts[(last + step) % game.maxclients + 1];
        if (ent->inuse && ent->health > 0 && IsTargetable(ent)) {
            level.sight_client = ent;
            return;
        }
    }
}

range_t range(const edict_t* self, const edict_t* other) {
    return RangeOf(Distance(self->s.origin, other->s.origin));
}

bool visible(const edict_t* self, const edict_t* other) {
    return TraceLine(EyePosition(self), EyePosition(other), self, TRACEMASK_OPAQUE).fraction == 1;
}

bool infront(const edict_t* self, const edict_t* other) {
    // A cosine of 0.3 allows about 72 degrees to either side of the view direction, measured in
    // three dimensions.
    return DotProduct(AngleVectors(self->s.angles).forward, Normalized(other->s.origin - self->s.origin)) > 0.3f;
}

bool FindTarget(edict_t* self) {
    const monsterinfo_t& info = self->monsterinfo;
    if (self->health <= 0 || (info.aiflags & (AIFLAG_FRIENDLY | AIFLAG_COMBAT_POINT))) {
        return false;
    }

    const candidate_t candidate = PickCandidate(self);
    if (!candidate.ent || !candidate.ent->inuse) {
        return false;
    }
    // Being offered the present enemy again counts as success without another sight or hearing
    // test.
    if (candidate.ent == self->enemy) {
        return true;
    }
    if (!LeadsToTarget(candidate) || !(candidate.heard ? TakeHeardEnemy : TakeSeenEnemy)(self, candidate.ent)) {
        return false;
    }

    FoundTarget(self);
    // info refers to the live monsterinfo, so this sees the flag as TakeSeenEnemy or
    // TakeHeardEnemy left it. A noise gets no sight call.
    if (!(info.aiflags & AIFLAG_CHASE_SOUND) && info.sight) {
        info.sight(self, self->enemy);
    }
    return true;
}

void FoundTarget(edict_t* self) {
    if (!self->enemy) {
        return;
    }

    // For a frame the monster stands in for the player, so that those who see it join in.
    if (self->enemy->client) {
        level.sight_entity = self;
        level.sight_entity_framenum = level.framenum;
        // Well above DARKEST_VISIBLE_LIGHT, so Notices does not reject this monster for standing
        // in the dark.
        self->light_level = 128;
    }

    ShowHostile(self);
    self->monsterinfo.last_sighting = self->enemy->s.origin;
    self->monsterinfo.trail_time = level.time;
    if (self->combattarget) {
        HeadForCombatPoint(self);
    } else {
        HuntTarget(self);
    }
}

void HuntTarget(edict_t* self) {
    self->goalentity = self->enemy;
    Perform(self, HoldsPosition(self) ? self->monsterinfo.stand : self->monsterinfo.run);
    // Tested again because Perform runs the monster's own code, which may have dropped the enemy.
    if (self->enemy) {
        self->ideal_yaw = YawToward(self, self->enemy->s.origin);
    }
    if (!HoldsPosition(self)) {
        // Gives a running monster a second before ChooseAttack may start a missile attack; one
        // that holds its position may shoot at once.
        AttackFinished(self, 1);
    }
}

void ShowHostile(edict_t* self) {
    // Truncation makes the span uneven: at 12.0 it lasts until 13, a full second, but at 12.7 it
    // also ends at 13, after 0.3.
    self->show_hostile = Truncate(level.time + 1);
}

bool IsEnemyAlive(const edict_t* self) {
    return EnemyOf(self) && self->enemy->health > 0;
}

bool IsEnemyVisible(const edict_t* self) {
    return EnemyOf(self) && visible(self, self->enemy);
}

bool IsEnemyInFront(const edict_t* self) {
    return EnemyOf(self) && infront(self, self->enemy);
}

bool IsEnemyInMeleeRange(const edict_t* self) {
    return EnemyRange(self) == RANGE_MELEE;
}

float EnemyDistance(const edict_t* self) {
    return EnemyOf(self) ? Distance(self->s.origin, self->enemy->s.origin) : std::numeric_limits<float>::infinity();
}

range_t EnemyRange(const edict_t* self) {
    return RangeOf(EnemyDistance(self));
}

float YawToward(const edict_t* self, const vec3_t& point) {
    return vectoyaw(point - self->s.origin);
}

void FaceAtOnce(edict_t* self, const vec3_t& point) {
    // Setting both angles leaves M_ChangeYaw nothing to turn.
    self->ideal_yaw = self->s.angles[YAW] = YawToward(self, point);
}

void StandForever(edict_t* self) {
    // ai_stand sends a monster walking once pausetime has passed, so it is pushed far ahead.
    self->monsterinfo.pausetime = level.time + PAUSE_FOREVER;
    Perform(self, self->monsterinfo.stand);
}
