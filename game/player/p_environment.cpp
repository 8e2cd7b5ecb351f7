/*
 * Hurts a player through water, lava, slime and hard landings, with the numbers for his class
 * taken from two tables. P_WorldEffects plays the surface sounds from the change in water level,
 * then settles his breath, then burns or corrodes him. P_FallingDamage compares the vertical speed
 * with the client's oldvelocity and turns the loss into a sound event, a dip of the view and
 * perhaps damage. Both deal their damage through HurtByWorld, in the name of the world.
 */
#include "player/p_environment.h"

#include <algorithm>
#include <climits>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "player/g_combat.h"
#include "player/p_timers.h"
#include "player/p_weapon.h"

namespace {

constexpr int SUBMERGED = 3;

// An impact is the square of the speed that is lost, in hundreds of units a second.
constexpr float HARD_IMPACT = 30;
// Out of water, an impact of 30 takes a lost speed of about 548, and 55 takes about 742.
constexpr float VERY_HARD_IMPACT = 55;

struct fall_rules_t {
    float least_impact;
    bool soft_landing_steps;  // a smaller impact sounds like a footstep
    float dip_time;
    float impact_per_point;  // beyond a hard impact
    int least_damage, most_damage;
};

// most_damage is left at 0, so the clamp in P_FallingDamage gives 0; the sounds and the dip of the
// view remain.
constexpr fall_rules_t NEVER_HURT = {.least_impact = 12, .dip_time = 0.8f, .impact_per_point = 1};
constexpr fall_rules_t ZW_FALL = {.least_impact = 6, .dip_time = FALL_TIME, .impact_per_point = 3, .most_damage = 5};
constexpr fall_rules_t ZV_FALL = {
    .least_impact = 15,
    .soft_landing_steps = true,
    .dip_time = FALL_TIME,
    .impact_per_point = 2,
    .least_damage = 1,
    .most_damage = INT_MAX,
};

constexpr fall_rules_t FALL_RULES[CLASS_ROWS] = {ZV_FALL, NEVER_HURT, NEVER_HURT, ZW_FALL, ZV_FALL};

struct liquid_rules_t {
    int drowning_relapse;  // what the growing damage of drowning falls back to
    float lava_interval;   // 0 for a class that lava and slime hurt a little in every frame
    bool suit_stops_lava;
};

// The last row leaves lava_interval at 0, which sends Burn and Corrode down the path without a
// clock.
constexpr liquid_rules_t LIQUID_RULES[CLASS_ROWS] = {
    {.drowning_relapse = 15, .lava_interval = 0.2f},
    {.drowning_relapse = 15, .lava_interval = 0.2f},
    {.drowning_relapse = 10, .lava_interval = 0.4f, .suit_stops_lava = true},
    {.drowning_relapse = 10, .lava_interval = 0.2f},
    {.drowning_relapse = 15},
};

void HurtByWorld(edict_t* ent, int damage, means_of_death_t mod, dmgflags_t flags = DMGFLAG_NONE,
                 const vec3_t& dir = vec3_origin) {
    T_Damage(ent, World(), World(), dir, ent->s.origin, vec3_origin, damage, 0, flags, mod);
}

void MakeNoise(edict_t* ent, sndchan_t channel, const char* sound) {
    PlaySound(ent, channel, sound);
    PlayerNoise(ent, ent->s.origin, PLAYERNOISE_SELF);
}

// Needs the old water level and the old air_finished, so P_WorldEffects calls it before it stores
// the new level and before Breathe refills the lungs. A plunge from 0 to 3 in one frame passes
// both tests.
void PlaySurfaceSounds(edict_t* ent, int old_level) {
    if (old_level == 0 && ent->waterlevel != 0) {
        MakeNoise(ent, SNDCHAN_BODY, ent->watertype & CONTBIT_LAVA ? "player/lava_in.wav" : "player/watr_in.wav");
        ent->flags |= ENTFLAG_IN_WATER;
        ent->damage_debounce_time = level.time - 1;
    } else if (old_level != 0 && ent->waterlevel == 0) {
        MakeNoise(ent, SNDCHAN_BODY, "player/watr_out.wav");
        ent->flags &= ~ENTFLAG_IN_WATER;
    }

    if (old_level != SUBMERGED && ent->waterlevel == SUBMERGED) {
        PlaySound(ent, SNDCHAN_BODY, "player/watr_un.wav");
    } else if (old_level == SUBMERGED && ent->waterlevel != SUBMERGED) {
        // Air that has run out gives a gasp that PlayerNoise reports too; with more than one
        // second of air used, but some left, the gasp is just a sound.
        if (ent->air_finished < level.time) {
            MakeNoise(ent, SNDCHAN_VOICE, "player/gasp1.wav");
        } else if (ent->air_finished < level.time + FULL_BREATH - 1) {
            PlaySound(ent, SNDCHAN_VOICE, "player/gasp2.wav");
        }
    }
}

void BreatheFromTank(edict_t* ent) {
    gclient_t* client = ent->client;
    // Renewed in each call, so when the tank runs out under water, 10 seconds of breath are left,
    // not FULL_BREATH.
    ent->air_finished = level.time + 10;
    if (FramesLeft(client->breather_framenum) % 25 == 0) {
        MakeNoise(ent, SNDCHAN_AUTO, client->breather_sound ? "player/u_breath2.wav" : "player/u_breath1.wav");
        client->breather_sound = !client->breather_sound;
    }
}

// Drowning, lava and slime share one clock. True when it was due, and is now set again.
bool IsHurtDue(gclient_t* client, float interval) {
    // Half a frame of slack, or rounding would stretch the interval by a frame.
    if (client->next_drown_time > level.time + FRAMETIME / 2) {
        return false;
    }
    // The clock belongs to the client, not to one liquid: a burn that has just set it also puts
    // off the next drowning hit.
    client->next_drown_time = level.time + interval;
    return true;
}

// Breathe resets dmg to 2 out of the water, so the hits run 4, 6, 8 and on to 14. The next would
// be 16 and falls back: with a relapse of 15 it stays at 15 from then on, with 10 it goes 10, 12,
// 14 and round again.
void Drown(edict_t* ent) {
    ent->dmg += 2;
    if (ent->dmg > 15) {
        ent->dmg = ClassRow(LIQUID_RULES, ClassOf(ent)).drowning_relapse;
    }
    const char* gurgle = RandomBelow(2) ? "*gurp1.wav" : "*gurp2.wav";
    PlaySound(ent, SNDCHAN_VOICE, ent->health <= ent->dmg ? "player/drown1.wav" : gurgle);
    // P_DamageFeedback cries out when level.time is past this value, so at this same time the
    // gurgle is not joined by a cry.
    ent->pain_debounce_time = level.time;
    HurtByWorld(ent, ent->dmg, DEATH_WATER, DMGFLAG_NO_ARMOR);
}

void Breathe(edict_t* ent) {
    gclient_t* client = ent->client;
    if (ent->waterlevel != SUBMERGED) {
        ent->air_finished = level.time + FULL_BREATH;
        ent->dmg = 2;
    } else if (IsRunning(client->breather_framenum) || IsRunning(client->enviro_framenum)) {
        BreatheFromTank(ent);
    } else if (ent->air_finished < level.time && ent->health > 0 && IsHurtDue(client, 1)) {
        // IsHurtDue stands last in the test because it also sets the clock; asked earlier, it
        // could use up a turn without any harm done.
        Drown(ent);
    }
}

void Burn(edict_t* ent, const liquid_rules_t& rules, bool suited) {
    if (level.time >= ent->pain_debounce_time && !IsRunning(ent->client->invincible_framenum)) {
        PlaySound(ent, SNDCHAN_VOICE, RandomBelow(2) ? "player/burn1.wav" : "player/burn2.wav");
        ent->pain_debounce_time = level.time + 1;
    }
    // At water level 3, lava deals 30 for each turn of the clock; without a clock it deals 9 in
    // every frame, or 3 in the suit.
    if (rules.lava_interval == 0) {
        HurtByWorld(ent, (suited ? 1 : 3) * ent->waterlevel, DEATH_LAVA);
    } else if (IsHurtDue(ent->client, suited ? 1 : rules.lava_interval)) {
        HurtByWorld(ent, 10 * ent->waterlevel, DEATH_LAVA);
    }
}

void Corrode(edict_t* ent, const liquid_rules_t& rules) {
    if (rules.lava_interval == 0) {
        HurtByWorld(ent, ent->waterlevel, DEATH_SLIME);
    } else if (IsHurtDue(ent->client, 1)) {
        HurtByWorld(ent, 10 * ent->waterlevel, DEATH_SLIME);
    }
}

// 0 when the player did not land in this frame.
float ImpactOf(const edict_t* ent) {
    const gclient_t* client = ent->client;
    const float old_speed = client->oldvelocity.z;
    const bool bounced = old_speed < 0 && ent->velocity.z > old_speed;
    const bool on_grapple = level.time - client->ctf_grapplereleasetime <= 2 * FRAMETIME ||
                            (client->ctf_grapple && client->ctf_grapplestate > CTF_GRAPPLE_STATE_FLY);
    if ((!ent->groundentity && !bounced) || on_grapple) {
        return 0;
    }

    constexpr float LEFT_BY_WATER[] = {1, 0.5f, 0.25f, 0};
    // On the ground the change in speed counts, in a bounce the whole old speed. Going from -600
    // to 0 gives 600 * 600 * 0.0001 = 36; water level 1 halves that to 18, and level 3 leaves
    // nothing.
    const float lost_speed = ent->groundentity ? ent->velocity.z - old_speed : old_speed;
    return lost_speed * lost_speed * 0.0001f * LEFT_BY_WATER[std::clamp(ent->waterlevel, 0, SUBMERGED)];
}

}  // namespace

