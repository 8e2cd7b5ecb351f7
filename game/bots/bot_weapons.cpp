/*
 * Picks a bot's weapon from ordered lists of rules, one list for each playable class. The choice
 * walks the lists from the bot's own class onward and takes the first weapon that it can wield and
 * whose rule fits the enemy's distance, the ammo and the line of fire. The change itself is just a
 * request left in the client's newweapon. When no rule fits, the bot keeps what it has.
 */
#include "bots/bot_weapons.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/g_cvars.h"
#include "core/g_trace.h"
#include "generations/g_dyxclass.h"

namespace {

// Infinite, so that a rule without a range passes the strict comparisons at every finite distance.
constexpr float FAR = std::numeric_limits<float>::infinity();

// A field left at its default demands nothing. Both range limits and more_than are exclusive:
// more_than = 49 asks for at least 50.
struct weapon_rule_t {
    item_id_t weapon;
    float beyond = -FAR, within = FAR;  // the enemy's distance
    item_id_t ammo = ITEM_NONE;
    int more_than = 0;
    bool clear_shot = false;
    bool lobbed = false;  // no good against an enemy higher up
};

// Order is priority. Against an enemy at 250 the first two rules fail on distance, and the third
// is taken if the bot has it and 100 bullets. The rules without conditions stand at the end as a
// fallback.
constexpr weapon_rule_t BRIK_RULES[] = {
    {.weapon = ITEM_ULK1_FLAMET, .within = 200, .clear_shot = true},
    {.weapon = ITEM_ULK1_BAZOOKA, .beyond = 300, .clear_shot = true},
    {.weapon = ITEM_ULK1_DGATLINGG, .ammo = ITEM_BULLETS, .more_than = 99},
    {.weapon = ITEM_ULK1_GATLINGG, .ammo = ITEM_BULLETS, .more_than = 49},
    {.weapon = ITEM_ULK1_MACHINEG},
    {.weapon = ITEM_ULK1_PISTOL},
    {.weapon = ITEM_ULK1_KNIFE},
};

// The ITEM_ULK2_DSHOTG rule comes before the ITEM_ULK2_SAW one, so where both can be wielded the
// latter gets its turn at a distance of 30 or less.
constexpr weapon_rule_t HASK_RULES[] = {
    {.weapon = ITEM_ULK2_GDBG, .beyond = 300, .ammo = ITEM_CELLS, .more_than = 50, .clear_shot = true},
    {.weapon = ITEM_ULK2_ROCKETL, .beyond = 300, .clear_shot = true},
    {.weapon = ITEM_ULK2_DSHOTG, .beyond = 30, .within = 200},
    {.weapon = ITEM_ULK2_SAW, .within = 64},
    {.weapon = ITEM_ULK2_PLASMAG},
    {.weapon = ITEM_ULK2_CHAING, .ammo = ITEM_BULLETS, .more_than = 49},
    {.weapon = ITEM_ULK2_SHOTG},
    {.weapon = ITEM_ULK2_PISTOL},
    {.weapon = ITEM_ULK2_FISTS},
};

// At exactly 300 neither of the first two fits, and the choice moves on down the list.
constexpr weapon_rule_t ZW_RULES[] = {
    {.weapon = ITEM_ULK3_DISCHARGER, .within = 300, .clear_shot = true},
    {.weapon = ITEM_ULK3_ROCKETL, .beyond = 300, .clear_shot = true},
    {.weapon = ITEM_ULK3_HNAILG, .ammo = ITEM_BULLETS, .more_than = 49},
    {.weapon = ITEM_ULK3_DBSHOTG},
    {.weapon = ITEM_ULK3_NAILG},
    {.weapon = ITEM_ULK3_SHOTG},
    {.weapon = ITEM_ULK3_AXE},
};

// The first rule has no conditions, so those below it count only for a bot that cannot wield that
// weapon.
constexpr weapon_rule_t ZV_RULES[] = {
    {.weapon = ITEM_RAILGUN},
    {.weapon = ITEM_BFG, .beyond = 300, .ammo = ITEM_CELLS, .more_than = 50, .clear_shot = true},
    {.weapon = ITEM_ROCKETLAUNCHER, .beyond = 300, .clear_shot = true},
    {.weapon = ITEM_GRENADELAUNCHER, .beyond = 100, .within = 500, .lobbed = true},
    {.weapon = ITEM_HYPERBLASTER},
    {.weapon = ITEM_CHAINGUN, .ammo = ITEM_BULLETS, .more_than = 49},
    {.weapon = ITEM_MACHINEGUN},
    {.weapon = ITEM_SUPERSHOTGUN},
    {.weapon = ITEM_SHOTGUN},
    {.weapon = ITEM_BLASTER},
};

// A class that finds nothing in its own list goes on with those of the later classes.
constexpr std::span<const weapon_rule_t> CLASS_RULES[] = {BRIK_RULES, HASK_RULES, ZW_RULES, ZV_RULES};

bool IsInHand(const edict_t* self, item_id_t weapon) {
    return IsItem(self->client->pers.weapon, weapon);
}

bool CanWield(const edict_t* self, item_id_t weapon) {
    // What is already in hand passes without a look at the inventory or the ammo.
    if (IsInHand(self, weapon)) {
        return true;
    }
    if (Inventory(self, weapon) == 0) {
        return false;
    }
    const gitem_t* ammo = AmmoOf(&itemlist[weapon]);
    // A weapon that uses no ammo needs only to be owned. Otherwise there must be enough for one
    // shot, and at least 1 even where the item's quantity is 0, unless g_select_empty is on.
    return !ammo || IsOn(g_select_empty) || Inventory(self, ammo) >= std::max(itemlist[weapon].quantity, 1);
}

// Sweeps a box 16 wide instead of a line, so a gap too narrow for a missile does not count as
// clear. The enemy must not be null.
bool BotAI_CheckShot(const edict_t* self) {
    constexpr vec3_t HALF_MISSILE = {8, 8, 8};
    const vec3_t target = self->enemy->s.origin;
    return TraceBox(self->s.origin, -HALF_MISSILE, HALF_MISSILE, target, self, TRACEMASK_OPAQUE).fraction == 1;
}

bool Suits(const weapon_rule_t& rule, const edict_t* self) {
    constexpr float HIGHEST_LOB = 20;
    const vec3_t to_enemy = self->enemy->s.origin - self->s.origin;
    const float distance = VectorLength(to_enemy);
    // The trace comes last, so it is run only for a rule that has passed all the cheaper tests.
    return distance > rule.beyond && distance < rule.within &&
           (rule.ammo == ITEM_NONE || Inventory(self, rule.ammo) > rule.more_than) &&
           (!rule.lobbed || to_enemy.z <= HIGHEST_LOB) && (!rule.clear_shot || BotAI_CheckShot(self));
}

}  // namespace

bool BotItem_ChangeWeapon(edict_t* self, item_id_t weapon) {
    if (!CanWield(self, weapon)) {
        return false;
    }
    if (!IsInHand(self, weapon)) {
        self->client->newweapon = &itemlist[weapon];
    }
    return true;
}

void BotAI_ChooseWeapon(edict_t* self) {
    // Suits and BotAI_CheckShot read the enemy without asking.
    if (!self->enemy) {
        return;
    }
    const player_class_t first = IsPlayableClass(ClassOf(self)) ? ClassOf(self) : CLASS_ZV;
    // The class serves as an index, so the classes from CLASS_BRIK to CLASS_ZV must be numbered in
    // the order of CLASS_RULES. CLASS_ZV, also used for a bot without a playable class, leaves
    // just the last list.
    for (const auto rules : std::span(CLASS_RULES).subspan(first - CLASS_BRIK)) {
        for (const weapon_rule_t& rule : rules) {
            if (CanWield(self, rule.weapon) && Suits(rule, self)) {
                BotItem_ChangeWeapon(self, rule.weapon);
                return;
            }
        }
    }
}
