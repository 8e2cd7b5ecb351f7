/*
 * Fills the capture-the-flag slots of a client's status array, in which a picture slot holds an
 * image index, or zero for no picture. SetCTFStats clears the carried-flag slot, runs the same
 * code for red and then blue over two constant tables, and adds the scores, the tech icon and the
 * player in view. Blinking needs no state here: each call asks IsSlowBlinkOn again. CTFID_f only
 * flips the client's id_state, which the next SetCTFStats reads.
 */
#include "generations/g_dyxctfhud.h"

#include <utility>

#include "core/g_print.h"
#include "core/g_utils.h"
#include "generations/g_dyx.h"
#include "generations/g_dyxctf.h"
#include "generations/g_dyxtech.h"
#include "generations/g_dyxutil.h"
#include "player/g_items.h"
#include "player/p_timers.h"

namespace {

// One team's corner of the status bar and of the scoreboard.
struct team_hud_t {
    team_t team;
    hudstat_t header_stat, flag_stat, joined_stat;
    // Picture names. flag_home also serves as the icon shown to the player who carries this flag.
    const char *header, *flag_home, *flag_dropped, *flag_taken;
};

constexpr team_hud_t RED_HUD = {
    .team = CTF_TEAM1,
    .header_stat = HUDSTAT_CTF_TEAM1_HEADER,
    .flag_stat = HUDSTAT_CTF_TEAM1_PIC,
    .joined_stat = HUDSTAT_CTF_JOINED_TEAM1_PIC,
    .header = "ctfsb1",
    .flag_home = "i_ctf1",
    .flag_dropped = "i_ctf1d",
    .flag_taken = "i_ctf1t",
};

constexpr team_hud_t BLUE_HUD = {
    .team = CTF_TEAM2,
    .header_stat = HUDSTAT_CTF_TEAM2_HEADER,
    .flag_stat = HUDSTAT_CTF_TEAM2_PIC,
    .joined_stat = HUDSTAT_CTF_JOINED_TEAM2_PIC,
    .header = "ctfsb2",
    .flag_home = "i_ctf2",
    .flag_dropped = "i_ctf2d",
    .flag_taken = "i_ctf2t",
};

constexpr float CAPTURE_BLINK_TIME = 5;
// Cosine of the cone's half angle: 0.9 is about 26 degrees to each side of the line of sight.
constexpr float ID_CONE = 0.9f;

void SetImage(const edict_t* player, hudstat_t stat, const char* image) {
    player->client->ps.stats[stat] = static_cast<int16_t>(image ? gi.imageindex(image) : 0);
}

// By frags, then by captures. In a tie both teams lead.
bool IsLeading(team_t team) {
    // Pairs compare their first members and look at the second only in a tie: red (12, 1) against
    // blue (12, 3) puts blue alone in the lead.
    const std::pair red(gengame.team1, gengame.total1);
    const std::pair blue(gengame.team2, gengame.total2);
    return team == CTF_TEAM1 ? red >= blue : blue >= red;
}

bool HasJustCaptured(team_t team) {
    const float age = level.time - gengame.last_flag_capture;
    // Zero means no capture yet. Without that test the first five seconds of level time could pass
    // for a fresh capture.
    return gengame.last_flag_capture != 0 && gengame.last_capture_team == team && age < CAPTURE_BLINK_TIME;
}

const char* FlagImage(const team_hud_t& hud) {
    const edict_t* flag = CTFFindFlag(hud.team);
    // A flag that isn't solid is off its stand, and a search for a carrier tells taken from
    // dropped. A solid one counts as dropped only by its spawnflag, and a flag that isn't found
    // shows as home.
    if (flag && flag->solid == SOLID_NOT) {
        return CTFFindCarrier(hud.team) ? hud.flag_taken : hud.flag_dropped;
    }
    return flag && (flag->spawnflags & ITEMSPAWN_DROPPED) ? hud.flag_dropped : hud.flag_home;
}

void SetTeamStats(const edict_t* player, const team_hud_t& hud) {
    const bool hides_header = level.intermissiontime != 0 && IsSlowBlinkOn() && IsLeading(hud.team);
    SetImage(player, hud.header_stat, hides_header ? nullptr : hud.header);
    SetImage(player, hud.flag_stat, HasJustCaptured(hud.team) && !IsSlowBlinkOn() ? nullptr : FlagImage(hud));

    const team_t own_team = player->client->resp.team;
    SetImage(player, hud.joined_stat, own_team == hud.team ? "i_ctfj" : nullptr);
    // This only ever writes the slot and never clears it, so the caller has to zero it before both
    // teams are handled.
    if (own_team == CTFOtherTeam(hud.team) && CTFCarriesFlag(player, hud.team) && IsSlowBlinkOn()) {
        SetImage(player, HUDSTAT_CTF_FLAG_PIC, hud.flag_home);
    }
}

const edict_t* PlayerInView(const edict_t* viewer) {
    const vec3_t eye = viewer->s.origin;
    const vec3_t forward = AngleVectors(viewer->client->v_angle).forward;

    const edict_t* best = nullptr;
    // Starting at the cone's edge rejects everyone outside it; after that only a closer match to
    // the line of sight replaces the best.
    float best_alignment = ID_CONE;
    for (const edict_t* other : ClientsInUse()) {
        const float alignment = DotProduct(forward, Normalized(other->s.origin - eye));
        if (other->health != 0 && alignment > best_alignment && loc_CanSee(viewer, other)) {
            best = other;
            best_alignment = alignment;
        }
    }
    return best;
}

}  // namespace

void SetCTFStats(edict_t* ent) {
    int16_t* stats = ent->client->ps.stats;
    stats[HUDSTAT_CTF_FLAG_PIC] = 0;
    SetTeamStats(ent, RED_HUD);
    SetTeamStats(ent, BLUE_HUD);
    stats[HUDSTAT_CTF_TEAM1_CAPS] = static_cast<int16_t>(gengame.total1);
    stats[HUDSTAT_CTF_TEAM2_CAPS] = static_cast<int16_t>(gengame.total2);
    SetImage(ent, HUDSTAT_CTF_TECH, CTFTechIcon(ent));

    const edict_t* viewed = ent->client->resp.id_state ? PlayerInView(ent) : nullptr;
    // The client gets the index of the viewed player's skin string, not a player number, so zero
    // is free to mean nobody.
    stats[HUDSTAT_CTF_ID_VIEW] = static_cast<int16_t>(viewed ? CONFIGSTR_PLAYER_SKINS + PlayerNumberOf(viewed) : 0);
}

void CTFID_f(edict_t* ent) {
    qboolean& id_state = ent->client->resp.id_state;
    id_state = !id_state;
    safe_cprintf(ent, PRINTLVL_HIGH,
                 id_state ? "Activating player identication display.\n" : "Disabling player identication display.\n");
}
