// The decorations of the earlier generations, and the team banners.
#pragma once

#include "core/g_local.h"

// Each of these turns the given entity into scenery in place.
void SP_zw_misc_globe(edict_t* self);
void SP_zw_misc_small_flame(edict_t* self);
void SP_zw_misc_large_flame(edict_t* self);
void SP_zw_misc_torch(edict_t* self);
// Bit 1 of spawnflags picks skin 1 and bit 2 skin 2, so they must be set before the call.
void SP_misc_ulk2_bigtorch(edict_t* self);
void SP_misc_ulk2_bigtree(edict_t* self);
void SP_misc_ulk2_candleabra(edict_t* self);
void SP_misc_ulk1_armored(edict_t* self);
void SP_misc_ulk1_cageskel(edict_t* self);
void SP_misc_ulk1_flag(edict_t* self);
void SP_misc_ulk1_barrel(edict_t* self);
void SP_misc_ulk1_barrelwide(edict_t* self);
void SP_misc_ulk1_bed(edict_t* self);
void SP_misc_ulk1_plant(edict_t* self);
void SP_misc_ulk1_skelhang(edict_t* self);
void SP_misc_ulk1_cage(edict_t* self);
void SP_misc_ulk1_skeleton(edict_t* self);
void SP_misc_ulk1_pot(edict_t* self);
// Reads bit 1 of spawnflags for the team's skin, as the small banner does.
void SP_misc_ctf_banner(edict_t* self);
void SP_misc_ctf_small_banner(edict_t* self);
