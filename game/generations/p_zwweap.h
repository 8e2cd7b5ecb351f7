// The weapons of generation 3, as the item table's weapon thinks.
#pragma once

#include "core/g_local.h"

void Weapon_ZW_Axe(edict_t* ent);
void Weapon_ZW_SG(edict_t* ent);
void Weapon_ZW_SSG(edict_t* ent);
void Weapon_ZW_NG(edict_t* ent);
void Weapon_ZW_SNG(edict_t* ent);
void Weapon_ZW_GL(edict_t* ent);
void Weapon_ZW_RL(edict_t* ent);
void Weapon_ZW_LG(edict_t* ent);
