// Ships that fly past along a path, and the bomb that one of them drops.
#pragma once

#include "core/g_local.h"

void SP_misc_viper(edict_t* self);
void SP_misc_viper_bomb(edict_t* self);
void SP_misc_strogg_ship(edict_t* self);
