// Where a bot wants to go, and how it keeps to the route.
#pragma once

#include "core/g_local.h"

// An item or a player somewhere on the graph. Without one the bot wanders.
void BotAI_PickLongRangeGoal(edict_t* self);

// An item close by or a missile to dodge, as the bot's movetarget.
void BotAI_PickShortRangeGoal(edict_t* self);

// For a second; then it looks for a goal again.
void BotAI_StartWandering(edict_t* self);

// Points move_vector at the next node. False when the route is lost.
bool BotNode_FollowPath(edict_t* self);

bool IsMissileToDodge(const edict_t* ent);
