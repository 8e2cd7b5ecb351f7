/*
 * Moves monsters frame by frame and decides when they attack. The ai_ functions take a step, look
 * for an enemy through FindTarget and, with one in hand, go through ai_checkattack. The decision
 * is spread over frames by attack_state: ChooseAttack sets it to missile or melee, and later calls
 * turn the monster until it faces the enemy and then start the attack. Flags in aiflags divert
 * this flow for combat points, noises and held positions. A step can kill the monster, so health
 * is tested after moving and before deciding more in standing, walking and turning.
 */
#include "monsters/g_aistep.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/g_ai.h"
#include "monsters/g_pursuit.h"
#include "monsters/m_heal.h"
#include "monsters/m_move.h"
#include "monsters/m_spawn.h"

namespace {

// RunToNoise sets both flags together. The temporary one marks such a hold as one that may be
// lifted again; a monster with AIFLAG_HOLD_POSITION alone keeps its post.
constexpr aiflags_t BOTH_HOLDS = AIFLAG_HOLD_POSITION | AIFLAG_TEMP_HOLD_POSITION;
constexpr float NOISE_MEMORY = 5;
constexpr float NOISE_REACHED = 64;
// A monster with AIFLAG_BRUTAL goes on attacking a corpse until its health is down to this.
constexpr int BRUTAL_HEALTH = -80;

// By skill; the last row serves the hardest too.
constexpr missile_chances_t MISSILE_CHANCES[] = {{0.2f, 0.05f, 0.01f}, {0.4f, 0.1f, 0.02f}, {0.8f, 0.2f, 0.04f}};

// False when the step has killed the monster, which must then decide nothing more.
bool StepAhead(edict_t* self, float dist) {
    if (dist != 0) {
        ai_move(self, dist);
    }
    return self->health > 0;
}

void TurnToEnemy(edict_t* self) {
    if (const edict_t* enemy = EnemyOf(self)) {
        self->ideal_yaw = YawToward(self, enemy->s.origin);
        M_ChangeYaw(self);
    }
}

// The first call only starts the clock, so that a level's monsters do not all speak at once.
void NowAndThen(edict_t* self, think_fn* operation) {
    constexpr float INTERVAL = 15;
    float& idle_time = self->monsterinfo.idle_time;
    if (!operation || level.time <= idle_time) {
        return;
    }
    const bool first = idle_time == 0;
    if (!first) {
        operation(self);
    }
    // If the first call comes at 2.0 and draws 0.4, the first sound is due after 8.0. From then on
    // the gap is 15 to 30 seconds. Idle and search sounds share this clock.
    idle_time = level.time + (first ? 0 : INTERVAL) + INTERVAL * frandom();
}

// Until the monster faces its enemy, attack_state stays as it is and the next frame comes back
// here to turn further. Going back to straight afterwards keeps one decision from starting the
// attack twice.
void AttackWhenFacing(edict_t* self, think_fn* attack) {
    TurnToEnemy(self);
    if (FacingIdeal(self)) {
        Perform(self, attack);
        self->monsterinfo.attack_state = ATTACKSTATE_STRAIGHT;
    }
}

void ai_run_melee(edict_t* self) {
    AttackWhenFacing(self, self->monsterinfo.melee);
}

void ai_run_missile(edict_t* self) {
    AttackWhenFacing(self, self->monsterinfo.attack);
}

void ai_run_slide(edict_t* self, float dist) {
    TurnToEnemy(self);
    int& lefty = self->monsterinfo.lefty;
    const float side = lefty ? 90 : -90;
    if (!M_walkmove(self, self->ideal_yaw + side, dist)) {
        // side keeps its old value, so the second try goes the opposite way, and the flipped lefty
        // makes the next frame go on in that direction.
        lefty = !lefty;
        M_walkmove(self, self->ideal_yaw - side, dist);
    }
}

// False once the noise is too old to follow.
bool StillChasesNoise(edict_t* self) {
    if (self->enemy && level.time - self->enemy->teleport_time <= NOISE_MEMORY) {
        ShowHostile(self);
        return true;
    }

    aiflags_t& aiflags = self->monsterinfo.aiflags;
    // The noise must not remain the goal once it is given up, so the monster returns to its
    // earlier movetarget, if any.
    if (self->goalentity == self->enemy) {
        self->goalentity = self->movetarget;
    }
    aiflags &= ~AIFLAG_CHASE_SOUND;
    if (aiflags & AIFLAG_TEMP_HOLD_POSITION) {
        aiflags &= ~BOTH_HOLDS;
    }
    return false;
}

bool IsDoneWithEnemy(edict_t* self) {
    if (self->monsterinfo.aiflags & AIFLAG_MEDIC) {
        // A medic's enemy may be a corpse that it is to heal, so the health test below must not
        // end that.
        if (HasDeadPatient(self)) {
            return false;
        }
        if (ReleasePatient(self) == self->enemy) {
            return true;
        }
    }
    const int dead_at = (self->monsterinfo.aiflags & AIFLAG_BRUTAL) ? BRUTAL_HEALTH : 0;
    return !EnemyOf(self) || self->enemy->health <= dead_at;
}

// False when there is nobody left to fight.
bool TurnToOldEnemy(edict_t* self) {
    // Cleared first, so that a monster with no old enemy to return to is left without one. It then
    // walks on to its movetarget or stands for good.
    self->enemy = nullptr;
    if (self->oldenemy && self->oldenemy->inuse && self->oldenemy->health > 0) {
        self->enemy = self->oldenemy;
        self->oldenemy = nullptr;
        HuntTarget(self);
        return true;
    }

    if (self->movetarget) {
        self->goalentity = self->movetarget;
        Perform(self, self->monsterinfo.walk);
    } else {
        StandForever(self);
    }
    return false;
}

struct attack_check_t {
    bool handled;  // the frame is spent
    bool enemy_vis;
};

attack_check_t ai_checkattack(edict_t* self) {
    monsterinfo_t& info = self->monsterinfo;
    // The order matters: StillChasesNoise changes flags and goal, so it runs just for a monster
    // that has a goal and is chasing a sound. The empty result leaves the frame to the caller,
    // with the enemy counted as unseen.
    if (self->goalentity &&
        ((info.aiflags & AIFLAG_COMBAT_POINT) || ((info.aiflags & AIFLAG_CHASE_SOUND) && StillChasesNoise(self)))) {
        return {};
    }
    if (IsDoneWithEnemy(self) && !TurnToOldEnemy(self)) {
        return {.handled = true};
    }

    ShowHostile(self);
    const bool enemy_vis = IsEnemyVisible(self);
    if (enemy_vis) {
        // Search time and last sighting are renewed while the enemy is in view, and so keep their
        // last values once it is hidden.
        info.search_time = level.time + SEARCH_EXTENSION;
        info.last_sighting = self->enemy->s.origin;
    }

    // An attack already chosen comes before a new choice and continues even if the enemy has just
    // gone out of sight.
    if (info.attack_state == ATTACKSTATE_MISSILE) {
        ai_run_missile(self);
        return {true, enemy_vis};
    }
    if (info.attack_state == ATTACKSTATE_MELEE) {
        ai_run_melee(self);
        return {true, enemy_vis};
    }
    return {enemy_vis && info.checkattack && info.checkattack(self), enemy_vis};
}

void StandGround(edict_t* self) {
    if (!self->enemy) {
        FindTarget(self);
        return;
    }

    self->ideal_yaw = YawToward(self, self->enemy->s.origin);
    // A monster waiting at a noise runs again as soon as the direction to its enemy differs from
    // its own yaw. A permanent hold merely turns.
    if (self->s.angles[YAW] != self->ideal_yaw && (self->monsterinfo.aiflags & AIFLAG_TEMP_HOLD_POSITION)) {
        self->monsterinfo.aiflags &= ~BOTH_HOLDS;
        Perform(self, self->monsterinfo.run);
    }
    M_ChangeYaw(self);
    ai_checkattack(self);
}

// True when the frame is spent.
bool RunToNoise(edict_t* self, float dist) {
    // Close enough: the monster waits here under a temporary hold, which StandGround or
    // StillChasesNoise lifts.
    if (EnemyDistance(self) < NOISE_REACHED) {
        self->monsterinfo.aiflags |= BOTH_HOLDS;
        Perform(self, self->monsterinfo.stand);
        return true;
    }
    M_MoveToGoal(self, dist);
    return !FindTarget(self);
}

bool HasClearShot(const edict_t* self, contents_t mask) {
    const edict_t* enemy = EnemyOf(self);
    // A dead enemy needs no trace, which lets a brutal monster keep at it. For a living one the
    // trace must end on the enemy itself, so anything else in between spoils the shot.
    return enemy && (enemy->health <= 0 || TraceLine(EyePosition(self), EyePosition(enemy), self, mask).ent == enemy);
}

bool ChooseAttack(edict_t* self, const missile_chances_t& chances) {
    monsterinfo_t& info = self->monsterinfo;
    const range_t enemy_range = EnemyRange(self);
    // Melee depends neither on attack_finished nor on chance. A monster without a melee attack
    // uses its missile attack at this range.
    if (enemy_range == RANGE_MELEE) {
        info.attack_state = info.melee ? ATTACKSTATE_MELEE : ATTACKSTATE_MISSILE;
        return true;
    }
    if (!info.attack || level.time < info.attack_finished || enemy_range == RANGE_FAR) {
        return false;
    }

    const float by_range = enemy_range == RANGE_NEAR ? chances.near_range : chances.mid_range;
    // One draw per call: at a chance of 0.1, about one call in ten starts an attack. The next one
    // then waits a random time of up to two seconds.
    if (frandom() < (HoldsPosition(self) ? chances.holding_position : by_range)) {
        info.attack_state = ATTACKSTATE_MISSILE;
        info.attack_finished = level.time + 2 * frandom();
        return true;
    }
    if (self->flags & ENTFLAG_FLIES) {
        // A flier that does not shoot draws its movement anew: 30% sliding, 70% straight.
        info.attack_state = frandom() < 0.3f ? ATTACKSTATE_SLIDING : ATTACKSTATE_STRAIGHT;
    }
    return false;
}

}  // namespace

