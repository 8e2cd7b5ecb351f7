/*
 * Translates the class names of map items into item codes and weighs a code for a given bot.
 * BotItem_ClassnameToIndex looks names up in ITEM_CODES, and BotItem_ItemNeed takes the codes that
 * it returns. The switch there handles the codes whose worth depends on what the bot carries, its
 * health or its team; other codes get a fixed weight from the ranges in STEADY_NEEDS, or 0.
 * Neither function changes the bot.
 */
#include "bots/bot_needs.h"

#include <algorithm>

#include "core/name_index.h"
#include "generations/g_dyxctf.h"
#include "generations/g_dyxtech.h"
#include "player/g_itemlist.h"

namespace {

// One class name and the code it stands for. Several names may share a code, as the small health
// items of the different sets do, so a code doesn't lead back to a single name.
struct item_code_t {
    const char* classname;
    int code;
};

// A class name left out of this table is unknown to the bots: the lookup gives BOTITEM_NONE for
// it.
constexpr item_code_t ITEM_CODES[] = {
    {"item_armor_body", ITEM_ARMOR_BODY},
    {"item_armor_combat", ITEM_ARMOR_COMBAT},
    {"item_armor_jacket", ITEM_ARMOR_JACKET},
    {"item_armor_shard", ITEM_ARMOR_SHARD},
    {"item_power_screen", ITEM_POWER_SCREEN},
    {"item_power_shield", ITEM_POWER_SHIELD},
    {"item_ulk3_armorR", ITEM_ULK3_ARMOR_R},
    {"item_ulk3_armorY", ITEM_ULK3_ARMOR_Y},
    {"item_ulk3_armorG", ITEM_ULK3_ARMOR_G},
    {"item_ulk2_armorB", ITEM_ULK2_ARMOR_B},
    {"item_ulk2_armorG", ITEM_ULK2_ARMOR_G},
    {"item_ulk2_armorS", ITEM_ULK2_ARMOR_S},
    {"item_ulk1_armorB", ITEM_ULK1_ARMOR_B},
    {"item_ulk1_armorG", ITEM_ULK1_ARMOR_G},
    {"item_ulk1_cross", ITEM_ULK1_CROSS},
    {"item_ulk1_chalice", ITEM_ULK1_CHALICE},
    {"item_ulk1_chest", ITEM_ULK1_CHEST},
    {"item_ulk1_crown", ITEM_ULK1_CROWN},

    {"weapon_grapple", ITEM_GRAPPLE},
    {"weapon_blaster", ITEM_BLASTER},
    {"weapon_shotgun", ITEM_SHOTGUN},
    {"weapon_supershotgun", ITEM_SUPERSHOTGUN},
    {"weapon_machinegun", ITEM_MACHINEGUN},
    {"weapon_chaingun", ITEM_CHAINGUN},
    {"ammo_grenades", ITEM_GRENADES},
    {"weapon_grenadelauncher", ITEM_GRENADELAUNCHER},
    {"weapon_rocketlauncher", ITEM_ROCKETLAUNCHER},
    {"weapon_hyperblaster", ITEM_HYPERBLASTER},
    {"weapon_railgun", ITEM_ROCKETLAUNCHER},
    {"weapon_ulk3_dbshotg", ITEM_ULK3_DBSHOTG},
    {"weapon_ulk3_nailg", ITEM_ULK3_NAILG},
    {"weapon_ulk3_hnailg", ITEM_ULK3_HNAILG},
    {"weapon_ulk3_grenl", ITEM_ULK3_GRENL},
    {"weapon_ulk3_rocketl", ITEM_ULK3_ROCKETL},
    {"weapon_ulk3_discharger", ITEM_ULK3_DISCHARGER},
    {"weapon_ulk2_saw", ITEM_ULK2_SAW},
    {"weapon_ulk2_shotg", ITEM_ULK2_SHOTG},
    {"weapon_ulk2_chaing", ITEM_ULK2_CHAING},
    {"weapon_ulk2_rocketl", ITEM_ULK2_ROCKETL},
    {"weapon_ulk2_plasmag", ITEM_ULK2_PLASMAG},
    {"weapon_ulk2_gdbg", ITEM_ULK2_GDBG},
    {"weapon_ulk1_machineg", ITEM_ULK1_MACHINEG},
    {"weapon_ulk1_gatlingg", ITEM_ULK1_GATLINGG},
    {"weapon_ulk1_bazooka", ITEM_ULK1_BAZOOKA},
    {"weapon_ulk1_flamet", ITEM_ULK1_FLAMET},

    {"ammo_shells", ITEM_SHELLS},
    {"ammo_bullets", ITEM_BULLETS},
    {"ammo_cells", ITEM_CELLS},
    {"ammo_rockets", ITEM_ROCKETS},
    {"ammo_slugs", ITEM_SLUGS},

    {"item_quad", ITEM_QUAD},
    {"item_invulnerability", ITEM_INVULNERABILITY},
    {"item_silencer", ITEM_SILENCER},
    {"item_breather", ITEM_BREATHER},
    {"item_enviro", ITEM_ENVIRO},
    {"item_ancient_head", ITEM_ANCIENT_HEAD},
    {"item_adrenaline", ITEM_ADRENALINE},
    {"item_bandolier", ITEM_BANDOLIER},
    {"item_pack", ITEM_PACK},
    {"item_ulk3_quad", ITEM_ULK3_QUAD},
    {"item_ulk3_invis", ITEM_ULK3_INVIS},
    {"item_ulk3_god", ITEM_ULK3_GOD},
    {"item_ulk3_envsuit", ITEM_ULK3_ENVSUIT},
    {"item_ulk3_backpack", ITEM_ULK3_BACKPACK},
    {"item_ulk2_quad", ITEM_ULK2_BERSERK},
    {"item_ulk2_invis", ITEM_ULK2_INVIS},
    {"item_ulk2_god", ITEM_ULK2_GOD},
    {"item_ulk2_envsuit", ITEM_ULK2_ENVSUIT},
    {"item_ulk1_god", ITEM_ULK1_GOD},

    {"item_flag_team1", ITEM_FLAG_TEAM1},
    {"item_flag_team2", ITEM_FLAG_TEAM2},
    {"item_tech1", ITEM_TECH_RESISTANCE},
    {"item_tech2", ITEM_TECH_STRENGTH},
    {"item_tech3", ITEM_TECH_HASTE},
    {"item_tech4", ITEM_TECH_REGENERATION},

    {"item_health", ITEM_HEALTH_SPARE},
    {"item_health_small", BOTITEM_HEALTH_SMALL},
    {"item_ulk3_healthS", BOTITEM_HEALTH_SMALL},
    {"item_ulk2_healthS", BOTITEM_HEALTH_SMALL},
    {"item_ulk1_healthS", BOTITEM_HEALTH_SMALL},
    {"item_ulk2_healthM", BOTITEM_HEALTH_MEDIUM},
    {"item_ulk1_healthM", BOTITEM_HEALTH_MEDIUM},
    {"item_health_large", BOTITEM_HEALTH_LARGE},
    {"item_ulk3_healthL", BOTITEM_HEALTH_LARGE},
    {"item_ulk2_healthL", BOTITEM_HEALTH_LARGE},
    {"item_ulk1_healthL", BOTITEM_HEALTH_LARGE},
    {"item_health_mega", BOTITEM_HEALTH_MEGA},
    {"item_ulk3_megahealth", BOTITEM_HEALTH_MEGA},
    {"item_ulk2_megahealth", BOTITEM_HEALTH_MEGA},
    {"item_ulk1_megahealth", BOTITEM_HEALTH_MEGA},
};

// The items that are wanted whatever the bot has.
struct steady_need_t {
    // Both ends belong to the range; a single item has the same id twice.
    item_id_t first, last;
    float weight;
};

// On the same scale as the figures in BotItem_ItemNeed: a weapon at 0.7 counts as much as a health
// item does for a bot that is down to 30.
constexpr float WEAPON_NEED = 0.7f;
constexpr float POWERUP_NEED = 0.6f;
constexpr float OLD_AMMO_NEED = 0.4f;

// The ranges follow the order of item_id_t. An id inserted between a first and a last takes on
// that weight without a row of its own, and moving an id can take it out of its range.
constexpr steady_need_t STEADY_NEEDS[] = {
    {ITEM_POWER_SCREEN, ITEM_POWER_SHIELD, 0.5f},

    {ITEM_SHOTGUN, ITEM_CHAINGUN, WEAPON_NEED},
    {ITEM_GRENADELAUNCHER, ITEM_HYPERBLASTER, WEAPON_NEED},
    {ITEM_BFG, ITEM_BFG, WEAPON_NEED},
    {ITEM_ULK3_DBSHOTG, ITEM_ULK3_DISCHARGER, WEAPON_NEED},
    {ITEM_ULK2_SAW, ITEM_ULK2_SAW, WEAPON_NEED},
    {ITEM_ULK2_SHOTG, ITEM_ULK2_GDBG, WEAPON_NEED},
    {ITEM_ULK1_MACHINEG, ITEM_ULK1_FLAMET, WEAPON_NEED},
    {ITEM_ULK1_DGATLINGG, ITEM_ULK1_DGATLINGG, WEAPON_NEED},

    {ITEM_ULK3_SHELLS_L, ITEM_ULK2_ROCKETS_S, OLD_AMMO_NEED},
    {ITEM_ULK1_BULLETS_L, ITEM_ULK1_PETROL_L, OLD_AMMO_NEED},
    {ITEM_ULK1_PETROL_S, ITEM_ULK1_BULLETS_M, OLD_AMMO_NEED},

    {ITEM_ULK3_QUAD, ITEM_ULK2_ENVSUIT, POWERUP_NEED},
    {ITEM_QUAD, ITEM_ENVIRO, POWERUP_NEED},
    {ITEM_ADRENALINE, ITEM_PACK, POWERUP_NEED},
    {ITEM_ULK1_GOD, ITEM_ULK1_GOD, POWERUP_NEED},
};

float SteadyNeed(int code) {
    // The first range that holds the code decides. A code in none of them, such as the one for an
    // unknown item, is worth 0.
    for (const steady_need_t& need : STEADY_NEEDS) {
        if (code >= need.first && code <= need.last) {
            return need.weight;
        }
    }
    return 0;
}

// Any armour other than the two lighter ones is judged as body armour.
bool BotItem_CanUseArmor(const gitem_t& item, const edict_t* self) {
    const item_id_t worn_id = ArmorIndex(self);
    const bool is_light = worn_id == ITEM_ARMOR_JACKET || worn_id == ITEM_ARMOR_COMBAT;
    const gitem_armor_t& worn = *itemlist[is_light ? worn_id : ITEM_ARMOR_BODY].info;
    // Better protection is wanted even when the worn armour is full, equal or worse only while
    // there is room to top it up. Wearing 0.6 at 100 of 100, a bot wants an item of 0.8 but not
    // one of 0.3; at 99 it wants both.
    return item.info->normal_protection > worn.normal_protection || Inventory(self, worn_id) < worn.max_count;
}

bool WantsFlagOf(const edict_t* self, team_t team) {
    // Says no to the bot's own flag, since the bot must be on the opposite team, and no to a flag
    // that it already carries.
    return self->client->resp.team == CTFOtherTeam(team) && !CTFCarriesFlag(self, team);
}

}  // namespace

