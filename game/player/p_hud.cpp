/*
 * Fills ps.stats, the numbers from which a client draws his status bar. G_SetStats picks a
 * hud_style_t by the player's class, and SetOwnStats works out each gauge, a picture with a count,
 * and stores it. Spectators without a target get their own values in the style of ZV_HUD. For
 * those with a target, G_CheckChaseStats first copies the target's values, and G_SetSpectatorStats
 * then replaces the few that belong to the watcher.
 */
#include "player/p_hud.h"

#include <algorithm>
#include <span>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxctfhud.h"
#include "player/g_itemlist.h"
#include "player/p_timers.h"

namespace {

// The bits of HUDSTAT_LAYOUTS.
constexpr int SHOW_LAYOUT = 1;
constexpr int SHOW_INVENTORY = 2;

// Shown while the timer runs or one of the flags is set.
struct powerup_icon_t {
    const char* image;
    // Null for a powerup that is known by its flag alone.
    float gclient_t::*timer;
    entflags_t flags;
};

// The order is a priority: while several run, PowerupGauge shows the topmost. With quad and
// invulnerability together, that is quad.
constexpr powerup_icon_t ZV_POWERUPS[] = {
    {"p_quad", &gclient_t::quad_framenum},
    {"p_invulnerability", &gclient_t::invincible_framenum},
    {"p_envirosuit", &gclient_t::enviro_framenum},
    {"p_rebreather", &gclient_t::breather_framenum},
};
// Two timers may share a picture; which of them is running can't be told from it.
constexpr powerup_icon_t BRIK_POWERUPS[] = {
    {"ulk1/p_mega", &gclient_t::quad_framenum},     {"ulk1/p_god", &gclient_t::invincible_framenum},
    {"ulk1/p_mega", &gclient_t::invis_framenum},    {"ulk2/p_suit", &gclient_t::enviro_framenum},
    {"ulk2/p_suit", &gclient_t::breather_framenum},
};
constexpr powerup_icon_t HASK_POWERUPS[] = {
    {"ulk2/p_invis", nullptr, ENTFLAG_INVISIBLE}, {"ulk2/p_god", &gclient_t::invincible_framenum},
    {"ulk2/p_suit", &gclient_t::enviro_framenum}, {"ulk2/p_suit", &gclient_t::breather_framenum},
    {"ulk2/p_berserk", nullptr, ENTFLAG_BERSERK},
};
// The god picture also appears for the flag, without the timer running.
constexpr powerup_icon_t ZW_POWERUPS[] = {
    {"ulk3/p_quad", &gclient_t::quad_framenum},     {"ulk3/p_god", &gclient_t::invincible_framenum, ENTFLAG_GODMODE},
    {"ulk3/p_invis", nullptr, ENTFLAG_INVISIBLE},   {"ulk3/p_suit", &gclient_t::enviro_framenum},
    {"ulk3/p_suit", &gclient_t::breather_framenum},
};

struct hud_style_t {
    // The earlier generations have no inventory to select from, no power armour and no timer. Their one free picture
    // shows a powerup or the weapon.
    bool old_fashioned;
    std::span<const powerup_icon_t> powerups;  // the first that is active
    const char* ammo_images[4];                // from ITEM_SHELLS on
    bool hides_other_ammo;
    int invulnerable_armor;  // 0 for the true count
};

constexpr hud_style_t ZV_HUD = {.powerups = ZV_POWERUPS};

// Looked up through ClassRow, so the rows must stay in the order of the classes.
constexpr hud_style_t HUD_STYLES[CLASS_ROWS] = {
    ZV_HUD,
    {
        .old_fashioned = true,
        .powerups = BRIK_POWERUPS,
        .ammo_images = {"ulk1/a_bullets", "ulk1/a_bullets", "ulk1/a_petrol", "ulk1/a_rockets"},
    },
    {
        .old_fashioned = true,
        .powerups = HASK_POWERUPS,
        .ammo_images = {"ulk2/a_shells", "ulk2/a_bullets", "ulk2/a_cells", "ulk2/a_rockets"},
        .hides_other_ammo = true,
    },
    {
        .old_fashioned = true,
        .powerups = ZW_POWERUPS,
        .ammo_images = {"ulk3/a_shells", "ulk3/a_nails", "ulk3/a_cells", "ulk3/a_rockets"},
        .invulnerable_armor = 666,
    },
    ZV_HUD,
};

struct gauge_t {
    const char* image;
    int count;
};

// Stats are 16 bits wide, so a value has to lie between -32768 and 32767 to arrive unchanged.
void SetStat(gclient_t* client, hudstat_t stat, int value) {
    client->ps.stats[stat] = static_cast<int16_t>(value);
}

// A null image gives 0, which stands for no picture.
void SetImage(gclient_t* client, hudstat_t stat, const char* image) {
    SetStat(client, stat, image ? gi.imageindex(image) : 0);
}

// An empty gauge clears both the picture and the count.
void SetGauge(gclient_t* client, hudstat_t image_stat, hudstat_t count_stat, const gauge_t& gauge) {
    SetImage(client, image_stat, gauge.image);
    SetStat(client, count_stat, gauge.count);
}

const char* IconOf(const gitem_t* item) {
    return item ? item->icon : nullptr;
}

gauge_t AmmoGauge(const gclient_t* client, const hud_style_t& style) {
    const int ammo = client->ammo_index;
    if (ammo == ITEM_NONE) {
        return {};
    }
    const int count = client->pers.inventory[ammo];
    if (!style.old_fashioned) {
        return {itemlist[ammo].icon, count};
    }
    // The four pictures are found by distance from ITEM_SHELLS, so the item numbers up to
    // ITEM_ROCKETS must stay consecutive and in the order of ammo_images.
    if (ammo >= ITEM_SHELLS && ammo <= ITEM_ROCKETS) {
        return {style.ammo_images[ammo - ITEM_SHELLS], count};
    }
    // Other ammunition has no picture in the old styles; its bare count is shown unless the style
    // hides that too.
    return {nullptr, style.hides_other_ammo ? 0 : count};
}

// SetOwnStats calls this before ArmorGauge, so that the gauge is built from the flags as they
// stand after the switch-off.
void SwitchOffSpentPowerArmor(edict_t* ent) {
    if (PowerArmorType(ent) != POWERARMORKIND_NONE && Inventory(ent, ITEM_CELLS) == 0) {
        ent->flags &= ~ENTFLAG_POWER_ARMOR_ON;
        PlaySound(ent, SNDCHAN_ITEM, "misc/power2.wav");
    }
}

// Armour and power armour take turns.
gauge_t ArmorGauge(const edict_t* ent, const hud_style_t& style) {
    const item_id_t armor = ArmorIndex(ent);
    const bool powered = !style.old_fashioned && PowerArmorType(ent) != POWERARMORKIND_NONE;
    // With both kinds, the slow blink decides: power armour in its on phase, plain armour in the
    // other. Power armour alone is shown without a break.
    if (powered && (armor == ITEM_NONE || IsSlowBlinkOn())) {
        return {"i_powershield", Inventory(ent, ITEM_CELLS)};
    }
    if (armor == ITEM_NONE) {
        return {};
    }
    // Changes the number shown, not the armour held. Without armour the gauge is already empty by
    // now, so nothing boasts.
    const bool boasts = style.invulnerable_armor != 0 && IsRunning(ent->client->invincible_framenum);
    return {itemlist[armor].icon, boasts ? style.invulnerable_armor : Inventory(ent, armor)};
}

// The count is in seconds.
gauge_t PowerupGauge(const edict_t* ent, const hud_style_t& style) {
    for (const powerup_icon_t& powerup : style.powerups) {
        // A missing timer counts as frame 0, which leaves the decision to the flag.
        const float end_frame = powerup.timer ? ent->client->*powerup.timer : 0;
        if (IsRunning(end_frame) || (ent->flags & powerup.flags)) {
            // Ten frames make a second, so 300 frames left are shown as 30. Rows with flags occur
            // only in old-fashioned styles, whose caller drops the count.
            return {powerup.image, FramesLeft(end_frame) / 10};
        }
    }
    return {};
}

void SetPowerupAndSelection(const edict_t* ent, const hud_style_t& style) {
    gclient_t* client = ent->client;
    const gauge_t powerup = PowerupGauge(ent, style);
    if (style.old_fashioned) {
        // One place serves for both, and a running powerup hides the weapon. A dead player gets
        // neither.
        const char* image = powerup.image ? powerup.image : IconOf(client->pers.weapon);
        SetGauge(client, HUDSTAT_TIMER_ICON, HUDSTAT_TIMER, {});
        SetImage(client, HUDSTAT_SELECTED_ICON, ent->deadflag ? nullptr : image);
        return;
    }
    const int selected = client->pers.selected_item;
    SetGauge(client, HUDSTAT_TIMER_ICON, HUDSTAT_TIMER, powerup);
    SetGauge(client, HUDSTAT_SELECTED_ICON, HUDSTAT_SELECTED_ITEM, {IconOf(GetItemByIndex(selected)), selected});
}

int ShownLayouts(const gclient_t* client, bool deathmatch_rules) {
    const bool alive = client->pers.health > 0;
    // In deathmatch, death or the intermission forces the layout up; elsewhere the help screen
    // does.
    const bool forced = deathmatch_rules ? !alive || level.intermissiontime != 0 : client->showhelp != 0;
    // The bits combine: a living player with scores and inventory open gets 3. Death takes the
    // inventory bit away.
    return (forced || client->showscores ? SHOW_LAYOUT : 0) | (client->showinventory && alive ? SHOW_INVENTORY : 0);
}

// Without news, the place shows the weapon to a player who cannot see it in his hands.
const char* HelpImage(const gclient_t* client, const hud_style_t& style) {
    // In the off phase of the blink this falls through, so the news alternates with the weapon's
    // picture or with an empty place.
    if (client->pers.helpchanged && IsSlowBlinkOn()) {
        return "i_help";
    }
    const bool out_of_sight =
        client->pers.hand == HAND_CENTER || client->ps.fov > 91 || (style.old_fashioned && client->chasetoggle);
    return out_of_sight ? IconOf(client->pers.weapon) : nullptr;
}

void SetOwnStats(edict_t* ent, const hud_style_t& style) {
    gclient_t* client = ent->client;
    if (!style.old_fashioned) {
        SwitchOffSpentPowerArmor(ent);
        SetStat(client, HUDSTAT_SPECTATOR, 0);
    }
    SetStat(client, HUDSTAT_HEALTH_ICON, level.pic_health);
    SetStat(client, HUDSTAT_HEALTH, ent->health);
    SetGauge(client, HUDSTAT_AMMO_ICON, HUDSTAT_AMMO, AmmoGauge(client, style));
    SetGauge(client, HUDSTAT_ARMOR_ICON, HUDSTAT_ARMOR, ArmorGauge(ent, style));
    // The pickup message stays until its time has passed; then picture and text go together.
    if (level.time > client->pickup_msg_time) {
        SetGauge(client, HUDSTAT_PICKUP_ICON, HUDSTAT_PICKUP_STRING, {});
    }
    SetPowerupAndSelection(ent, style);
    SetStat(client, HUDSTAT_LAYOUTS, ShownLayouts(client, IsDeathmatch()));
    SetStat(client, HUDSTAT_FRAGS, client->resp.score);
    SetImage(client, HUDSTAT_HELP_ICON, HelpImage(client, style));
}

}  // namespace

