// What players of the earlier generations do in their own way: pressing buttons, and dying.
#pragma once

#include "core/g_local.h"

// The use key of Divar and Zodiz.
void OldDudesUseState(edict_t* ent);

// The same two watch their killer while they sink to the floor.
void WhoKilledHaskguy(edict_t* self, edict_t* attacker);
void LookAtKiller2(edict_t* self);

void ZW_DropBackPack(edict_t* self);
void ThrowHaskguy(edict_t* self);
