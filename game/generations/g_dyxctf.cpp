/*
 * Runs the two flags and the scoring around them. A touched flag goes through CTFPickup_Flag,
 * which lets a player of another team take it, returns a dropped one to its base or scores a
 * capture. The base flag entity stays in the level, hidden while its flag is away; a carrier's
 * death adds a second, dropped entity, which CTFResetFlag removes. Times kept in each player's
 * resp link events to later bonuses: CTFCheckHurtCarrier and ReturnFlag store them, CTFFragBonuses
 * and AwardAssists read them. The remaining code assigns and changes teams.
 */
#include "generations/g_dyxctf.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_info.h"
#include "core/q_math.h"
#include "generations/g_dyx.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxskins.h"
#include "generations/g_dyxtech.h"
#include "generations/g_dyxutil.h"
#include "player/g_combat.h"
#include "player/g_items.h"
#include "player/g_itemspawn.h"
#include "player/p_death.h"
#include "player/p_spawn.h"

namespace {

constexpr team_t TEAMS[] = {CTF_TEAM1, CTF_TEAM2};

constexpr int CAPTURE_BONUS = 15;
constexpr int TEAM_CAPTURE_BONUS = 10;
constexpr int RETURN_BONUS = 1;
constexpr int RETURN_ASSIST_BONUS = 1;
constexpr int FRAG_ASSIST_BONUS = 2;
constexpr int FRAG_CARRIER_BONUS = 2;
constexpr int AVENGE_CARRIER_BONUS = 2;
constexpr int DEFENCE_BONUS = 1;

constexpr float ASSIST_TIME = 10;
constexpr float AVENGE_TIME = 8;
// Unlike 0 this is a real time to IsRecent, but one that soon falls outside AVENGE_TIME: at level
// time 20 it lies 25 seconds back.
constexpr float LONG_AGO = -5;
constexpr float DEFENCE_RADIUS = 400;

constexpr float FLAG_RETURN_TIME = 30;
constexpr float DROPPER_WAIT = 2;

const char* FlagClassname(team_t team) {
    return itemlist[CTFFlagOf(team)].classname;
}

team_t TeamOfFlag(const edict_t* flag) {
    for (const team_t team : TEAMS) {
        if (HasClassname(flag, FlagClassname(team))) {
            return team;
        }
    }
    return CTF_NOTEAM;
}

bool IsDropped(const edict_t* flag) {
    return flag->spawnflags & ITEMSPAWN_DROPPED;
}

// A hidden flag counts too, so the base is found even while its flag is carried. CTFFindFlag, by
// contrast, may return a dropped one.
edict_t* FindBaseFlag(team_t team) {
    for (edict_t* flag : EntitiesOfClass(FlagClassname(team))) {
        if (!IsDropped(flag)) {
            return flag;
        }
    }
    return nullptr;
}

// A time of 0 stands for never.
bool IsRecent(float time, float span) {
    return time != 0 && level.time - time < span;
}

const char* CTFOtherTeamName(team_t team) {
    return CTFTeamName(CTFOtherTeam(team));
}

void PlayToEveryone(edict_t* flag, const char* sound) {
    PlaySound(flag, SNDCHAN_VOICE | SNDCHAN_NO_PHS_ADD | SNDCHAN_RELIABLE, sound, SNDATTN_NONE);
}

void CTFFlagThink(edict_t* flag) {
    constexpr int FIRST_FRAME = 173;
    constexpr int FRAME_COUNT = 16;
    if (flag->solid != SOLID_NOT) {
        // Cycles through frames 173 to 188: after 188, (189 - 173) % 16 is 0 and the flag is back
        // at 173.
        flag->s.frame = FIRST_FRAME + (flag->s.frame + 1 - FIRST_FRAME) % FRAME_COUNT;
    }
    flag->nextthink = level.time + FRAMETIME;
}

void CTFResetFlags() {
    for (const team_t team : TEAMS) {
        CTFResetFlag(team);
    }
}

void CTFDropFlagThink(edict_t* flag) {
    // The team is read first, because CTFResetFlag frees this very entity.
    const team_t team = TeamOfFlag(flag);
    if (team != CTF_NOTEAM) {
        CTFResetFlag(team);
        safe_bprintf(PRINTLVL_HIGH, "The %s flag has returned!\n", CTFTeamName(team));
    }
}

void CTFDropFlagTouch(edict_t* flag, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    // The time on the ground is worked out from the return timer. For a flag dropped at 100 the
    // timer ends at 130, so at 101.5 it has been down 30 - 28.5 = 1.5 seconds, and its owner has
    // to wait while others may take it. The half frame lets him have it at 102 even if rounding
    // leaves the result just under 2.
    const float time_down = FLAG_RETURN_TIME - (flag->nextthink - level.time);
    if (other != flag->owner || time_down > DROPPER_WAIT - FRAMETIME / 2) {
        Touch_Item(flag, other, plane, surf);
    }
}

void TakeFlag(edict_t* flag, team_t team, edict_t* player) {
    safe_bprintf(PRINTLVL_HIGH, "%s got the %s flag!\n", player->client->pers.netname, CTFTeamName(team));
    Inventory(player, CTFFlagOf(team)) = 1;
    player->client->resp.ctf_flagsince = level.time;

    // The base's own flag is only hidden, to mark where it comes back.
    if (!IsDropped(flag)) {
        flag->flags |= ENTFLAG_RESPAWNING;
        flag->svflags |= SVFLAG_NOT_SENT;
        flag->solid = SOLID_NOT;
        gi.linkentity(flag);
    }
}

void ReturnFlag(edict_t* flag, team_t team, gclient_t* client) {
    safe_bprintf(PRINTLVL_HIGH, "%s returned the %s flag!\n", client->pers.netname, CTFTeamName(team));
    client->resp.score += RETURN_BONUS;
    client->resp.ctf_lastreturnedflag = level.time;
    // Played before the reset, which frees the dropped flag that the sound comes from.
    PlayToEveryone(flag, "ctf/flagret.wav");
    CTFResetFlag(team);
}

void AwardAssists(gclient_t* client) {
    // Both assists can apply: a capturer who also returned his flag and fragged a carrier within
    // the last 10 seconds gets 15 + 1 + 2 points. Capture calls this for each player of the team,
    // not just the capturer.
    if (IsRecent(client->resp.ctf_lastreturnedflag, ASSIST_TIME)) {
        safe_bprintf(PRINTLVL_HIGH, "%s gets an assist for returning the flag!\n", client->pers.netname);
        client->resp.score += RETURN_ASSIST_BONUS;
    }
    if (IsRecent(client->resp.ctf_lastfraggedcarrier, ASSIST_TIME)) {
        safe_bprintf(PRINTLVL_HIGH, "%s gets an assist for fragging the flag carrier!\n", client->pers.netname);
        client->resp.score += FRAG_ASSIST_BONUS;
    }
}

void Capture(edict_t* base_flag, team_t team, edict_t* capturer) {
    safe_bprintf(PRINTLVL_HIGH, "%s captured the %s flag!\n", capturer->client->pers.netname, CTFOtherTeamName(team));
    Inventory(capturer, CTFFlagOf(CTFOtherTeam(team))) = 0;
    gengame.last_flag_capture = level.time;
    gengame.last_capture_team = team;
    (team == CTF_TEAM1 ? gengame.total1 : gengame.total2)++;
    PlayToEveryone(base_flag, "ctf/flagcap.wav");

    for (edict_t* player : ClientsInUse()) {
        client_respawn_t& resp = player->client->resp;
        if (resp.team == team) {
            resp.score += player == capturer ? CAPTURE_BONUS : TEAM_CAPTURE_BONUS;
            AwardAssists(player->client);
        } else {
            resp.ctf_lasthurtcarrier = LONG_AGO;
        }
    }
    CTFResetFlags();
}

void AwardCarrierFrag(edict_t* attacker, team_t flag_team) {
    attacker->client->resp.ctf_lastfraggedcarrier = level.time;
    attacker->client->resp.score += FRAG_CARRIER_BONUS;
    safe_cprintf(attacker, PRINTLVL_MEDIUM, "BONUS: %d points for fragging enemy flag carrier.\n", FRAG_CARRIER_BONUS);

    // With the carrier gone, there is nobody left to protect from those who hurt him.
    for (edict_t* player : ClientsInUse()) {
        // flag_team owns the flag that was carried, so its players are the ones
        // CTFCheckHurtCarrier marked.
        if (player->client->resp.team == flag_team) {
            player->client->resp.ctf_lasthurtcarrier = 0;
        }
    }
}

bool WasFightAround(const edict_t* ward, const edict_t* victim, const edict_t* attacker) {
    // One of the two near the ward or in its sight is enough. The distances come first, so the
    // sight tests run only when both are at least 400 units away.
    return Distance(victim->s.origin, ward->s.origin) < DEFENCE_RADIUS ||
           Distance(attacker->s.origin, ward->s.origin) < DEFENCE_RADIUS || loc_CanSee(ward, victim) ||
           loc_CanSee(ward, attacker);
}

void AwardDefence(const edict_t* victim, const edict_t* attacker) {
    client_respawn_t& resp = attacker->client->resp;
    // CTFFlagOf answers blue for anything but red, so without this test a player who has no team
    // would be credited with the blue base.
    const edict_t* home_flag = resp.team > CTF_NOTEAM ? FindBaseFlag(resp.team) : nullptr;
    if (!home_flag) {
        return;
    }

    const char* name = attacker->client->pers.netname;
    if (WasFightAround(home_flag, victim, attacker)) {
        resp.score += DEFENCE_BONUS;
        safe_bprintf(PRINTLVL_MEDIUM,
                     home_flag->solid == SOLID_NOT ? "%s defends the %s base.\n" : "%s defends the %s flag.\n", name,
                     CTFTeamName(resp.team));
        return;
    }

    const edict_t* carrier = CTFFindCarrier(victim->client->resp.team);
    // Reached only if the base earned nothing, so a kill brings one defence point at most. A
    // carrier gets none for protecting himself.
    if (carrier && carrier != attacker && WasFightAround(carrier, victim, attacker)) {
        resp.score += DEFENCE_BONUS;
        safe_bprintf(PRINTLVL_MEDIUM, "%s defends the %s's flag carrier.\n", name, CTFTeamName(resp.team));
    }
}

team_t TeamNamed(std::string_view name) {
    return EqualsNoCase(name, "red") ? CTF_TEAM1 : EqualsNoCase(name, "blue") ? CTF_TEAM2 : CTF_NOTEAM;
}

void ChangeTeam(edict_t* ent, team_t team) {
    gclient_t* client = ent->client;
    ent->svflags = SVFLAG_NONE;
    ent->flags &= ~ENTFLAG_GODMODE;
    client->resp.team = team;
    client->resp.state = START_GEN;
    GenAssignModel(ent, Info_ValueForKey(client->pers.userinfo, "skin"));

    // A player without a solid body is spawned straight away and keeps his score. One with a body
    // has to die and respawn to change sides, and his score goes back to 0.
    if (ent->solid == SOLID_NOT) {
        PutClientInServer(ent);
        ent->s.event = EV_PLAYER_TELEPORT;
        HoldAfterSpawn(client);
        safe_bprintf(PRINTLVL_HIGH, "%s joined the %s team.\n", client->pers.netname, CTFTeamName(team));
        return;
    }

    constexpr int FATAL_DAMAGE = 100000;
    ent->health = 0;
    meansOfDeath = DEATH_UNSPECIFIED;
    player_die(ent, ent, ent, FATAL_DAMAGE, vec3_origin);
    ent->deadflag = DEADSTATE_DEAD;
    respawn(ent);
    client->resp.score = 0;
    safe_bprintf(PRINTLVL_HIGH, "%s changed to the %s team.\n", client->pers.netname, CTFTeamName(team));
}

}  // namespace

