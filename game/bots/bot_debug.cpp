/*
 * Prints the bots' messages in debug mode and draws one chosen route through the graph. ShowPath
 * stores both ends, and each DrawPath walks the hops between them anew.
 */
#include "bots/bot_debug.h"

#include "bots/bot_nodes.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/q_text.h"

namespace {

int show_path_from = NO_NODE;
int show_path_to = NO_NODE;

}  // namespace

void BotDebug(const char* format, ...) {
    if (!debug_mode) {
        return;
    }
    text_t<256> text;
    va_list args;
    va_start(args, format);
    text.AppendList(format, args);
    va_end(args);
    // The finished text goes in as an argument, so a percent sign in a player's name is not taken
    // for a format.
    debug_printf("%s", text.c_str());
}

void BotNode_ShowPath(const edict_t* player, int node) {
    show_path_from = BotNode_FindClosestReachableNode(player, NODE_SPACING, NODETYPE_ANY);
    show_path_to = node;
}

void BotNode_HidePath() {
    show_path_from = show_path_to = NO_NODE;
}

void BotNode_DrawPath() {
    // After BotNode_HidePath both ends are equal, so the loop does not start.
    int node = show_path_from;
    // The count ends a route that runs in a circle.
    for (int hops = 0; node != show_path_to && hops < numnodes; hops++) {
        const int next = NextHop(node, show_path_to);
        if (!IsNode(next)) {
            return;
        }
        SendTrail(TE_BFG_LASER, nodes[node].origin, nodes[next].origin, nodes[node].origin, MULTICAST_PVS);
        node = next;
    }
}
