// The debug mode, in which the bots say what they do and a route can be drawn.
#pragma once

#include "core/g_local.h"

inline bool debug_mode;

// Prints to all, in debug mode only.
void BotDebug(const char* format, ...) DYX_PRINTF(1, 2);

inline const char* NameOf(const edict_t* player) {
    return player->client->pers.netname;
}

// Chooses the route to draw: from where the player stands to the node.
void BotNode_ShowPath(const edict_t* player, int node);
void BotNode_HidePath();
void BotNode_DrawPath();
