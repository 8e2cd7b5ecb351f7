// The map list and its rotation.
#pragma once

void InitMapList();
bool GenMapListAlive();
const char* GenNextMap();
