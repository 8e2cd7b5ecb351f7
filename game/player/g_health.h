// Health items.
#pragma once

#include "core/g_local.h"

struct pickup_looks_t {
    const char* sound;
    const char* icon;
};

// All health shares one row; what a player hears and sees of it depends on his class and on the points.
pickup_looks_t HealthLooks(const edict_t* player, int points);

bool Pickup_Health(edict_t* ent, edict_t* other);
bool Pickup_Adrenaline(edict_t* ent, edict_t* other);
bool Pickup_AncientHead(edict_t* ent, edict_t* other);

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
