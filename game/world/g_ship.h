// Ships that fly past, and their bomb.
#pragma once

#include "core/g_local.h"

void SP_misc_viper(edict_t* self);
void SP_misc_viper_bomb(edict_t* self);
void SP_misc_strogg_ship(edict_t* self);