edict_t* CTFFindFlag(team_t team) {
    return G_Find(nullptr, &edict_t::classname, FlagClassname(team));
}

edict_t* CTFFindCarrier(team_t flag_team) {
    for (edict_t* player : ClientsInUse()) {
        if (CTFCarriesFlag(player, flag_team)) {
            return player;
        }
    }
    return nullptr;
}

void GenTryCTF() {
    techspawn = false;
}

const char* CTFTeamName(team_t team) {
    return team == CTF_TEAM1 ? "RED" : team == CTF_TEAM2 ? "BLUE" : "UNKNOWN";
}

void CTFAssignTeam(gclient_t* who) {
    who->resp.state = START_GEN;
    // Cleared before the count, so that his former team does not weigh in it.
    who->resp.team = CTF_NOTEAM;
    if (!HasDmFlag(DMFLAG_AUTO_JOIN)) {
        return;
    }

    int red_lead = 0;
    for (const edict_t* player : ClientsInUse()) {
        const team_t team = player->client->resp.team;
        // Adds 1 for red, takes 1 for blue and ignores the rest. Three reds and two blues give 1,
        // so the newcomer joins blue; 0 is settled by chance.
        red_lead += (team == CTF_TEAM1) - (team == CTF_TEAM2);
    }
    const bool joins_red = red_lead == 0 ? RandomBelow(2) == 1 : red_lead < 0;
    who->resp.team = joins_red ? CTF_TEAM1 : CTF_TEAM2;
}

