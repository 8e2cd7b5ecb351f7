// The grapple, as a weapon and off-hand.
#pragma once

#include "core/g_local.h"

void CTFWeapon_Grapple(edict_t* ent);
void Offhand_Grapple_Fire(edict_t* ent);
void Offhand_Grapple_Drop(edict_t* ent);
void CTFPlayerResetGrapple(edict_t* ent);

// For every command of a player whose hook is out.
void CTFGrapplePull(edict_t* player);

// After a level has been loaded: gives each hook back to its player.
void CTFRestoreGrapples();