void P_WorldEffects(edict_t* ent) {
    if (ent->movetype == MOVETYPE_NOCLIP) {
        ent->air_finished = level.time + FULL_BREATH;
        return;
    }
    PlaySurfaceSounds(ent, ent->client->old_waterlevel);
    ent->client->old_waterlevel = ent->waterlevel;
    Breathe(ent);

    const liquid_rules_t& rules = ClassRow(LIQUID_RULES, ClassOf(ent));
    const bool suited = IsRunning(ent->client->enviro_framenum);
    // Health is looked at after Breathe, so a player who has just drowned is not burned as well.
    if (ent->waterlevel == 0 || ent->health <= 0 || (suited && rules.suit_stops_lava)) {
        return;
    }
    if (ent->watertype & CONTBIT_LAVA) {
        Burn(ent, rules, suited);
    }
    if ((ent->watertype & CONTBIT_SLIME) && !suited) {
        Corrode(ent, rules);
    }
}

void P_FallingDamage(edict_t* ent) {
    if (ent->movetype == MOVETYPE_NOCLIP || ent->deadflag) {
        return;
    }
    const fall_rules_t& rules = ClassRow(FALL_RULES, ClassOf(ent));
    const float impact = ImpactOf(ent);
    if (impact < rules.least_impact) {
        if (impact >= 1 && rules.soft_landing_steps) {
            ent->s.event = EV_FOOTSTEP;
        }
        return;
    }

    ent->client->fall_value = std::min(impact * 0.5f, 40.0f);
    ent->client->fall_time = level.time + rules.dip_time;
    if (impact <= HARD_IMPACT) {
        ent->s.event = EV_FALLSHORT;
        return;
    }

    if (ent->health > 0) {
        ent->s.event = impact >= VERY_HARD_IMPACT ? EV_FALLFAR : EV_FALL;
    }
    ent->pain_debounce_time = level.time;
    // An impact of 50 is 20 beyond a hard one: ZV_FALL makes that 10, ZW_FALL makes it 6, cut to
    // 5. At 31, ZV_FALL truncates to 0 and is raised to 1.
    const int damage =
        std::clamp(Truncate((impact - HARD_IMPACT) / rules.impact_per_point), rules.least_damage, rules.most_damage);
    if (damage > 0 && !(IsDeathmatch() && HasDmFlag(DMFLAG_NO_FALLING))) {
        HurtByWorld(ent, damage, DEATH_FALLING, DMGFLAG_NONE, {0, 0, 1});
    }
}
