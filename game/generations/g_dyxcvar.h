// The console variables that tune the generations. Rules read them as they run, so a change acts at once.
#pragma once

#include "core/q_shared.h"

// Switches.
inline cvar_t* allow_inven;
// These pointers are inline, so the source files that include this header share one variable for
// each name. They start out null, as statics without an initialiser do, and a rule may read one
// only once it has been assigned.
inline cvar_t* old_guys_allow_armor_stacking;
inline cvar_t* old_guys_same_armor_bonus;
inline cvar_t* old_guys_same_health_bonus;
inline cvar_t* ulk1_pack_increase;
inline cvar_t* ulk3_pack_increase;
inline cvar_t* ulk3_inv_armor_nodamage;
inline cvar_t* ulk3_allow_health_bonus;
inline cvar_t* replace_megasphere;

// Limits of each class.
inline cvar_t* ulk1_max_health;
// The four groups below hold the same nine limits in the same order. A new kind of limit therefore
// takes four variables, one in each group.
inline cvar_t* ulk1_soul_health;
inline cvar_t* ulk1_max_armor;
inline cvar_t* ulk1_max_bullets;
inline cvar_t* ulk1_max_shells;
inline cvar_t* ulk1_max_rockets;
inline cvar_t* ulk1_max_grenades;
inline cvar_t* ulk1_max_cells;
inline cvar_t* ulk1_max_slugs;
inline cvar_t* ulk2_max_health;
inline cvar_t* ulk2_soul_health;
inline cvar_t* ulk2_max_armor;
inline cvar_t* ulk2_max_bullets;
inline cvar_t* ulk2_max_shells;
inline cvar_t* ulk2_max_rockets;
inline cvar_t* ulk2_max_grenades;
inline cvar_t* ulk2_max_cells;
inline cvar_t* ulk2_max_slugs;
inline cvar_t* ulk3_max_health;
inline cvar_t* ulk3_soul_health;
inline cvar_t* ulk3_max_armor;
inline cvar_t* ulk3_max_bullets;
inline cvar_t* ulk3_max_shells;
inline cvar_t* ulk3_max_rockets;
inline cvar_t* ulk3_max_grenades;
inline cvar_t* ulk3_max_cells;
inline cvar_t* ulk3_max_slugs;
inline cvar_t* ulk4_max_health;
inline cvar_t* ulk4_soul_health;
inline cvar_t* ulk4_max_armor;
inline cvar_t* ulk4_max_bullets;
inline cvar_t* ulk4_max_shells;
inline cvar_t* ulk4_max_rockets;
inline cvar_t* ulk4_max_grenades;
inline cvar_t* ulk4_max_cells;
inline cvar_t* ulk4_max_slugs;

// What packs and bandoliers raise the limits to.
inline cvar_t* pack_bullets;
inline cvar_t* pack_shells;
inline cvar_t* pack_rockets;
inline cvar_t* pack_grenades;
inline cvar_t* pack_cells;
inline cvar_t* pack_slugs;
// This group has its own pack limits for four kinds of ammunition only; it has none for grenades
// or slugs.
inline cvar_t* ulk2_pack_bullets;
inline cvar_t* ulk2_pack_shells;
inline cvar_t* ulk2_pack_rockets;
inline cvar_t* ulk2_pack_cells;
// Bandoliers cover five kinds. Unlike the general pack values above, they have no limit for
// grenades.
inline cvar_t* bando_bullets;
inline cvar_t* bando_shells;
inline cvar_t* bando_cells;
inline cvar_t* bando_slugs;
inline cvar_t* bando_rockets;

// Bonus items.
inline cvar_t* health_bonus_value;
inline cvar_t* armor_bonus_value;
// Three values of their own, apart from the general armor_bonus_value.
inline cvar_t* ulk1_chalice_armor_bonus_value;
inline cvar_t* ulk1_chest_armor_bonus_value;
inline cvar_t* ulk1_crown_armor_bonus_value;

// Powerups; the times are in seconds.
inline cvar_t* powerup_max;
inline cvar_t* quad_time;
inline cvar_t* inv_time;
inline cvar_t* breather_time;
inline cvar_t* enviro_time;
inline cvar_t* invis_time;
// This one counts shots, so the seconds of the times above don't apply.
inline cvar_t* silencer_shots;

void zuvoved_defaults();
