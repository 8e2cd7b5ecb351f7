/*
 * Turns hits into lost health, used armour, a push, pain or death. T_Damage takes one hit through
 * fixed stages: friendly fire, scaling, knockback, armour, health, and finally Killed or
 * ReactToPain. T_RadiusDamage and HitByBlast work out by distance what a blast is worth to a
 * target and pass it to T_Damage. The helpers share a hit_t that describes the hit, while the
 * points travel separately, as they change from stage to stage.
 */
#include "player/g_combat.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxctf.h"
#include "generations/g_dyxcvar.h"
#include "generations/g_dyxtech.h"
#include "monsters/g_ai.h"
#include "monsters/g_monster.h"
#include "player/g_chat.h"
#include "player/g_itemlist.h"
#include "player/p_timers.h"

namespace {

// A map may name any number; this leaves room for every multiplier.
constexpr int MAX_DAMAGE = 100'000'000;
// Killed raises lower values to this before the die function sees them.
constexpr int LOWEST_HEALTH = -999;

// `attacker` is not null in here: T_Damage puts the world in its place. The inflictor may be null
// and is therefore kept out.
struct hit_t {
    edict_t* targ;
    edict_t* attacker;
    vec3_t point, normal;
    dmgflags_t dflags;
    means_of_death_t mod;
};

// Where the points of a hit went.
struct shares_t {
    // `health` may be negative, since the armour checks let damage of zero or less pass by;
    // T_Damage then adds to the target's health.
    int health, armor, power_armor;
};

bool IsBrushMover(const edict_t* ent) {
    return ent->movetype == MOVETYPE_PUSH || ent->movetype == MOVETYPE_STOP;
}

bool IsFixed(const edict_t* ent) {
    return ent->movetype == MOVETYPE_NONE || IsBrushMover(ent);
}

// Tells whether a straight line from the point meets no obstacle on its way to the target.
bool CanReach(const edict_t* targ, const vec3_t& from, const edict_t* ignore) {
    // A brush's origin may be anywhere.
    if (IsBrushMover(targ)) {
        const trace_t trace = TraceLine(from, (targ->absmin + targ->absmax) * 0.5f, ignore, TRACEMASK_SOLID);
        // The mover is solid itself and may stop the trace at its own surface, which also counts
        // as reached.
        return trace.fraction == 1 || trace.ent == targ;
    }
    // The origin and four points 15 units to each side. One free line is enough, so a target half
    // behind a corner is still hit.
    constexpr vec3_t OFFSETS[] = {{0, 0, 0}, {15, 15, 0}, {15, -15, 0}, {-15, 15, 0}, {-15, -15, 0}};
    return std::ranges::any_of(OFFSETS, [&](const vec3_t& offset) {
        return TraceLine(from, targ->s.origin + offset, ignore, TRACEMASK_SOLID).fraction == 1;
    });
}

void SpawnDamage(temp_event_t type, const hit_t& hit) {
    SendTempEntity(type, hit.point, hit.normal, MULTICAST_PVS);
}

temp_event_t SparksOf(const hit_t& hit) {
    return hit.dflags & DMGFLAG_BULLET ? TE_BULLET_SPARKS : TE_SPARKS;
}

// Hurting oneself is not friendly fire, even where OnSameTeam would count a player as his own
// mate.
bool IsFriendlyFire(const hit_t& hit) {
    const bool has_teams = IsCoop() || (IsDeathmatch() && HasDmFlag(DMFLAG_SKIN_TEAMS | DMFLAG_MODEL_TEAMS));
    return hit.targ != hit.attacker && has_teams && OnSameTeam(hit.targ, hit.attacker);
}

bool IsImmuneToItself(const edict_t* ent) {
    return IsMonster(ent) && (ent->flags & ENTFLAG_ULK2_HEAVY) &&
           EqualsNoCase(TextOf(ent->classname), "monster_ulk2_super");
}

// Applies the multipliers one after another, so an easy-skill or surprise change is already in the
// number that the strength tech gets.
int ScaleDamage(const hit_t& hit, int damage) {
    const edict_t* targ = hit.targ;
    if (targ->client && SkillLevel() == 0 && !IsDeathmatch() && damage > 0) {
        // On the lowest skill 15 points become 7, and 1 stays 1 instead of vanishing. Zero and
        // negative damage do not get here.
        damage = std::max(damage / 2, 1);
    }
    // A living monster that has no enemy yet takes double from a player's direct hit: 10 becomes
    // 20. This depends on running before ReactToPain, which may give the monster an enemy.
    const bool is_surprise = IsMonster(targ) && targ->health > 0 && !targ->enemy && hit.attacker->client;
    if (is_surprise && !(hit.dflags & DMGFLAG_RADIUS)) {
        damage *= 2;
    }
    // Only the damage goes; the knockback is a number of its own and still pushes the shooter.
    if (targ == hit.attacker && hit.mod == DEATH_ULK2_BFG_BLAST) {
        damage = 0;
    }
    return IsCtf() ? CTFApplyStrength(hit.attacker, damage) : damage;
}

// Speed given per point of knockback, before the division by mass. The test for oneself comes
// first, so a player's own rocket uses 1600 whatever its kind.
float KnockbackFactor(const hit_t& hit) {
    if (hit.targ->client && hit.targ == hit.attacker) {
        return 1600;  // for rocket jumps
    }
    switch (hit.mod) {
    case DEATH_ULK3_GRENADE:
    case DEATH_ULK3_GRENADE_SPLASH:
    case DEATH_ULK3_ROCKET:
    case DEATH_ULK3_ROCKET_SPLASH:
        return 1200;
    case DEATH_ULK2_ROCKET:
    case DEATH_ULK2_ROCKET_SPLASH:
        return 900;
    case DEATH_ULK1_ROCKET:
    case DEATH_ULK1_ROCKET_SPLASH:
        return 700;
    default:
        return 500;
    }
}

void KnockBack(const hit_t& hit, const vec3_t& dir, int knockback) {
    constexpr int LEAST_MASS = 50;
    edict_t* targ = hit.targ;
    if (knockback == 0 || (hit.dflags & DMGFLAG_NO_KNOCKBACK) || IsFixed(targ) || targ->movetype == MOVETYPE_BOUNCE) {
        return;
    }
    // Light bodies count as 50, which bounds their speed and avoids a division by a mass of zero.
    const float mass = float(std::max(targ->mass, LEAST_MASS));
    // 100 points on a mass of 200 add a speed of 250 at the default factor of 500, and 800 when a
    // player hits himself.
    targ->velocity += Normalized(dir) * (KnockbackFactor(hit) * float(knockback) / mass);
}

bool FacesPoint(const edict_t* ent, const vec3_t& point) {
    // A cosine above 0.3 means within about 72 degrees of straight ahead.
    return DotProduct(AngleVectors(ent->s.angles).forward, Normalized(point - ent->s.origin)) > 0.3f;
}

// Players have it only in CLASS_ZV, whatever they carry. Monsters name theirs in monsterinfo, and
// other entities have none.
powerarmorkind_t ActivePowerArmor(const edict_t* ent) {
    if (ent->client) {
        return ClassOf(ent) == CLASS_ZV ? PowerArmorType(ent) : POWERARMORKIND_NONE;
    }
    return IsMonster(ent) ? ent->monsterinfo.power_armor_type : POWERARMORKIND_NONE;
}

// Takes its share out of the hit before the worn armour does, pays for it in cells or monster
// power, and returns the points stopped.
int CheckPowerArmor(const hit_t& hit, int damage) {
    edict_t* targ = hit.targ;
    const powerarmorkind_t kind = ActivePowerArmor(targ);
    if (kind == POWERARMORKIND_NONE || damage <= 0 || (hit.dflags & DMGFLAG_NO_ARMOR)) {
        return 0;
    }
    const bool is_shield = kind == POWERARMORKIND_SHIELD;
    // A reference, so the subtraction below spends the player's cells or the monster's own store
    // directly.
    int& power = targ->client ? Inventory(targ, ITEM_CELLS) : targ->monsterinfo.power_armor_power;
    // A screen works only against hits from the front, a shield from every side.
    if (power <= 0 || (!is_shield && !FacesPoint(targ, hit.point))) {
        return 0;
    }

    // A shield stops two thirds at two points a cell, a screen one third at one.
    const int strength = is_shield ? 2 : 1;
    // A shield with 100 cells stops 40 of 60 points and spends 20 cells. With 10 cells it stops 20
    // and spends all 10. A screen with 100 cells stops 20 of the 60 and spends 20.
    const int saved = std::min(std::min(power, damage) * strength, damage * strength / 3);
    SpawnDamage(is_shield ? TE_SHIELD_SPARKS : TE_SCREEN_SPARKS, hit);
    targ->powerarmor_time = level.time + 0.2f;
    power -= saved / strength;
    return saved;
}

// The share is rounded up: 21 points at a protection of 0.3 cost 7 armour points, not 6. It cannot
// exceed the points left, so the count does not go below zero.
int CheckArmor(const hit_t& hit, int damage) {
    const item_id_t worn = ArmorIndex(hit.targ);
    if (worn == ITEM_NONE || damage <= 0 || (hit.dflags & DMGFLAG_NO_ARMOR)) {
        return 0;
    }
    const gitem_armor_t& armor = *itemlist[worn].info;
    const float protection = hit.dflags & DMGFLAG_ENERGY ? armor.energy_protection : armor.normal_protection;
    int& points = Inventory(hit.targ, worn);
    // Worn armour throws sparks even when it stops nothing of this kind of damage.
    const int saved = std::min(Truncate(std::ceil(protection * float(damage))), points);
    points -= saved;
    SpawnDamage(SparksOf(hit), hit);
    return saved;
}

void ShrugOff(const hit_t& hit, int damage) {
    edict_t* targ = hit.targ;
    const bool is_zw = ClassOf(targ) == CLASS_ZW;
    // Limits the sound to once in two seconds while hits keep coming.
    if (targ->pain_debounce_time < level.time) {
        PlaySound(targ, SNDCHAN_ITEM, is_zw ? "items/protect.wav" : "items/protect4.wav");
        targ->pain_debounce_time = level.time + 2;
    }

    // The pentagram protects the body but not the armour.
    if (is_zw && !IsOn(ulk3_inv_armor_nodamage)) {
        // `client` is read without a test, since Absorb calls this for players alone.
        AddSaturating(targ->client->damage_armor, CheckArmor(hit, damage));
    }
}

shares_t Absorb(const hit_t& hit, int damage) {
    const edict_t* targ = hit.targ;
    // Damage with DMGFLAG_NO_PROTECTION goes through both godmode and invulnerability.
    const bool protectable = !(hit.dflags & DMGFLAG_NO_PROTECTION);
    const bool is_god = protectable && (targ->flags & ENTFLAG_GODMODE);
    const bool is_invulnerable = protectable && targ->client && IsRunning(targ->client->invincible_framenum);
    if (is_god) {
        SpawnDamage(SparksOf(hit), hit);
    }
    if (is_invulnerable) {
        // In godmode the damage passed on is 0, at which CheckArmor returns early and leaves the
        // armour whole.
        ShrugOff(hit, is_god ? 0 : damage);
    }
    if (is_god || is_invulnerable) {
        // Nothing reaches the health, but the points are still reported as armour, so the player's
        // view can react to the hit.
        return {.armor = damage};
    }
    // Spares a team mate's armour. T_Damage then returns before the health is touched, unless the
    // damage ignores protection; without this dmflag, friendly shots still wear armour down.
    if (HasDmFlag(DMFLAG_TEAM_ARMOR_PROTECT) && CheckTeamDamage(targ, hit.attacker)) {
        return {.health = damage};
    }

    // The worn armour sees only what the power armour let through. If a shield stops 40 of 60 and
    // armour at 0.5 stops 10 of the other 20, the health loses 10. The three shares add up to the
    // damage.
    const int power_armor = CheckPowerArmor(hit, damage);
    const int armor = CheckArmor(hit, damage - power_armor);
    return {.health = damage - power_armor - armor, .armor = armor, .power_armor = power_armor};
}

// Friends are not in the level's total, and neither is the one who can be provoked.
bool CountsAsKill(const edict_t* monster) {
    return !(monster->monsterinfo.aiflags & AIFLAG_FRIENDLY) && !HasClassname(monster, "misc_ulk0_zink");
}

void Killed(edict_t* targ, edict_t* inflictor, edict_t* attacker, int damage, const vec3_t& point) {
    // Keeps huge hits from handing the die function an extreme health.
    targ->health = std::max(targ->health, LOWEST_HEALTH);
    targ->enemy = attacker;

    // Hitting a corpse again may bring it here once more; the deadflag keeps it from being counted
    // or firing its death targets twice.
    const bool was_living_monster = IsMonster(targ) && targ->deadflag != DEADSTATE_DEAD;
    if (was_living_monster && CountsAsKill(targ)) {
        level.killed_monsters++;
        if (IsCoop() && attacker->client) {
            attacker->client->resp.score++;
        }

        // A medic does not heal what it has killed.
        if (HasClassname(attacker, "monster_medic")) {
            targ->owner = attacker;
        }
    }
    if (was_living_monster && !IsFixed(targ)) {
        targ->touch = nullptr;
        monster_death_use(targ);
    }

    // The death targets may have removed it.
    if (targ->die) {
        // A corpse gets here as well, so the die function has to cope with being called again.
        targ->die(targ, inflictor, attacker, damage, point);
    }
}

// A player who was the enemy is remembered in oldenemy; another monster is not, so a brawl does
// not overwrite the player remembered before it.
void TurnOn(edict_t* monster, edict_t* enemy) {
    if (monster->enemy && monster->enemy->client) {
        monster->oldenemy = monster->enemy;
    }
    monster->enemy = enemy;
    // A ducked monster takes the new enemy but is not sent after him yet.
    if (!(monster->monsterinfo.aiflags & AIFLAG_DUCKED)) {
        FoundTarget(monster);
    }
}

// Stray shots are forgiven a monster's own kind, those that it cannot reach and those that spray their fire.
bool WorthABrawl(const edict_t* targ, const edict_t* attacker) {
    constexpr std::string_view SPRAYERS[] = {"monster_tank", "monster_supertank", "monster_makron", "monster_jorg"};
    const std::string_view kind = TextOf(attacker->classname);
    // The exclusive or leaves the bits in which the two differ: a flier against a walker leaves
    // ENTFLAG_FLIES, so they do not move alike.
    const bool moves_alike = !((targ->flags ^ attacker->flags) & (ENTFLAG_FLIES | ENTFLAG_SWIMS));
    return moves_alike && !HasClassname(targ, kind) && std::ranges::count(SPRAYERS, kind) == 0;
}

// Chooses whom a hurt monster turns on. Hits by the world, by itself or by its present enemy
// change nothing.
void M_ReactToDamage(edict_t* targ, edict_t* attacker) {
    if (!IsCreature(attacker) || attacker == targ || attacker == targ->enemy) {
        return;
    }
    // A friendly monster does not turn on players or on other friendly ones.
    if ((targ->monsterinfo.aiflags & AIFLAG_FRIENDLY) &&
        (attacker->client || (attacker->monsterinfo.aiflags & AIFLAG_FRIENDLY))) {
        return;
    }

    if (attacker->client) {
        targ->monsterinfo.aiflags &= ~AIFLAG_CHASE_SOUND;
        // A monster that can see its present player stays with him and notes the new attacker for
        // later.
        if (targ->enemy && targ->enemy->client && visible(targ, targ->enemy)) {
            targ->oldenemy = attacker;
        } else {
            TurnOn(targ, attacker);
        }
    } else if (WorthABrawl(targ, attacker) || attacker->enemy == targ) {
        TurnOn(targ, attacker);
    } else if (attacker->enemy) {
        // For a forgiven stray shot the monster joins in against whatever the attacker is
        // fighting.
        TurnOn(targ, attacker->enemy);
    }
}

void ReactToPain(const hit_t& hit, int knockback, int taken) {
    edict_t* targ = hit.targ;
    const bool is_monster = IsMonster(targ);

    // A blast too weak to hurt a corpse must not wake it.
    if (is_monster && targ->health > 0) {
        M_ReactToDamage(targ, hit.attacker);
    }
    // Ducked monsters and players in godmode feel no pain, though the monster has already chosen
    // its enemy above.
    const bool is_numb =
        is_monster ? bool(targ->monsterinfo.aiflags & AIFLAG_DUCKED) : targ->client && (targ->flags & ENTFLAG_GODMODE);
    if (taken == 0 || is_numb || !targ->pain) {
        return;
    }
    targ->pain(targ, hit.attacker, float(knockback), taken);
    if (IsMonster(targ) && SkillLevel() == 3) {
        // On skill 3 this replaces whatever the pain function has just set, hence the place after
        // the call.
        targ->pain_debounce_time = level.time + 5;
    }
}

// Adds to what earlier hits have left in these fields, while damage_from keeps just the latest
// point.
void RecordForView(gclient_t* client, const shares_t& shares, int knockback, const vec3_t& point) {
    AddSaturating(client->damage_parmor, shares.power_armor);
    AddSaturating(client->damage_armor, shares.armor);
    AddSaturating(client->damage_blood, shares.health);
    AddSaturating(client->damage_knockback, knockback);
    client->damage_from = point;
}

}  // namespace

