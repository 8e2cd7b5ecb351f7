// Following another player as a spectator.
#pragma once

#include "core/g_local.h"

void GetChaseTarget(edict_t* ent);
void ChaseNext(edict_t* ent);
void ChasePrev(edict_t* ent);
void StopChase(gclient_t* client);

// A spectator, or one who has neither team nor class. His camera key is ToggleChase.
bool IsOnlooker(const edict_t* ent);

// Stops the chase, or follows the first player who is in the game.
void ToggleChase(edict_t* ent);

// Moves the views of all who follow this player, or hands them on when he is gone.
void UpdateChasersOf(const edict_t* target);
