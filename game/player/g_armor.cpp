/*
 * Decides what a player gets from armour, shards and power armour, and switches power armour on
 * and off. A pickup runs from Pickup_Armor to TakeArmor, which hands it to AddShard, to MergeArmor
 * or to a plain exchange through Wear. A false result travels back up and leaves the item where it
 * lies; success also arranges the respawn. Armour points are the inventory count of the armour
 * item itself, so these functions change that count in place. Maxima and fallbacks come from the
 * wardrobe row of the player's class.
 */
#include "player/g_armor.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxcvar.h"
#include "player/g_items.h"
#include "player/g_itemspawn.h"

namespace {

// The maximum is held as the address of the cvar pointer: that address is a compile-time constant,
// while the pointer itself is known only at run time.
struct wardrobe_t {
    item_id_t lightest, strongest;
    cvar_t** max_armor;
};

constexpr wardrobe_t WARDROBES[] = {
    {ITEM_ULK1_ARMOR_G, ITEM_ULK1_ARMOR_B, &ulk1_max_armor},
    {ITEM_ULK2_ARMOR_G, ITEM_ULK2_ARMOR_B, &ulk2_max_armor},
    {ITEM_ULK3_ARMOR_G, ITEM_ULK3_ARMOR_R, &ulk3_max_armor},
    {ITEM_ARMOR_JACKET, ITEM_ARMOR_BODY, &ulk4_max_armor},
};

// Reads through both pointers on each call, so a changed cvar counts from the next pickup on.
float MaxArmor(const edict_t* player) {
    return (*RowForClass(WARDROBES, player).max_armor)->value;
}

// An armour of another generation counts as the strongest of one's own.
const gitem_armor_t& RecordOf(const edict_t* player, item_id_t worn) {
    const bool is_own = ClassOfItem(&itemlist[worn]) == RulesClassOf(player);
    return *itemlist[is_own ? worn : StrongestArmor(player)].info;
}

// What a treasure is worth to generation 1; null for any other shard.
const cvar_t* TreasureBonus(const edict_t* shard) {
    if (HasClassname(shard, "item_ulk1_chalice")) {
        return ulk1_chalice_armor_bonus_value;
    }
    if (HasClassname(shard, "item_ulk1_chest")) {
        return ulk1_chest_armor_bonus_value;
    }
    return HasClassname(shard, "item_ulk1_crown") ? ulk1_crown_armor_bonus_value : nullptr;
}

// What one shard does to one player. The infinite defaults switch a limit off, so a rule that
// names only a bonus neither refuses nor cuts.
struct shard_rule_t {
    float bonus;
    // Inclusive: a count equal to this is refused already.
    float refused_from = INFINITY;
    // Caps the sum. Without it, the last shard taken below refused_from may carry the count past
    // that limit.
    float cut_to = INFINITY;
};

// The cases are tried in order and the first that fits wins, so a treasure keeps its own value
// even with old_guys_same_armor_bonus on.
shard_rule_t ShardRule(const edict_t* player, const edict_t* shard, item_id_t worn) {
    constexpr int CLASSIC_MAX_ARMOR = 200;
    const player_class_t player_class = RulesClassOf(player);
    if (player_class == CLASS_ZV) {
        return {armor_bonus_value->value};
    }
    // Only CLASS_BRIK looks for a treasure. The others get null here and fall through to the rules
    // below.
    if (const cvar_t* treasure = player_class == CLASS_BRIK ? TreasureBonus(shard) : nullptr) {
        return {.bonus = treasure->value, .refused_from = MaxArmor(player), .cut_to = MaxArmor(player)};
    }
    // Refuses at the maximum but does not cut: with a maximum of 100 and a bonus of 2, a count of
    // 99 becomes 101.
    if (IsOn(old_guys_same_armor_bonus)) {
        return {.bonus = armor_bonus_value->value, .refused_from = MaxArmor(player)};
    }
    // CLASS_ZW is bounded by the max_count of the armour worn, the rest by the fixed 200.
    const int max = player_class == CLASS_ZW ? RecordOf(player, worn).max_count : CLASSIC_MAX_ARMOR;
    return {.bonus = 1, .refused_from = float(max)};
}

bool AddShard(edict_t* player, const edict_t* shard, item_id_t worn) {
    const shard_rule_t rule = ShardRule(player, shard, worn);
    // With no armour on, the shard itself becomes the lightest armour of the class, and neither
    // limit of the rule is looked at.
    if (worn == ITEM_NONE) {
        Inventory(player, RowForClass(WARDROBES, player).lightest) = Truncate(rule.bonus);
        return true;
    }
    int& count = Inventory(player, worn);
    if (float(count) >= rule.refused_from) {
        return false;
    }
    // With a count of 195, a bonus of 15 and a cut at 200, the sum of 210 is stored as 200.
    count = Truncate(std::min(float(count) + rule.bonus, rule.cut_to));
    return true;
}

// Without stacking, the host's lighter armours hold only a part of the maximum.
float MergeLimit(const edict_t* player, const gitem_armor_t& armor) {
    if (IsOn(old_guys_allow_armor_stacking)) {
        return MaxArmor(player);
    }
    // A maximum of 200 gives 50 for a jacket, 100 for combat armour and the full 200 for the rest.
    return MaxArmor(player) * (armor.armor == ARMORKIND_JACKET ? 0.25f : armor.armor == ARMORKIND_COMBAT ? 0.5f : 1);
}

// The better armour's points, and what the other's are worth in its kind.
int MergedCount(const edict_t* player, const gitem_armor_t& better, int better_count, const gitem_armor_t& worse,
                int worse_count) {
    // 50 points at a protection of 0.3 are worth 25 at 0.6. The fraction is dropped before the sum
    // is made.
    const int salvage = Truncate(worse.normal_protection / better.normal_protection * float(worse_count));
    return Truncate(std::min<double>(double(better_count) + salvage, MergeLimit(player, better)));
}

// Clears first and sets afterwards. When both are the same item, the other order would wipe out
// the points just given.
void Wear(edict_t* player, item_id_t worn, const gitem_t* armor, int count) {
    Inventory(player, worn) = 0;
    Inventory(player, armor) = count;
}

// Keeps whichever armour protects better and turns the other into points for it. Equal protection
// keeps the one worn.
bool MergeArmor(edict_t* player, item_id_t worn, const gitem_t* found) {
    const gitem_armor_t& old_info = RecordOf(player, worn);
    const gitem_armor_t& new_info = *found->info;
    int& count = Inventory(player, worn);
    if (new_info.normal_protection > old_info.normal_protection) {
        // MergedCount takes its copy of `count` before Wear zeroes the slot that `count` refers
        // to.
        Wear(player, worn, found, MergedCount(player, new_info, new_info.base_count, old_info, count));
        return true;
    }
    const int merged = MergedCount(player, old_info, count, new_info, new_info.base_count);
    // Leaves the item alone when it adds nothing, and also keeps a count that is already above the
    // merge limit from being lowered.
    if (merged <= count) {
        return false;
    }
    count = merged;
    return true;
}

// Generation 3 weighs points by their protection; the others just count them.
bool IsWorthChanging(const edict_t* player, item_id_t worn, const gitem_armor_t& found) {
    const int count = Inventory(player, worn);
    if (RulesClassOf(player) != CLASS_ZW) {
        return count < found.base_count;
    }
    // 100 points at 0.8 weigh 80 and 200 points at 0.3 weigh 60, so the smaller count stays. A tie
    // also keeps the old armour.
    return float(count) * RecordOf(player, worn).normal_protection < float(found.base_count) * found.normal_protection;
}

bool TakeArmor(edict_t* player, const edict_t* ent) {
    const item_id_t worn = ArmorIndex(player);
    const gitem_t* found = ent->item;
    // Shards branch off before the code below reads the armour record of the found item.
    if (found->tag == ARMORKIND_SHARD) {
        return AddShard(player, ent, worn);
    }
    if (worn != ITEM_NONE) {
        if (RulesClassOf(player) == CLASS_ZV || IsOn(old_guys_allow_armor_stacking)) {
            return MergeArmor(player, worn, found);
        }
        // In a plain exchange the old points are lost, hence the question whether it pays.
        if (!IsWorthChanging(player, worn, *found->info)) {
            return false;
        }
    }
    Wear(player, worn, found, found->info->base_count);
    return true;
}

}  // namespace