void CTFTeam_f(edict_t* ent) {
    if (!HasRedAndBlueTeams()) {
        return;
    }

    const char* wish = gi.args();
    const team_t team = TeamNamed(wish);
    const team_t own_team = ent->client->resp.team;
    // The order matters: an empty word also yields CTF_NOTEAM, so it has to be caught before the
    // test for an unknown team.
    if (ClassOf(ent) <= NO_CLASS) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Please select a Class.\n");
    } else if (!wish[0]) {
        safe_cprintf(ent, PRINTLVL_HIGH, "You are on the %s team.\n", CTFTeamName(own_team));
    } else if (team == CTF_NOTEAM) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Unknown team %s.\n", wish);
    } else if (team == own_team) {
        safe_cprintf(ent, PRINTLVL_HIGH, "You are already on the %s team.\n", CTFTeamName(team));
    } else {
        ChangeTeam(ent, team);
    }
}

void CTFFlagSetup(edict_t* ent) {
    if (!SettleItem(ent, "CTFFlagSetup")) {
        return;
    }
    gi.linkentity(ent);
    SetThink(ent, saved<CTFFlagThink>, FRAMETIME);
}

// Returns true only when the flag goes into the player's hands. After a return the dropped entity
// has already been freed, and after a capture the base flag has to stay, so both give false.
bool CTFPickup_Flag(edict_t* ent, edict_t* other) {
    const team_t team = TeamOfFlag(ent);
    if (team == CTF_NOTEAM) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Don't know what team the flag is on.\n");
        return false;
    }
    // A player without a team differs from both, so he can take either flag and even hold the two.
    if (team != other->client->resp.team) {
        TakeFlag(ent, team, other);
        return true;
    }

    if (IsDropped(ent)) {
        ReturnFlag(ent, team, other->client);
    } else if (CTFCarriesFlag(other, CTFOtherTeam(team))) {
        // A capture needs the player's own flag at its base: while it is away, the base entity is
        // not solid and cannot be touched.
        Capture(ent, team, other);
    }
    return false;
}

