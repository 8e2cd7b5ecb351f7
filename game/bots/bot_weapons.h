// A bot's choice of weapon.
#pragma once

#include "player/g_itemlist.h"

// True when the weapon is in the bot's hands or on its way there.
bool BotItem_ChangeWeapon(edict_t* self, item_id_t weapon);

// The first weapon of the class's list that suits the enemy.
void BotAI_ChooseWeapon(edict_t* self);
