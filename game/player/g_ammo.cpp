/*
 * Handles picking up, counting and dropping ammunition under the rules of each player class. A
 * pickup finds the pouch for the item, which names the inventory slot and the limit, and Fill then
 * adds to the slot up to that limit. Packs and bandoliers are tables chosen by class, whose lines
 * raise limits as well as add ammunition. The limits live in the player's persistent data, so a
 * raise lasts beyond the pack that made it.
 */
#include "player/g_ammo.h"

#include <algorithm>
#include <span>

#include "core/g_cvars.h"
#include "generations/g_dyxcvar.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/g_itemspawn.h"

namespace {

// Where a kind of ammunition is counted, and what limits it.
struct pouch_t {
    item_id_t slot;
    // A pointer to a member, not to a value: one constant table serves all players, and the limit
    // is read through the player's own pers.
    int client_persistant_t::*max;
};

// In the order of ammo_t.
constexpr pouch_t POUCHES[] = {
    {ITEM_BULLETS, &client_persistant_t::max_bullets}, {ITEM_SHELLS, &client_persistant_t::max_shells},
    {ITEM_ROCKETS, &client_persistant_t::max_rockets}, {ITEM_GRENADES, &client_persistant_t::max_grenades},
    {ITEM_CELLS, &client_persistant_t::max_cells},     {ITEM_SLUGS, &client_persistant_t::max_slugs},
};

// The earlier generations know neither hand grenades nor slugs.
pouch_t PouchFor(const edict_t* player, const gitem_t* ammo) {
    const player_class_t player_class = RulesClassOf(player);
    if (player_class != CLASS_ZV && ammo->tag == AMMO_GRENADES) {
        // For these classes a box of grenades counts as rockets, in both slot and limit.
        return POUCHES[AMMO_ROCKETS];
    }
    if (player_class != CLASS_ZV && ammo->tag == AMMO_SLUGS) {
        return {player_class == CLASS_BRIK ? ITEM_CELLS : ITEM_SHELLS, &client_persistant_t::max_shells};
    }
    return POUCHES[ammo->tag];
}

// Only the limit itself is full: a count above it, which "give" can make, is cut back by the next box.
bool IsFull(const edict_t* player, const pouch_t& pouch) {
    return Inventory(player, pouch.slot) == player->client->pers.*pouch.max;
}

// Adds at most what fits and returns false, changing nothing, if the pouch is already full. With
// 180 held and a limit of 200, a box of 50 leaves 200.
bool Fill(edict_t* player, const pouch_t& pouch, int count) {
    if (IsFull(player, pouch)) {
        return false;
    }
    int& held = Inventory(player, pouch.slot);
    // The sum is made in double, since a huge count added to an int could overflow. A negative
    // count adds nothing.
    held = std::min(Truncate(double(held) + std::max(count, 0)), player->client->pers.*pouch.max);
    return true;
}

bool Add_SafeAmmo(edict_t* ent, const gitem_t* item, int count) {
    return Fill(ent, PouchFor(ent, item), count);
}

struct pack_line_t {
    ammo_t kind;
    int amount;
    // The address of the cvar pointer, because the table is built at compile time and the pointer
    // is filled in at run time.
    cvar_t** raised_max;
};

struct pack_t {
    std::span<const pack_line_t> lines;
    cvar_t** raise_switch;  // without one the limits are always raised
};

// A line with the amount 0 hands out nothing, but can still raise its limit.
constexpr pack_line_t BRIK_PACK[] = {
    {AMMO_BULLETS, 50, &pack_bullets},
    {AMMO_SHELLS, 0, &pack_shells},
    {AMMO_CELLS, 50, &pack_cells},
    {AMMO_ROCKETS, 5, &pack_rockets},
};
constexpr pack_line_t BRIK_BANDOLIER[] = {
    {AMMO_BULLETS, 50, &bando_bullets},
    {AMMO_SHELLS, 0, &bando_shells},
    {AMMO_CELLS, 50, &bando_cells},
    {AMMO_ROCKETS, 5, &bando_rockets},
};
constexpr pack_line_t HASK_PACK[] = {
    {AMMO_BULLETS, 10, &ulk2_pack_bullets},
    {AMMO_SHELLS, 4, &ulk2_pack_shells},
    {AMMO_CELLS, 20, &ulk2_pack_cells},
    {AMMO_ROCKETS, 1, &ulk2_pack_rockets},
};
constexpr pack_line_t ZW_PACK[] = {
    {AMMO_BULLETS, 50, &pack_bullets},
    {AMMO_SHELLS, 40, &pack_shells},
    {AMMO_CELLS, 12, &pack_cells},
    {AMMO_ROCKETS, 10, &pack_rockets},
};
constexpr pack_line_t ZW_BANDOLIER[] = {
    {AMMO_BULLETS, 50, &bando_bullets},
    {AMMO_SHELLS, 40, &bando_shells},
    {AMMO_CELLS, 12, &bando_cells},
    {AMMO_ROCKETS, 10, &bando_rockets},
};
constexpr pack_line_t ZV_PACK[] = {
    {AMMO_BULLETS, 50, &pack_bullets}, {AMMO_SHELLS, 10, &pack_shells},    {AMMO_CELLS, 50, &pack_cells},
    {AMMO_ROCKETS, 5, &pack_rockets},  {AMMO_GRENADES, 5, &pack_grenades}, {AMMO_SLUGS, 10, &pack_slugs},
};
constexpr pack_line_t ZV_BANDOLIER[] = {
    {AMMO_BULLETS, 50, &bando_bullets},
    {AMMO_SHELLS, 10, &bando_shells},
    {AMMO_CELLS, 0, &bando_cells},
    {AMMO_SLUGS, 0, &bando_slugs},
};

// RowForClass picks the row for the player's class, so the order of the rows carries meaning and
// both tables must keep to it.
constexpr pack_t PACKS[] = {{BRIK_PACK, &ulk1_pack_increase}, {HASK_PACK}, {ZW_PACK, &ulk3_pack_increase}, {ZV_PACK}};
constexpr pack_t BANDOLIERS[] = {
    {BRIK_BANDOLIER, &ulk1_pack_increase},
    {HASK_PACK},
    {ZW_BANDOLIER, &ulk3_pack_increase},
    {ZV_BANDOLIER},
};

// Gives the contents of a pack to a player. A failed claim returns before anything has changed;
// after a successful one the pack counts as taken, even if every pouch was full.
bool TakePack(edict_t* player, const gitem_t* item, const pack_t& pack) {
    if (!ClaimInCoop(player, item)) {
        return false;
    }
    const bool raises = !pack.raise_switch || IsOn(*pack.raise_switch);
    for (const pack_line_t& line : pack.lines) {
        const pouch_t& pouch = POUCHES[line.kind];
        if (raises) {
            int& max = player->client->pers.*pouch.max;
            // Raises the limit but does not lower it, so a second, smaller pack takes nothing
            // away. This must come before Fill: with 200 held and a limit going from 200 to 300,
            // 50 more make 250, while the other order would find the pouch full.
            max = std::max(max, IntOf(*line.raised_max));
        }
        Fill(player, pouch, line.amount);
    }
    return true;
}

}  // namespace

