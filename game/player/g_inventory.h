// Choosing, using and dropping what a player carries.
#pragma once

#include "core/g_local.h"

constexpr itemflags_t ITEMFLAG_ANY_KIND = ~ITEMFLAG_NONE;

// Moves the selection off an item that has been used up.
void ValidateSelectedItem(edict_t* ent);

// The inventory keys. They serve an open menu first, then a chase; and for the classes without an inventory they change
// the weapon.
void SelectNextItem(edict_t* ent, itemflags_t kinds);
void SelectPrevItem(edict_t* ent, itemflags_t kinds);
void Cmd_InvUse_f(edict_t* ent);
void Cmd_InvDrop_f(edict_t* ent);

void Cmd_Inven_f(edict_t* ent);
void Cmd_Use_f(edict_t* ent);
void Cmd_Drop_f(edict_t* ent);
void Cmd_WeapNext_f(edict_t* ent);
void Cmd_WeapPrev_f(edict_t* ent);
void Cmd_WeapLast_f(edict_t* ent);
