// Who may play and who may watch, and the switch between the two.
#pragma once

#include <string_view>

#include "core/g_local.h"

bool WantsToWatch(std::string_view userinfo);
bool KnowsPlayerPassword(std::string_view userinfo);
bool KnowsSpectatorPassword(std::string_view userinfo);
// The newcomer does not take a seat from himself, whether he connects or comes over from the game.
bool AreSidelinesFull(const edict_t* newcomer);

inline bool WantsOtherRole(const gclient_t* client) {
    return client->pers.spectator != client->resp.spectator;
}

// Gives the client the role that he asks for, or refuses it and takes his wish back. He still has to spawn.
bool GrantOtherRole(edict_t* ent);

void spectator_respawn(edict_t* ent);
