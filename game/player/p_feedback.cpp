/*
 * Shows a player his hits, his powerups and the liquid around his eyes. P_DamageFeedback reads the
 * damage counters of the client, starts the pain animation, the cry, the flash and the kick, and
 * clears the counters. The flash is left in damage_blend and damage_alpha, which SV_CalcBlend lays
 * over the tints of liquid and powerup and then fades a little. So P_DamageFeedback has to run
 * first if a hit is to show in the same frame. What differs between classes is in FEEDBACK_STYLES.
 */
#include "player/p_feedback.h"

#include <algorithm>
#include <cmath>

#include "core/g_messages.h"
#include "core/q_math.h"
#include "core/q_text.h"
#include "generations/g_dyxclass.h"
#include "player/p_anim.h"
#include "player/p_timers.h"

namespace {

// The bits of HUDSTAT_FLASHES.
constexpr int FLASH_HEALTH = 1;
constexpr int FLASH_ARMOR = 2;

constexpr vec3_t POWER_ARMOR_COLOR = {0, 1, 0};
constexpr vec3_t ARMOR_COLOR = {1, 1, 1};
constexpr vec3_t BLOOD_COLOR = {1, 0, 0};
constexpr vec3_t BONUS_COLOR = {0.85f, 0.7f, 0.3f};

struct tint_t {
    vec3_t color;
    float alpha;
};

constexpr tint_t LAVA_TINT = {{1, 0.3f, 0}, 0.6f};
constexpr tint_t SLIME_TINT = {{0, 0.1f, 0.05f}, 0.6f};
constexpr tint_t WATER_TINT = {{0.5f, 0.3f, 0.2f}, 0.4f};

constexpr vec3_t PALE = {0.8f, 0.8f, 0.8f};
constexpr tint_t INVULNERABLE_TINT = {{1, 1, 0}, 0.08f};
constexpr tint_t SUIT_TINT = {{0, 1, 0}, 0.08f};
constexpr tint_t BREATHER_TINT = {{0.4f, 1, 0.4f}, 0.04f};

struct powerup_sign_t {
    const char* fade_sound;
    tint_t tint;
};

// The defaults are the first row of FEEDBACK_STYLES, and the other rows name what differs. A sign
// that is named is replaced whole: one given just a sound gets a tint with alpha 0, which
// SV_AddBlend skips.
struct feedback_style_t {
    powerup_sign_t quad = {"items/damage2.wav", {{0, 0, 1}, 0.08f}};
    powerup_sign_t invulnerability = {"items/protect2.wav", INVULNERABLE_TINT};
    powerup_sign_t invisibility = {};
    powerup_sign_t suit = {"items/airout.wav", SUIT_TINT};
    powerup_sign_t breather = {nullptr, BREATHER_TINT};
    float damage_fade = 0.06f;
    float bonus_fade = 0.1f;
    bool hits_turn_view = true;
    bool shows_power_armor = false;
};

constexpr feedback_style_t FEEDBACK_STYLES[CLASS_ROWS] = {
    {},
    {
        .invulnerability = {"ulk3items/powerups/invis.wav", INVULNERABLE_TINT},
        .invisibility = {"ulk3items/powerups/invisfade.wav", {PALE, 0.25f}},
        .hits_turn_view = false,
    },
    {
        .quad = {nullptr, {{0.9f, 0, 0}, 0.08f}},
        .invulnerability = {"ulk2items/powerups/godfade.wav", {PALE, 0.3f}},
        .invisibility = {"ulk2items/powerups/invisfade.wav"},
        .damage_fade = 0.03f,
        .bonus_fade = 0.06f,
        .hits_turn_view = false,
    },
    {
        .invisibility = {"ulk3items/powerups/invisfade.wav", {PALE, 0.2f}},
        .suit = {"ulk3items/powerups/envsuitfade.wav", SUIT_TINT},
    },
    {
        .breather = {"items/airout.wav", BREATHER_TINT},
        .shows_power_armor = true,
    },
};

const feedback_style_t& StyleOf(const edict_t* ent) {
    return ClassRow(FEEDBACK_STYLES, ClassOf(ent));
}

void CryOut(edict_t* ent) {
    ent->pain_debounce_time = level.time + 0.7f;
    // Picks one of four steps: 60 health gives 60 / 25 + 1 = 3, so 75, while 100 gives 5, held to
    // 4, so 100.
    const int health_left = std::min(ent->health / 25 + 1, 4) * 25;
    PlaySound(ent, SNDCHAN_VOICE, va("*pain%i_%i.wav", health_left, RandomBelow(2) + 1).c_str());
}

// points is at least 10, which allows the division and darkens a scratch: 3 points of blood give a
// red of 0.3. The strength adds to what is left of the last flash, but the colour is replaced.
void FlashScreen(const edict_t* ent, float points) {
    gclient_t* client = ent->client;
    const auto share = [&](int damage) { return static_cast<float>(damage) / points; };

    // With no flash left over, 10 points are lifted to 0.2, 50 give 0.5 and 100 are held at 0.6.
    client->damage_alpha = std::clamp(std::max(client->damage_alpha, 0.0f) + points * 0.01f, 0.2f, 0.6f);
    client->damage_blend = ARMOR_COLOR * share(client->damage_armor) + BLOOD_COLOR * share(client->damage_blood);
    if (StyleOf(ent).shows_power_armor) {
        client->damage_blend += POWER_ARMOR_COLOR * share(client->damage_parmor);
    }
}

void KickView(const edict_t* ent, const axes_t& view, float points) {
    gclient_t* client = ent->client;
    // Set even for the classes whose view is not turned; their roll and pitch are left as they
    // were.
    client->v_dmg_time = level.time + DAMAGE_TIME;
    if (!StyleOf(ent).hits_turn_view) {
        return;
    }
    const float knockback = std::abs(static_cast<float>(client->damage_knockback));
    // The caller has checked that health is above 0. A knockback of 20 at 50 health gives 40, and
    // a hit straight from the right then rolls the view by 40 * 0.3 = 12.
    const float kick = std::min(std::max(knockback * 100 / static_cast<float>(ent->health), points * 0.5f), 50.0f);
    const vec3_t from = Normalized(client->damage_from - ent->s.origin);
    client->v_dmg_roll = kick * DotProduct(from, view.right) * 0.3f;
    client->v_dmg_pitch = kick * -DotProduct(from, view.forward) * 0.3f;
}

void SV_AddBlend(const tint_t& tint, tint_t& blend) {
    // Beyond this point alpha comes out above 0, which the division needs.
    if (tint.alpha <= 0) {
        return;
    }
    // Two layers of 0.5 give 0.5 + 0.5 * 0.5 = 0.75, in which the old colour keeps two thirds.
    const float alpha = blend.alpha + (1 - blend.alpha) * tint.alpha;
    const float old_share = blend.alpha / alpha;
    blend = {blend.color * old_share + tint.color * (1 - old_share), alpha};
}

// Where bits are mixed, solid or lava wins over slime, and slime over water.
tint_t TintOf(contents_t contents) {
    if (contents & (CONTBIT_SOLID | CONTBIT_LAVA)) {
        return LAVA_TINT;
    }
    return contents & CONTBIT_SLIME ? SLIME_TINT : contents & CONTBIT_WATER ? WATER_TINT : tint_t{};
}

// Only the first one that runs is shown, and is heard when it starts to fade.
tint_t SignalPowerup(edict_t* ent) {
    const gclient_t* client = ent->client;
    const feedback_style_t& style = StyleOf(ent);
    const struct {
        float end_frame;
        const powerup_sign_t& sign;
    } powerups[] = {
        {client->quad_framenum, style.quad},          {client->invincible_framenum, style.invulnerability},
        {client->invis_framenum, style.invisibility}, {client->enviro_framenum, style.suit},
        {client->breather_framenum, style.breather},
    };

    for (const auto& [end_frame, sign] : powerups) {
        if (!IsRunning(end_frame)) {
            continue;
        }
        // The equality picks out a single frame of the countdown; if an earlier entry is still
        // running in that frame, the sound is missed.
        if (sign.fade_sound && FramesLeft(end_frame) == POWERUP_FADE_FRAMES) {
            PlaySound(ent, SNDCHAN_ITEM, sign.fade_sound);
        }
        // An unlit powerup still ends the search, so the entries below it do not show through.
        return IsPowerupLit(end_frame) ? sign.tint : tint_t{};
    }
    return {};
}

}  // namespace