bool Add_Ammo(edict_t* ent, const gitem_t* item, int count) {
    if (!ent->client || !(item->flags & ITEMFLAG_AMMO)) {
        return false;
    }

    // Maps of the earlier generations hold no grenades, so their rockets come with some.
    if (RulesClassOf(ent) == CLASS_ZV && item->tag == AMMO_ROCKETS && level.game != GENERATION_ULK4) {
        // A bonus outside the result: the return value speaks only of the rockets themselves.
        Fill(ent, POUCHES[AMMO_GRENADES], 2);
    }
    return Add_SafeAmmo(ent, item, count);
}

bool Pickup_Ammo(edict_t* ent, edict_t* other) {
    const gitem_t* item = ent->item;
    // Checked first, so that a player with no room leaves the item where it lies.
    if (IsFull(other, PouchFor(other, item))) {
        return false;
    }
    // A count of 0 on the entity means that none was set, and the item's usual quantity applies.
    int count = ent->count != 0 ? ent->count : item->quantity;
    if ((item->flags & ITEMFLAG_WEAPON) && HasDmFlag(DMFLAG_INFINITE_AMMO)) {
        count = INFINITE_AMMO_COUNT;
    }
    // Dropped ammunition goes around Add_Ammo and its extra grenades; otherwise dropping rockets
    // and taking them up again would yield new grenades each time.
    if (WasDropped(ent)) {
        Add_SafeAmmo(other, item, count);
    } else {
        Add_Ammo(other, item, count);
    }
    RespawnInDeathmatch(ent, 30);
    return true;
}

bool Pickup_Pack(edict_t* ent, edict_t* other) {
    return TakePack(other, ent->item, RowForClass(PACKS, other));
}

bool Pickup_Bandolier(edict_t* ent, edict_t* other) {
    if (!TakePack(other, ent->item, RowForClass(BANDOLIERS, other))) {
        return false;
    }
    // The item's quantity serves here as the respawn delay. A bandolier that was not taken does
    // not get this far.
    RespawnInDeathmatch(ent, ent->item->quantity);
    return true;
}

void Drop_Ammo(edict_t* ent, const gitem_t* item) {
    // Drops one box or whatever is left: with a quantity of 50 and 30 held, 30 go. The same number
    // is stored on the dropped entity and taken from the player, so none is gained or lost.
    const int count = std::min(item->quantity, Inventory(ent, item));
    Drop_Item(ent, item)->count = count;
    Inventory(ent, item) -= count;
}
