// Each map's graph: its file, and when it is loaded or kept.
#pragma once

// Leaves an empty graph that belongs to no map.
void BotNode_ForgetMap();

// The entities have been replaced. What has been learned is kept if the map is still the same.
void BotNode_LevelChanged();

// Brings in the level's graph and ties its items to it, unless that has been done. The items must have settled.
void BotNode_PrepareLevel();

void BotNode_SaveNodes();
