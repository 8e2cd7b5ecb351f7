// Which item stands for which in another generation.
#pragma once

#include "core/g_local.h"

// Null when the item has no counterpart.
const gitem_t* GiveNewItem(const gitem_t* item, player_class_t player_class);
