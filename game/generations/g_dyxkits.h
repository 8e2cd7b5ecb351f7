// What each class carries at the start.
#pragma once

#include "core/g_local.h"

// Fills an empty inventory, sets the limits of ammunition and puts a weapon in hand.
void GiveStartKit(client_persistant_t& pers, player_class_t player_class);