bool CanDamage(const edict_t* targ, const edict_t* inflictor) {
    return CanReach(targ, inflictor->s.origin, inflictor);
}

// True only for two different players, so a player can still hurt himself. With red and blue teams
// the team decides, in plain team play the class.
bool CheckTeamDamage(const edict_t* targ, const edict_t* attacker) {
    if (!targ->client || !attacker->client || targ == attacker) {
        return false;
    }
    if (HasRedAndBlueTeams()) {
        return targ->client->resp.team == attacker->client->resp.team;
    }
    return IsTeamPlay() && ClassOf(targ) == ClassOf(attacker);
}

// Deals one hit. Only the target has to be given; a null inflictor or attacker is replaced by the
// world where it is needed.
void T_Damage(edict_t* targ, edict_t* inflictor, edict_t* attacker, vec3_t dir, vec3_t point, vec3_t normal, int damage,
              int knockback, dmgflags_t dflags, means_of_death_t mod) {
    if (!targ->takedamage) {
        return;
    }
    const hit_t hit = {targ, attacker ? attacker : World(), point, normal, dflags, mod};
    damage = std::clamp(damage, -MAX_DAMAGE, MAX_DAMAGE);

    meansOfDeath = mod;
    if (IsFriendlyFire(hit)) {
        if (HasDmFlag(DMFLAG_NO_FRIENDLY_FIRE)) {
            // The hit goes on with no damage, so a team mate can still be pushed.
            damage = 0;
        } else {
            meansOfDeath |= DEATH_FLAG_FRIENDLY_FIRE;
        }
    }
    if (targ == hit.attacker && IsImmuneToItself(targ)) {
        return;
    }
    damage = ScaleDamage(hit, damage);

    if (targ->flags & ENTFLAG_NO_KNOCKBACK) {
        knockback = 0;
    }
    // Works with the full knockback before any armour is counted, so armour does not soften the
    // push.
    KnockBack(hit, dir, knockback);

    shares_t shares = Absorb(hit, damage);
    if (IsCtf()) {
        shares.health = CTFApplyResistance(targ, shares.health);
    }
    // Comes after Absorb on purpose of order: a team mate's armour may have been used by now, but
    // his health, his pain and his view are left alone.
    if (!(dflags & DMGFLAG_NO_PROTECTION) && CheckTeamDamage(targ, hit.attacker)) {
        return;
    }
    if (IsCtf()) {
        CTFCheckHurtCarrier(targ, hit.attacker);
    }

    if (shares.health != 0) {
        SpawnDamage(IsCreature(targ) ? TE_BLOOD : SparksOf(hit), hit);
        // Negative points raise the health here; the sum saturates instead of overflowing.
        AddSaturating(targ->health, -shares.health);
        if (targ->health <= 0) {
            if (IsCreature(targ)) {
                // Later hits on the body then find the flag and lose their knockback.
                targ->flags |= ENTFLAG_NO_KNOCKBACK;
            }
            Killed(targ, inflictor ? inflictor : World(), hit.attacker, shares.health, point);
            // The die function may have removed the target, so nothing below may touch it.
            return;
        }
    }

    ReactToPain(hit, knockback, shares.health);
    if (targ->client) {
        RecordForView(targ->client, shares, knockback, point);
    }
}

