// The weapons of generation 2 and the raygun, as the item table's weapon thinks.
#pragma once

#include "core/g_local.h"

void Weapon_D_Fists(edict_t* ent);
void Weapon_D_Saw(edict_t* ent);
void Weapon_D_Pistol(edict_t* ent);
void Weapon_D_SG(edict_t* ent);
void Weapon_D_SSG(edict_t* ent);
void Weapon_D_CG(edict_t* ent);
void Weapon_D_RL(edict_t* ent);
void Weapon_D_PG(edict_t* ent);
void Weapon_D_BFG(edict_t* ent);
void Weapon_Zink_Raygun(edict_t* ent);
