/*
 * Lets a client inspect and edit the node graph from the console in debug mode. BotCmd_Commands
 * looks up the first word in a table, Run checks the arguments that name nodes, and then the
 * handler reads its arguments again from gi.argv. The handlers rely on that check when they index
 * the graph, so a new one must declare its node_words correctly.
 */
#include "bots/bot_cmds.h"

#include <cstdlib>

#include "bots/bot_debug.h"
#include "bots/bot_nodes.h"
#include "core/g_print.h"
#include "core/q_text.h"

namespace {

int Number(int word) {
    return ParseInt(gi.argv(word));
}

void AddNode(edict_t* ent) {
    ent->last_node = BotNode_AddNode(ent, static_cast<nodetype_t>(Number(1)));
}

void RemoveLink(edict_t* ent) {
    BotNode_RemoveNodeEdge(ent, Number(1), Number(2));
}

void AddLink(edict_t*) {
    BotNode_UpdateNodeEdge(Number(1), Number(2));
}

void ShowPath(edict_t* ent) {
    BotNode_ShowPath(ent, Number(1));
}

void FindNode(edict_t* ent) {
    const int node = BotNode_FindClosestReachableNode(ent, NODE_SPACING, NODETYPE_ANY);
    if (!IsNode(node)) {
        safe_bprintf(PRINTLVL_MEDIUM, "no node within reach\n");
        return;
    }
    const auto& [origin, type] = nodes[node];
    safe_bprintf(PRINTLVL_MEDIUM, "node: %d type: %d x: %f y: %f z %f\n", node, type, origin.x, origin.y, origin.z);
}

void MoveNode(edict_t*) {
    // Text that is not a number reads as 0 here.
    const auto coordinate = [](int word) { return std::strtof(gi.argv(word), nullptr); };
    const int node = Number(1);
    const vec3_t origin = {coordinate(2), coordinate(3), coordinate(4)};
    // strtof accepts "nan" and "inf", which would spoil later distances to the node.
    if (!IsFinite(origin)) {
        safe_bprintf(PRINTLVL_MEDIUM, "node: %d cannot be moved there\n", node);
        return;
    }
    nodes[node].origin = origin;
    safe_bprintf(PRINTLVL_MEDIUM, "node: %d moved to x: %f y: %f z %f\n", node, origin.x, origin.y, origin.z);
}

struct debug_command_t {
    const char* name;
    think_fn* run;
    int node_words;  // how many of its first arguments are nodes
};

// The argument of "addnode" is a node type, hence 0. For "movenode" only the first is a node and
// the rest are coordinates.
constexpr debug_command_t DEBUG_COMMANDS[] = {
    {"addnode", AddNode, 0},   {"removelink", RemoveLink, 2}, {"addlink", AddLink, 2},
    {"showpath", ShowPath, 1}, {"findnode", FindNode, 0},     {"movenode", MoveNode, 1},
};

void Run(const debug_command_t& command, edict_t* ent) {
    // Word 0 is the name of the command, so the arguments start at 1.
    for (int word = 1; word <= command.node_words; word++) {
        if (!IsNode(Number(word))) {
            safe_bprintf(PRINTLVL_MEDIUM, "node: %d is not in the graph\n", Number(word));
            return;
        }
    }
    command.run(ent);
}

}  // namespace

bool BotCmd_Commands(edict_t* ent) {
    if (!debug_mode) {
        return false;
    }
    for (const debug_command_t& command : DEBUG_COMMANDS) {
        if (EqualsNoCase(gi.argv(0), command.name)) {
            Run(command, ent);
            // The command counts as handled even if Run has turned its arguments down.
            return true;
        }
    }
    return false;
}
