// Learning the graph from the way that humans move.
#pragma once

#include "core/g_local.h"

// For a level whose clock has just been set.
void BotNode_RestartLearning();

// For every command of a living human.
void BotNode_PathMap(edict_t* self);

// For every frame in which a grapple's cable is drawn.
void BotNode_GrapFired(edict_t* hook);