int BotItem_ClassnameToIndex(std::string_view classname) {
    // Built once, on the first call, and shared by later ones.
    static const name_index_t index(ITEM_CODES, &item_code_t::classname);
    const item_code_t* row = index.FindExact(classname);
    return row ? row->code : BOTITEM_NONE;
}

float BotItem_ItemNeed(const edict_t* self, int code) {
    const client_persistant_t& pers = self->client->pers;
    // Reads the inventory only when a case calls it, because the health codes have no row of their
    // own there. The limit is exclusive: with a maximum of 100, 99 shells give 0.3 and 100 give 0.
    const auto while_below = [&](int most, float weight) { return pers.inventory[code] < most ? weight : 0; };

    switch (code) {
    case ITEM_ARMOR_BODY:
    case ITEM_ARMOR_COMBAT:
    case ITEM_ARMOR_JACKET:
        return BotItem_CanUseArmor(itemlist[code], self) ? 0.6f : 0;
    case ITEM_GRENADES:
        return while_below(pers.max_grenades, 0.3f);
    case ITEM_SHELLS:
        return while_below(pers.max_shells, 0.3f);
    case ITEM_BULLETS:
        return while_below(pers.max_bullets, 0.3f);
    case ITEM_CELLS:
        return while_below(pers.max_cells, 0.3f);
    case ITEM_ROCKETS:
        return while_below(pers.max_rockets, 1.5f);
    case ITEM_SLUGS:
        return while_below(pers.max_slugs, 0.4f);
    case ITEM_FLAG_TEAM1:
    case ITEM_FLAG_TEAM2:
        return WantsFlagOf(self, code == ITEM_FLAG_TEAM1 ? CTF_TEAM1 : CTF_TEAM2) ? FLAG_NEED : 0;
    case ITEM_TECH_RESISTANCE:
    case ITEM_TECH_STRENGTH:
    case ITEM_TECH_HASTE:
    case ITEM_TECH_REGENERATION:
        // Holding one tech rules out all four, the same one included.
        return CTFWhat_Tech(self) ? 0 : 0.4f;
    case BOTITEM_HEALTH_SMALL:
    case BOTITEM_HEALTH_MEDIUM:
    case BOTITEM_HEALTH_LARGE:
    case BOTITEM_HEALTH_MEGA:
        // The missing share of 100 health: 25 gives 0.75 and 100 gives 0. Above 100 the difference
        // turns negative and is cut off at 0. The size of the health item plays no part.
        return std::max(1 - static_cast<float>(self->health) / 100, 0.0f);
    default:
        return SteadyNeed(code);
    }
}
