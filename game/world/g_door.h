// Sliding doors, rotating doors, and water that moves like a door.
#pragma once

#include "core/g_local.h"
#include "world/g_mover.h"

void SP_func_door(edict_t* self);
void SP_func_door_rotating(edict_t* self);
void SP_func_water(edict_t* self);

constexpr sound_set_t DOOR_SOUNDS = {"doors/dr1_strt.wav", "doors/dr1_mid.wav", "doors/dr1_end.wav"};

// A door with health opens when shot; one that waits to be used tells its message to those who touch it.
void InitDoorHealthOrMessage(edict_t* self);

void door_use_areaportals(const edict_t* self, bool open);