void CTFDrop_Flag(edict_t* ent, const gitem_t*) {
    safe_cprintf(ent, PRINTLVL_HIGH, RandomBelow(2) ? "Only losers drop flags.\n" : "Winners don't drop flags.\n");
}

void CTFDeadDropFlag(edict_t* ent) {
    ent->s.modelindex3 = 0;
    // A player without a team can hold both.
    for (const team_t team : TEAMS) {
        if (!CTFCarriesFlag(ent, team)) {
            continue;
        }
        edict_t* flag = Drop_Item(ent, &itemlist[CTFFlagOf(team)]);
        Inventory(ent, CTFFlagOf(team)) = 0;
        safe_bprintf(PRINTLVL_HIGH, "%s lost the %s flag!\n", ent->client->pers.netname, CTFTeamName(team));
        // Set after Drop_Item, so that these replace whatever think and touch it gave the flag.
        SetThink(flag, saved<CTFDropFlagThink>, FLAG_RETURN_TIME);
        flag->touch = saved<CTFDropFlagTouch>;
    }
}

void CTFResetFlag(team_t team) {
    // Needed because CTFFlagOf maps any other value to the blue flag, which would then be reset
    // instead.
    if (team != CTF_TEAM1 && team != CTF_TEAM2) {
        return;
    }
    for (edict_t* flag : EntitiesOfClass(FlagClassname(team))) {
        if (IsDropped(flag)) {
            G_FreeEdict(flag);
            continue;
        }
        flag->svflags &= ~SVFLAG_NOT_SENT;
        flag->solid = SOLID_TRIGGER;
        gi.linkentity(flag);
        flag->s.event = EV_ITEM_RESPAWN;
    }
}

