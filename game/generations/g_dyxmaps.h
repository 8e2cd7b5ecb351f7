// The map list and its rotation.
#pragma once

void InitMapList();
bool GenMapListAlive();

// One blank when the running map is not in the list.
const char* FindCurrentMap();
const char* GenNextMap();

void PrintMapList();
