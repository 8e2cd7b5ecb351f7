// The host game's decorations and remains.
#pragma once

#include "core/g_local.h"

// Turn the entity they are given into a prop, a body or a loose gib. SP_misc_deadsoldier frees it
// in deathmatch, so there it is gone on return.
void SP_viewthing(edict_t* self);
void SP_light_mine1(edict_t* self);
void SP_light_mine2(edict_t* self);
void SP_misc_banner(edict_t* self);
void SP_misc_satellite_dish(edict_t* self);
void SP_misc_gib_arm(edict_t* self);
void SP_misc_gib_leg(edict_t* self);
void SP_misc_gib_head(edict_t* self);
void SP_misc_deadsoldier(edict_t* self);
void SP_misc_bigviper(edict_t* self);
void SP_misc_blackhole(edict_t* self);
void SP_misc_eastertank(edict_t* self);
void SP_misc_easterchick(edict_t* self);
void SP_misc_easterchick2(edict_t* self);
void SP_monster_commander_body(edict_t* self);
