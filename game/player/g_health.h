// Health items.
#pragma once

#include "core/g_local.h"

void SP_item_health(edict_t* self);
void SP_item_health_small(edict_t* self);
void SP_item_health_large(edict_t* self);
void SP_item_health_mega(edict_t* self);
void SP_item_zw_health(edict_t* self);
void SP_item_zw_health_large(edict_t* self);
void SP_item_zw_health_mega(edict_t* self);
void SP_item_d_health(edict_t* self);
void SP_item_d_health_small(edict_t* self);
void SP_item_d_health_large(edict_t* self);
void SP_item_d_health_mega(edict_t* self);
void SP_item_ulk1_healthS(edict_t* self);
void SP_item_ulk1_healthM(edict_t* self);
void SP_item_ulk1_healthL(edict_t* self);
void SP_item_ulk1_megahealth(edict_t* self);