void G_SetStats(edict_t* ent) {
    SetOwnStats(ent, ClassRow(HUD_STYLES, ClassOf(ent)));
    // Runs after the player's own values, so that those of capture the flag have the last word.
    if (IsCtf()) {
        SetCTFStats(ent);
    }
}

void G_SetSpectatorStats(edict_t* ent) {
    gclient_t* client = ent->client;
    const edict_t* target = client->chase_target;
    // With a target, the stats already hold his copied values, which must not be overwritten with
    // the spectator's own.
    if (!target) {
        SetOwnStats(ent, ZV_HUD);
    }
    // Has to follow SetOwnStats, which writes this value and the layouts as well.
    SetStat(client, HUDSTAT_SPECTATOR, 1);
    SetStat(client, HUDSTAT_LAYOUTS, ShownLayouts(client, true));
    // The entry of the target's name and skin among the config strings, or 0 when there is no
    // target or he has left.
    SetStat(client, HUDSTAT_CHASE, target && target->inuse ? CONFIGSTR_PLAYER_SKINS + PlayerNumberOf(target) : 0);
}

void G_CheckChaseStats(const edict_t* ent) {
    for (edict_t* other : ClientsInUse()) {
        if (other->client->chase_target == ent) {
            // Copies the whole array, the target's layouts included, so the watcher's own values
            // must be put back afterwards. The target's stats should be up to date before this is
            // called.
            std::copy_n(ent->client->ps.stats, MAX_STATS, other->client->ps.stats);
            G_SetSpectatorStats(other);
        }
    }
}
