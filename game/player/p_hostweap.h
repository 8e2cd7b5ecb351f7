// The weapons of the host generation, as the item table's weapon thinks.
#pragma once

#include "core/g_local.h"

void Weapon_Blaster(edict_t* ent);
void Weapon_Shotgun(edict_t* ent);
void Weapon_SuperShotgun(edict_t* ent);
void Weapon_Machinegun(edict_t* ent);
void Weapon_Chaingun(edict_t* ent);
void Weapon_GrenadeLauncher(edict_t* ent);
void Weapon_RocketLauncher(edict_t* ent);
void Weapon_HyperBlaster(edict_t* ent);
void Weapon_Railgun(edict_t* ent);
void Weapon_BFG(edict_t* ent);