void P_DamageFeedback(edict_t* ent, const axes_t& view) {
    gclient_t* client = ent->client;
    const bool vulnerable = !(ent->flags & ENTFLAG_GODMODE) && !IsRunning(client->invincible_framenum);
    // Written before the early return, so that a frame without hits clears the flashes.
    client->ps.stats[HUDSTAT_FLASHES] =
        (client->damage_blood ? FLASH_HEALTH : 0) | (client->damage_armor && vulnerable ? FLASH_ARMOR : 0);

    // Widened first, since the sum of three ints could overflow.
    const int64_t total = int64_t{client->damage_blood} + client->damage_armor + client->damage_parmor;
    if (total == 0) {
        return;
    }
    // Even a scratch must be noticed.
    const float points = std::max(static_cast<float>(total), 10.0f);

    StartPainAnimation(ent);
    if (level.time > ent->pain_debounce_time && vulnerable && ent->health > 0) {
        CryOut(ent);
    }
    FlashScreen(ent, points);
    if (client->damage_knockback != 0 && ent->health > 0) {
        KickView(ent, view, points);
    }
    // Cleared last, because the flash and the kick still read these counters.
    client->damage_blood = client->damage_armor = client->damage_parmor = client->damage_knockback = 0;
}

void SV_CalcBlend(edict_t* ent) {
    gclient_t* client = ent->client;
    player_state_t& ps = client->ps;
    const contents_t at_eye = gi.pointcontents(ent->s.origin + ps.viewoffset);
    if (at_eye & TRACEMASK_LIQUID) {
        ps.rdflags |= RDFLAG_UNDERWATER;
    } else {
        ps.rdflags &= ~RDFLAG_UNDERWATER;
    }

    // Each later layer lies on top: liquid, powerup, damage, bonus.
    tint_t blend = TintOf(at_eye);
    SV_AddBlend(SignalPowerup(ent), blend);
    SV_AddBlend({client->damage_blend, client->damage_alpha}, blend);
    SV_AddBlend({BONUS_COLOR, client->bonus_alpha}, blend);
    for (int channel = 0; channel < 3; channel++) {
        ps.blend[channel] = blend.color[channel];
    }
    ps.blend[3] = blend.alpha;

    // Fades after use, so a new flash is shown once at full strength. From 0.6, a fade of 0.06
    // lasts about 10 frames, and 0.03 about 20.
    client->damage_alpha = std::max(client->damage_alpha - StyleOf(ent).damage_fade, 0.0f);
    client->bonus_alpha = std::max(client->bonus_alpha - StyleOf(ent).bonus_fade, 0.0f);
}
