// Save games and level files.
#pragma once

#include "core/q_shared.h"

void WriteGame(const char* filename, qboolean autosave);
void ReadGame(const char* filename);
void WriteLevel(const char* filename);
void ReadLevel(const char* filename);
