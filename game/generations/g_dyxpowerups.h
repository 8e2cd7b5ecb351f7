// The powerups that only the earlier generations have.
#pragma once

#include "core/g_local.h"

void Use_Invis(edict_t* ent, const gitem_t* item);
void Use_MegaSphere(edict_t* ent, const gitem_t* item);
void Use_Berserk(edict_t* ent, const gitem_t* item);
