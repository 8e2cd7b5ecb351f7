// Sounds, effects and screens for the clients.
#pragma once

#include "core/g_local.h"

void PlaySound(edict_t* ent, sndchan_t channel, const char* name, float attenuation = SNDATTN_NORMAL, float volume = 1);
void PlaySound(edict_t* ent, sndchan_t channel, int sound_index, float attenuation = SNDATTN_NORMAL, float volume = 1);

// For a temp entity with fields of its own: the caller writes those and multicasts.
void BeginTempEntity(temp_event_t type);

// These are sent to the set around the origin.
void SendTempEntity(temp_event_t type, const vec3_t& origin, multicast_t to);
void SendTempEntity(temp_event_t type, const vec3_t& origin, const vec3_t& normal, multicast_t to);
void SendParticles(temp_event_t type, int count, const vec3_t& origin, const vec3_t& dir, int color);

// A line, sent to the set around a point of the caller's choice.
void SendTrail(temp_event_t type, const vec3_t& start, const vec3_t& end, const vec3_t& around, multicast_t to);

// A line that belongs to an entity and replaces its last one, sent to those who can see the entity.
void SendBeam(temp_event_t type, const edict_t* ent, const vec3_t& start, const vec3_t& end);

void SendMuzzleFlash(const edict_t* ent, playerflash_t flash);

// These reach one client, and do nothing for one without a connection.
void SendLayout(edict_t* ent, const char* layout, bool reliable);
void stuffcmd(edict_t* ent, const char* text);
