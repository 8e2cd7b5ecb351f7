/*
 * Keeps the two lists from which bots choose their goals: item_table, which ties entities of the
 * level to graph nodes, and the players. A build starts the item table over and either lays new
 * nodes for the entities or, with rebuild, finds the nodes that a graph already has for them. The
 * players are packed at the front of an array.
 */
#include "bots/bot_items.h"

#include <algorithm>

#include "bots/bot_needs.h"
#include "bots/bot_nodes.h"
#include "core/g_utils.h"

namespace {

edict_t* players[MAX_CLIENTS];
size_t num_players;

nodetype_t NodeTypeOf(const edict_t* ent) {
    if (HasClassname(ent, "func_plat")) {
        return NODETYPE_PLATFORM;
    }
    const bool is_pad = HasClassname(ent, "misc_teleporter") || HasClassname(ent, "misc_teleporter_dest");
    return is_pad ? NODETYPE_TELEPORTER : NODETYPE_ITEM;
}

void AddRecord(int code, const edict_t* ent, int node) {
    // Without a valid node or room in the table, the entity is left out silently.
    if (IsNode(node) && num_items < MAX_BOT_ITEMS) {
        item_table[num_items++] = {code, ent, node};
    }
}

int AddNodesFor(const edict_t* ent, nodetype_t type) {
    const int node = BotNode_AddNode(ent, type);
    // A teleporter gets a second node, and its record points to that one.
    return type == NODETYPE_TELEPORTER ? BotNode_AddNode(ent, NODETYPE_ITEM) : node;
}

void AddRecordsAt(const vec3_t& origin, int code, const edict_t* ent) {
    for (int node = 1; node < numnodes; node++) {
        const nodetype_t type = nodes[node].type;
        // The match is exact, so BotNode_OriginFor must give the same origin as when the node was
        // laid.
        if ((type == NODETYPE_ITEM || type == NODETYPE_PLATFORM || type == NODETYPE_TELEPORTER) &&
            nodes[node].origin == origin) {
            AddRecord(code, ent, node);
        }
    }
}

// In a level that comes from a save, an item may be away for the moment.
bool BelongsToLevel(const edict_t* ent) {
    return ent->solid != SOLID_NOT || (ent->flags & ENTFLAG_RESPAWNING);
}

}  // namespace

void BotItem_BuildItemNodeTable(bool rebuild) {
    num_items = 0;
    for (const edict_t* ent : EntitiesInUse()) {
        const nodetype_t type = NodeTypeOf(ent);
        const int code = type == NODETYPE_ITEM ? BotItem_ClassnameToIndex(TextOf(ent->classname)) : BOTITEM_NAVPOINT;
        if (code == BOTITEM_NONE || !BelongsToLevel(ent)) {
            continue;
        }
        if (rebuild) {
            AddRecordsAt(BotNode_OriginFor(ent, type), code, ent);
        } else {
            AddRecord(code, ent, AddNodesFor(ent, type));
        }
    }
}

std::span<edict_t* const> BotPlayers() {
    // The span has the length of this moment; ask again after a player is added or removed.
    return {players, num_players};
}

void BotItem_PlayerAdded(edict_t* ent) {
    // Removing first keeps a player who is added twice from filling two places.
    BotItem_PlayerRemoved(ent);
    players[num_players++] = ent;
}

void BotItem_PlayerRemoved(edict_t* ent) {
    // The rest move up in order; for a player who is not listed, the count stays the same.
    num_players = std::remove(players, players + num_players, ent) - players;
}

void BotItem_ForgetPlayers() {
    num_players = 0;
}
