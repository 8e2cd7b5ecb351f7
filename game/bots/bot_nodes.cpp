/*
 * Adds nodes to the graph, links them, follows routes and picks the node nearest to an entity.
 * path_table[a][b] holds the next hop from a towards b, so a direct link is a cell that equals its
 * own column. BotNode_UpdateNodeEdge writes such a cell and lets ExtendRoutes pass the link on to
 * the nodes that already reach its start. Real nodes begin at 1, and BotNode_InitNodes sets up
 * this state for the rest.
 */
#include "bots/bot_nodes.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "bots/bot_debug.h"
#include "core/g_print.h"
#include "core/g_trace.h"

namespace {

// Indexed by node type, so the order must match nodetype_t; a type past the end is added without a
// message.
constexpr const char* ANNOUNCED_TYPES[] = {"Move", "Ladder", "Platform", "Teleporter", "Item", "Water", "Grapple"};

// A platform is built at the top of its travel, which is pos1.
vec3_t PlatformAxisAt(const edict_t* plat, float height) {
    const vec3_t center = (plat->mins + plat->maxs) * 0.5f;
    return plat->pos1 + vec3_t{center.x, center.y, height};
}

int Append(const vec3_t& origin, nodetype_t type) {
    nodes[numnodes] = {origin, type};
    if (type >= 0 && type < std::ssize(ANNOUNCED_TYPES)) {
        BotDebug("Node added %d type: %s\n", numnodes, ANNOUNCED_TYPES[type]);
    }
    return numnodes++;
}

// Whoever can get to the start of a link gets to its end the same way.
void ExtendRoutes(int from, int to) {
    for (int node = 1; node < numnodes; node++) {
        // With a route from 2 to 5 and a new link 5 -> 9, row 2 takes its hop towards 5 as its hop
        // towards 9, replacing an earlier one. The end of the link gets no route to itself.
        if (path_table[node][from] != NO_NODE) {
            path_table[node][to] = node == to ? int16_t{NO_NODE} : path_table[node][from];
        }
    }
}

bool IsInSight(const edict_t* ent, const vec3_t& point) {
    return TraceLine(ent->s.origin, point, ent, TRACEMASK_OPAQUE).fraction == 1;
}

}  // namespace

void BotNode_InitNodes() {
    numnodes = 1;
    std::fill(std::begin(nodes), std::end(nodes), bot_node_t{});
    for (auto& row : path_table) {
        std::fill(std::begin(row), std::end(row), NO_NODE);
    }
}

vec3_t BotNode_OriginFor(const edict_t* ent, nodetype_t type) {
    switch (type) {
    case NODETYPE_ITEM:
        return ent->s.origin + vec3_t{0, 0, 16};
    case NODETYPE_TELEPORTER:
        return ent->s.origin + vec3_t{0, 0, 32};
    case NODETYPE_PLATFORM:
        return PlatformAxisAt(ent, ent->mins.z + 64);
    default:
        return ent->s.origin;
    }
}

int BotNode_AddNode(const edict_t* ent, nodetype_t type) {
    const bool is_platform = type == NODETYPE_PLATFORM;
    // A platform needs two free slots, checked together so that it never gets only one of its
    // nodes.
    if (numnodes + (is_platform ? 2 : 1) > MAX_NODES) {
        return 0;
    }
    const int top = is_platform ? Append(PlatformAxisAt(ent, ent->maxs.z), type) : NO_NODE;
    const int node = Append(BotNode_OriginFor(ent, type), type);
    // The link runs one way, from the bottom up. For other types top is no node, and the call does
    // nothing.
    BotNode_UpdateNodeEdge(node, top);
    return node;
}

void BotNode_UpdateNodeEdge(int from, int to) {
    if (!IsNode(from) || !IsNode(to) || from == to) {
        return;
    }
    path_table[from][to] = static_cast<int16_t>(to);
    ExtendRoutes(from, to);
    BotDebug("Link %d -> %d\n", from, to);
}

void BotNode_RemoveNodeEdge(const edict_t* ent, int from, int to) {
    if (!IsNode(from) || !IsNode(to)) {
        return;
    }
    BotDebug("%s: Removing Edge %d -> %d\n", NameOf(ent), from, to);
    path_table[from][to] = NO_NODE;
    // Clears the hops towards further destinations that went by way of the removed link. Only this
    // row changes.
    std::replace(path_table[from], path_table[from] + numnodes, to, NO_NODE);
}

void BotNode_ResolveAllPaths() {
    safe_bprintf(PRINTLVL_HIGH, "Resolving all paths...");
    int updated = 0;
    for (int from = 1; from < numnodes; from++) {
        for (int to = 1; to < numnodes; to++) {
            if (from != to && path_table[from][to] == to) {
                ExtendRoutes(from, to);
                updated++;
            }
        }
    }
    safe_bprintf(PRINTLVL_MEDIUM, "done (%d updated)\n", updated);
}

int BotNode_FindCost(int from, int to) {
    // A route with more hops than there are nodes runs in a circle.
    for (int hops = 0; IsNode(from) && hops < numnodes; hops++) {
        if (from == to) {
            return hops;
        }
        // Where the route breaks off this is no node, which ends the loop with -1. A route 2 -> 5
        // -> 9 costs 2.
        from = NextHop(from, to);
    }
    return -1;
}

int BotNode_FindClosestReachableNode(const edict_t* ent, float range, nodetype_t type) {
    std::pair<float, int> in_range[MAX_NODES];
    auto* end = in_range;
    for (int node = 1; node < numnodes; node++) {
        const vec3_t offset = nodes[node].origin - ent->s.origin;
        const float square_distance = DotProduct(offset, offset);
        if (square_distance < range * range && (type == NODETYPE_ANY || type == nodes[node].type)) {
            *end++ = {square_distance, node};
        }
    }

    // Nearest first, so that one trace usually settles it. A climber's box would catch on the ladder.
    std::sort(in_range, end);
    const auto can_reach = type == NODETYPE_LADDER ? IsInSight : BotItem_IsReachable;
    const auto* closest = std::find_if(
        in_range, end, [&](const auto& candidate) { return can_reach(ent, nodes[candidate.second].origin); });
    return closest != end ? closest->second : NO_NODE;
}

bool BotItem_IsReachable(const edict_t* ent, const vec3_t& point) {
    constexpr float STEP_HEIGHT = 18;
    // Lifts the bottom of the box by a step so that low ledges don't block the trace: -24 becomes
    // -6. The upper limit keeps a box with no height, say 0 to 0, from turning inside out.
    const vec3_t mins = {ent->mins.x, ent->mins.y, std::min(ent->mins.z + STEP_HEIGHT, ent->maxs.z)};
    return TraceBox(ent->s.origin, mins, ent->maxs, point, ent, TRACEMASK_OPAQUE).fraction == 1;
}
