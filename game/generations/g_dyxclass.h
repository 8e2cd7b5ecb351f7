// The four classes, and the gate that holds a player until he has one.
#pragma once

#include "core/g_local.h"

inline player_class_t ClassOf(const edict_t* player) {
    return player->client->resp.player_class;
}

const char* GenClassName(player_class_t player_class);
player_class_t GetRandomClass();

// True when the player is held at the gate.
bool GenStartClient(edict_t* ent);
