/*
 * Looks rows up in the item table, by name, by index or by what a player carries, and announces
 * the table to the engine. PrecacheItem registers an item's models, sounds and icons together with
 * those of its ammunition, and SetItemNames publishes the pickup names that the pickup message
 * refers to by row. The two name lookups build their index on the first call and keep it.
 */
#include "player/g_itemlist.h"

#include <algorithm>

#include "core/name_index.h"

namespace {

void PrecacheFile(const gitem_t* item, std::string_view name) {
    constexpr size_t SHORTEST_NAME = 5;
    if (name.size() < SHORTEST_NAME || name.size() >= MAX_QPATH) {
        gi.error("PrecacheItem: %s has bad precache string", item->classname);
    }

    // A piece of a longer string has no terminator of its own, so it is copied. The length check
    // above has left room for one.
    const text_t<MAX_QPATH> file(name);
    if (name.ends_with("md2") || name.ends_with("sp2")) {
        gi.modelindex(file.c_str());
    } else if (name.ends_with("wav")) {
        gi.soundindex(file.c_str());
    } else if (name.ends_with("pcx")) {
        gi.imageindex(file.c_str());
    }
}

}  // namespace

void InitItems() {
    game.num_items = ITEM_COUNT;
}

void SetItemNames() {
    for (int index = 0; index < ITEM_COUNT; index++) {
        const char* name = itemlist[index].pickup_name;
        // Empty rows are written too, so that the offset of a name stays equal to the row of its
        // item.
        gi.configstring(CONFIGSTR_ITEM_NAMES + index, name ? name : "");
    }
}

void PrecacheItem(const gitem_t* item) {
    if (!item) {
        return;
    }
    if (item->pickup_sound) {
        gi.soundindex(item->pickup_sound);
    }
    if (item->world_model) {
        gi.modelindex(item->world_model);
    }
    if (item->view_model) {
        gi.modelindex(item->view_model);
    }
    if (item->icon) {
        gi.imageindex(item->icon);
    }
    // An item can be its own ammunition, and without this test the call would recurse for ever.
    // Null is harmless, as the call returns at once.
    if (const gitem_t* ammo = AmmoOf(item); ammo != item) {
        PrecacheItem(ammo);
    }

    for (std::string_view rest = TextOf(item->precaches); !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find(' '));
        PrecacheFile(item, name);
        // For "a.wav b.md2" this takes off 6 characters, the name and the space. The last name has
        // no space after it, and the minimum keeps the cut within its 5. Names must be parted by
        // single spaces: a second one would yield an empty name, which PrecacheFile rejects.
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    }
}

const gitem_t* FindItem(std::string_view pickup_name) {
    static const name_index_t index(itemlist, &gitem_t::pickup_name);
    return index.Find(pickup_name);
}

const gitem_t* FindItemByClassname(std::string_view classname) {
    static const name_index_t index(itemlist, &gitem_t::classname);
    return index.Find(classname);
}

const gitem_t* GetItemByIndex(int index) {
    return index > ITEM_NONE && index < ITEM_COUNT ? &itemlist[index] : nullptr;
}

const gitem_t* AmmoOf(const gitem_t* weapon) {
    return weapon->ammo ? FindItem(weapon->ammo) : nullptr;
}

player_class_t ClassOfItem(const gitem_t* item) {
    if (item->flags & ITEMFLAG_ULK3) {
        return CLASS_ZW;
    }
    if (item->flags & ITEMFLAG_ULK2) {
        return CLASS_HASK;
    }
    // An item without any of the three flags belongs to the host game, and so to CLASS_ZV.
    return item->flags & ITEMFLAG_ULK1 ? CLASS_BRIK : CLASS_ZV;
}

item_id_t ArmorIndex(const edict_t* ent) {
    constexpr item_id_t ARMORS[] = {
        ITEM_ARMOR_JACKET, ITEM_ARMOR_COMBAT, ITEM_ARMOR_BODY,   ITEM_ULK3_ARMOR_G, ITEM_ULK3_ARMOR_Y,
        ITEM_ULK3_ARMOR_R, ITEM_ULK2_ARMOR_G, ITEM_ULK2_ARMOR_B, ITEM_ULK1_ARMOR_G, ITEM_ULK1_ARMOR_B,
    };
    if (!ent->client) {
        return ITEM_NONE;
    }
    // The order of the list decides when several kinds are held: the first one found counts.
    for (const item_id_t armor : ARMORS) {
        if (Inventory(ent, armor) > 0) {
            return armor;
        }
    }
    return ITEM_NONE;
}

powerarmorkind_t PowerArmorType(const edict_t* ent) {
    if (!ent->client || !(ent->flags & ENTFLAG_POWER_ARMOR_ON)) {
        // Carrying the item is not enough, it must be switched on as well. With both kinds in the
        // inventory the shield goes before the screen.
        return POWERARMORKIND_NONE;
    }
    if (Inventory(ent, ITEM_POWER_SHIELD) > 0) {
        return POWERARMORKIND_SHIELD;
    }
    return Inventory(ent, ITEM_POWER_SCREEN) > 0 ? POWERARMORKIND_SCREEN : POWERARMORKIND_NONE;
}
