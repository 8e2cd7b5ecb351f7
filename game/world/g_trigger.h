// Invisible volumes and points that fire targets, or act on what is inside them.
#pragma once

#include "core/g_local.h"

void SP_trigger_always(edict_t* self);
void SP_trigger_once(edict_t* self);
void SP_trigger_multiple(edict_t* self);
void SP_trigger_relay(edict_t* self);
void SP_trigger_push(edict_t* self);
void SP_trigger_hurt(edict_t* self);
void SP_trigger_key(edict_t* self);
void SP_trigger_counter(edict_t* self);
void SP_trigger_gravity(edict_t* self);
void SP_trigger_monsterjump(edict_t* self);