void CTFEffects(edict_t* player) {
    const bool has_red = CTFCarriesFlag(player, CTF_TEAM1);
    const bool has_blue = CTFCarriesFlag(player, CTF_TEAM2);

    player->s.effects &= ~(EFFECT_FLAG1_GLOW | EFFECT_FLAG2_GLOW);
    if (player->health > 0) {
        player->s.effects |= (has_red ? EFFECT_FLAG1_GLOW : EFFECT_NONE) | (has_blue ? EFFECT_FLAG2_GLOW : EFFECT_NONE);
    }
    // There is one model slot, so red is shown when a player holds both, though both glows are
    // set.
    player->s.modelindex3 = has_red    ? gi.modelindex("players/male/flag1.md2")
                            : has_blue ? gi.modelindex("players/male/flag2.md2")
                                       : 0;
}

void CTFFragBonuses(edict_t* targ, edict_t*, edict_t* attacker) {
    if (!targ->client || !attacker || !attacker->client) {
        return;
    }
    const team_t victim_team = targ->client->resp.team;
    const team_t other_team = CTFOtherTeam(victim_team);
    // CTFOtherTeam gives TEAM_UNSET for a victim without a team. Neither his death nor that of a
    // team mate brings a bonus.
    if (other_team == TEAM_UNSET || attacker->client->resp.team == victim_team) {
        return;
    }

    // Only the first case that fits is used. A victim who hurt a carrier at 50 brings 2 points
    // when killed at 57; at 58 the 8 seconds are over and AwardDefence decides. An attacker who
    // carries the victim's flag himself also goes there.
    if (CTFCarriesFlag(targ, other_team)) {
        AwardCarrierFrag(attacker, other_team);
    } else if (IsRecent(targ->client->resp.ctf_lasthurtcarrier, AVENGE_TIME) &&
               !CTFCarriesFlag(attacker, victim_team)) {
        attacker->client->resp.score += AVENGE_CARRIER_BONUS;
        safe_bprintf(PRINTLVL_MEDIUM, "%s defends %s's flag carrier against an agressive enemy\n",
                     attacker->client->pers.netname, CTFTeamName(attacker->client->resp.team));
    } else {
        AwardDefence(targ, attacker);
    }
}

void CTFCheckHurtCarrier(edict_t* targ, edict_t* attacker) {
    if (!targ->client || !attacker || !attacker->client) {
        return;
    }
    const team_t victim_team = targ->client->resp.team;
    if (CTFCarriesFlag(targ, victim_team == CTF_TEAM1 ? CTF_TEAM2 : CTF_TEAM1) &&
        attacker->client->resp.team != victim_team) {
        // The mark goes on the player who did the hurting. CTFFragBonuses reads it if he is killed
        // in turn.
        attacker->client->resp.ctf_lasthurtcarrier = level.time;
    }
}