// Half a point is lost per unit of distance to the middle of the target's box, and the attacker
// takes half of the rest.
void HitByBlast(edict_t* targ, const blast_t& blast) {
    if (!targ->takedamage) {
        return;
    }
    // A blast of 120 at 100 units leaves 70, or 35 for the one who caused it. At 240 units nothing
    // is left.
    float points = blast.damage - 0.5f * Distance(blast.origin, BoxCenter(targ));
    if (targ == blast.attacker) {
        points *= 0.5f;
    }
    // The traces run only when there is damage left to deal.
    if (points > 0 && CanReach(targ, blast.origin, blast.inflictor)) {
        // The points serve as both damage and knockback, and the push leads away from the blast.
        // DMGFLAG_RADIUS keeps ScaleDamage from doubling them for a surprised monster.
        T_Damage(targ, blast.inflictor, blast.attacker, targ->s.origin - blast.origin, blast.origin, vec3_origin,
                 Truncate(points), Truncate(points), DMGFLAG_RADIUS, blast.mod);
    }
}

// The radius limits who is looked at; the strength falls with distance alone. `ignore` is meant
// for a victim already hurt directly, as in bfg_touch. The inflictor must exist, since the blast
// starts at its origin.
void T_RadiusDamage(edict_t* inflictor, edict_t* attacker, float damage, const edict_t* ignore, float radius,
                    means_of_death_t mod) {
    const blast_t blast = {inflictor, attacker, inflictor->s.origin, damage, mod};
    for (edict_t* targ : EntitiesInRadius(blast.origin, radius)) {
        if (targ != ignore) {
            HitByBlast(targ, blast);
        }
    }
}
