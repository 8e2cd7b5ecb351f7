// The entity and client arrays, which last as long as the game.
#pragma once

struct gclient_t;

bool CanHoldEntities(int client_count, int entity_count);

// Sizes that the game cannot run with are fatal.
void AllocateArrays(int client_count, int entity_count);
void FreeArrays();

// Frees the level's memory and empties every entity slot.
void ClearLevel();

// Drops the client's menus and whatever entities he was following or holding.
void ForgetLevelPointers(gclient_t& client);
