// The entity and client arrays, which last as long as the game.
#pragma once

// Sizes that the game cannot run with are fatal.
void AllocateArrays(int client_count, int entity_count);
void FreeArrays();

// Frees the level's memory and empties every entity slot.
void ClearLevel();
