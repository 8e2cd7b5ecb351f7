// Which item stands for which in another generation.
#pragma once

#include "core/g_cvars.h"
#include "player/g_itemlist.h"

struct forced_generation_t {
    dyxflags_t flag;
    player_class_t player_class;
};

// In the order in which they lay claim to a map's items.
constexpr forced_generation_t FORCED_GENERATIONS[] = {
    {DYXFLAG_FORCE_AXE, CLASS_ZW},
    {DYXFLAG_FORCE_ZODIZ, CLASS_HASK},
    {DYXFLAG_FORCE_DIVAR, CLASS_BRIK},
};

// Null when the item has no counterpart.
const gitem_t* GiveNewItem(const gitem_t* item, player_class_t player_class);

void GiveWeapon(edict_t* player, item_id_t weapon, bool with_ammo);

// How much ammunition comes with a weapon.
int GiveZWWeapAmmo(item_id_t weapon);
int GiveHaskWeapAmmo(item_id_t weapon);

// Whether a player of that class takes up a weapon that he has just found in deathmatch.
bool Is_new_weapon_better(item_id_t found, const gitem_t* held, player_class_t player_class);
