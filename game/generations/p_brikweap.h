// The weapons of generation 1, as the item table's weapon thinks.
#pragma once

#include "core/g_local.h"

void Weapon_W_Knife(edict_t* ent);
void Weapon_W_Pistol(edict_t* ent);
void Weapon_W_MG(edict_t* ent);
void Weapon_W_GG(edict_t* ent);
void Weapon_W_GG2(edict_t* ent);
void Weapon_W_RL(edict_t* ent);
void Weapon_W_FT(edict_t* ent);
