// A forced class replaces the map's monsters by their twins of its own generation.
#pragma once

#include "monsters/m_spawn.h"

// True when the entity was spawned as the kind's twin. It keeps its class name.
bool SpawnForcedTwin(edict_t* self, const monster_kind_t& kind);
