// Points that act when they are used.
#pragma once

#include "core/g_local.h"

// Sets up entities from their map keys for later use. Some calls free the entity, for lack of a
// key or in deathmatch, so check inuse before touching it afterwards.
void SP_target_temp_entity(edict_t* self);
void SP_target_speaker(edict_t* self);
void SP_target_explosion(edict_t* self);
void SP_target_changelevel(edict_t* self);
void SP_target_secret(edict_t* self);
void SP_target_goal(edict_t* self);
void SP_target_splash(edict_t* self);
void SP_target_spawner(edict_t* self);
void SP_target_blaster(edict_t* self);
void SP_target_crosslevel_trigger(edict_t* self);
void SP_target_crosslevel_target(edict_t* self);
void SP_target_help(edict_t* self);
void SP_target_earthquake(edict_t* self);
