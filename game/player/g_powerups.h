// Picking up powerups, and using those that all generations share.
#pragma once

#include "core/g_local.h"

// Lengthens a powerup's timer, or starts it if it has run out.
void ExtendPowerup(float& end_framenum, float seconds);

bool Pickup_Powerup(edict_t* ent, edict_t* other);

void Use_Quad(edict_t* ent, const gitem_t* item);
void Use_Breather(edict_t* ent, const gitem_t* item);
void Use_Envirosuit(edict_t* ent, const gitem_t* item);
void Use_Invulnerability(edict_t* ent, const gitem_t* item);
void Use_Silencer(edict_t* ent, const gitem_t* item);
