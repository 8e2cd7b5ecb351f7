// The graph by which bots find their way.
#pragma once

#include "core/g_local.h"

enum nodetype_t : int32_t {
    NODETYPE_MOVE,
    NODETYPE_LADDER,
    NODETYPE_PLATFORM,
    NODETYPE_TELEPORTER,
    NODETYPE_ITEM,
    NODETYPE_WATER,
    NODETYPE_GRAPPLE,
    NODETYPE_JUMP,
    NODETYPE_ANY = 99,
};

struct bot_node_t {
    vec3_t origin;
    nodetype_t type;
};

constexpr int MAX_NODES = 300;
constexpr int NO_NODE = -1;

// How far apart nodes are dropped, and so how far away one's own node may be.
constexpr float NODE_SPACING = 128;

// Node 0 is never used.
inline bot_node_t nodes[MAX_NODES];
inline int numnodes;

// [from][to] is the node to go to next, or NO_NODE.
inline int16_t path_table[MAX_NODES][MAX_NODES];

// The node numbers in an entity may come from a save, made on another graph: ask before indexing.
inline bool IsNode(int node) {
    return node > 0 && node < numnodes;
}

inline int NextHop(int from, int to) {
    return IsNode(from) && IsNode(to) ? path_table[from][to] : NO_NODE;
}

void BotNode_InitNodes();

// Where a node of that type lies for the entity. Of a platform's two this is the lower one.
vec3_t BotNode_OriginFor(const edict_t* ent, nodetype_t type);

// Gives 0, which is no node, when the graph is full.
int BotNode_AddNode(const edict_t* ent, nodetype_t type);

// Both do nothing unless given two nodes.
void BotNode_UpdateNodeEdge(int from, int to);
void BotNode_RemoveNodeEdge(const edict_t* ent, int from, int to);

void BotNode_ResolveAllPaths();

// The number of hops, or -1 without a route.
int BotNode_FindCost(int from, int to);

int BotNode_FindClosestReachableNode(const edict_t* ent, float range, nodetype_t type);

// True when the entity could walk straight to the point, steps allowed.
bool BotItem_IsReachable(const edict_t* ent, const vec3_t& point);