item_id_t StrongestArmor(const edict_t* player) {
    return RowForClass(WARDROBES, player).strongest;
}

bool Pickup_Armor(edict_t* ent, edict_t* other) {
    if (!TakeArmor(other, ent)) {
        return false;
    }
    RespawnInDeathmatch(ent, 20);
    return true;
}

bool Pickup_PowerArmor(edict_t* ent, edict_t* other) {
    int& held = Inventory(other, ent->item);
    // `held` is a reference, so this has to be read before the count goes up.
    const bool is_first = held == 0;
    AddSaturating(held, 1);
    RespawnInDeathmatch(ent, ent->item->quantity);

    // Using it toggles, and the other kind may already be on.
    if (IsDeathmatch() && is_first && !(other->flags & ENTFLAG_POWER_ARMOR_ON)) {
        ent->item->use(other, ent->item);
    }
    return true;
}

// Both kinds share one flag, which is why the item is not looked at. Switching off needs no cells;
// without cells, switching on only prints the message.
void Use_PowerArmor(edict_t* ent, const gitem_t*) {
    if (ent->flags & ENTFLAG_POWER_ARMOR_ON) {
        ent->flags &= ~ENTFLAG_POWER_ARMOR_ON;
        PlaySound(ent, SNDCHAN_AUTO, "misc/power2.wav");
    } else if (Inventory(ent, ITEM_CELLS) == 0) {
        safe_cprintf(ent, PRINTLVL_HIGH, "No cells for power armor.\n");
    } else {
        ent->flags |= ENTFLAG_POWER_ARMOR_ON;
        PlaySound(ent, SNDCHAN_AUTO, "misc/power1.wav");
    }
}

void Drop_PowerArmor(edict_t* ent, const gitem_t* item) {
    // The last one must be switched off before it leaves the inventory. With two held, the flag
    // stays as it is.
    if ((ent->flags & ENTFLAG_POWER_ARMOR_ON) && Inventory(ent, item) == 1) {
        Use_PowerArmor(ent, item);
    }
    Drop_General(ent, item);
}
