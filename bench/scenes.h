// The loads that the benchmarks measure. Each sets up a running game in a fresh engine.
#pragma once

#include "host/engine.h"

void BotsOnAFullGraph(host::Engine& engine, int bots);

// The hall grows with their number, so that they stand equally close in every size.
void MonstersHuntingFourPlayers(host::Engine& engine, int monsters);
void SpreadMonstersOut(host::Engine& engine, int monsters);

void RestingEntities(host::Engine& engine, int entities);