void ai_move(edict_t* self, float dist) {
    M_walkmove(self, self->s.angles[YAW], dist);
}

void ai_charge(edict_t* self, float dist) {
    // Turning comes first, because the step goes along the current yaw.
    TurnToEnemy(self);
    StepAhead(self, dist);
}

void ai_turn(edict_t* self, float dist) {
    if (StepAhead(self, dist) && !FindTarget(self)) {
        M_ChangeYaw(self);
    }
}

void ai_stand(edict_t* self, float dist) {
    if (!StepAhead(self, dist)) {
        return;
    }
    if (HoldsPosition(self)) {
        StandGround(self);
        return;
    }
    if (FindTarget(self)) {
        return;
    }
    if (level.time > self->monsterinfo.pausetime) {
        // Ambushers are left out so that no idle sound gives them away.
        Perform(self, self->monsterinfo.walk);
    } else if (!(self->spawnflags & MONSTERSPAWN_AMBUSH)) {
        NowAndThen(self, self->monsterinfo.idle);
    }
}

void ai_walk(edict_t* self, float dist) {
    M_MoveToGoal(self, dist);
    if (self->health > 0 && !FindTarget(self)) {
        NowAndThen(self, self->monsterinfo.search);
    }
}

void ai_run(edict_t* self, float dist) {
    monsterinfo_t& info = self->monsterinfo;
    // Until the combat point is reached, the monster neither looks for enemies nor attacks.
    if (info.aiflags & AIFLAG_COMBAT_POINT) {
        M_MoveToGoal(self, dist);
        return;
    }
    if ((info.aiflags & AIFLAG_CHASE_SOUND) && RunToNoise(self, dist)) {
        return;
    }

    const attack_check_t check = ai_checkattack(self);
    if (check.handled) {
        return;
    }
    if (info.attack_state == ATTACKSTATE_SLIDING) {
        ai_run_slide(self, dist);
    } else if (check.enemy_vis) {
        info.aiflags &= ~AIFLAG_LOST_SIGHT;
        info.trail_time = level.time;
        M_MoveToGoal(self, dist);
    } else if (!IsCoop() || !FindTarget(self)) {
        PursueUnseenEnemy(self, dist);
    }
}

bool M_CheckAttack(edict_t* self) {
    if (!HasClearShot(self, TRACEMASK_CLEAR_SHOT)) {
        return false;
    }
    // On skill 0, three out of four calls in melee range come to nothing.
    if (SkillLevel() == 0 && IsEnemyInMeleeRange(self) && RandomBelow(4) != 0) {
        return false;
    }
    return ChooseAttack(self, MISSILE_CHANCES[std::clamp(SkillLevel(), 0, 2)]);
}

bool BossCheckAttack(edict_t* self, const missile_chances_t& chances) {
    if (!HasClearShot(self, TRACEMASK_OPAQUE_MONSTER)) {
        return false;
    }
    // HasClearShot has just established that the enemy exists, so it can be used directly. Skill
    // plays no part here, as the caller brings its own chances.
    self->ideal_yaw = YawToward(self, self->enemy->s.origin);
    return ChooseAttack(self, chances);
}
