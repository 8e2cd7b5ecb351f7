// What bots know of a level's items and players.
#pragma once

#include <span>

#include "core/g_local.h"

struct bot_item_t {
    int item;  // its code
    const edict_t* ent;
    int node;
};

constexpr int MAX_BOT_ITEMS = 1024;

inline bot_item_t item_table[MAX_BOT_ITEMS];
inline int num_items;

inline std::span<const bot_item_t> BotItems() {
    return {item_table, static_cast<size_t>(num_items)};
}

// Gives the level's items, platforms and teleporters their nodes. A rebuild finds those that the graph already has.
void BotItem_BuildItemNodeTable(bool rebuild);

// Humans and bots, each once, in the order in which they came.
std::span<edict_t* const> BotPlayers();
void BotItem_PlayerAdded(edict_t* ent);
void BotItem_PlayerRemoved(edict_t* ent);
void BotItem_ForgetPlayers();
