// The third-person camera.
#pragma once

#include "core/g_local.h"

// The entity that the others see of a player: his body while the camera is on, else his own.
inline const edict_t* VisibleBody(const edict_t* player) {
    const gclient_t* client = player->client;
    return client && client->chasetoggle && client->oldplayer ? client->oldplayer : player;
}

// A camera is only a point of view: moving brushes neither push nor crush it.
bool IsChasecam(const edict_t* ent);

void Cmd_Chasecam_Toggle(edict_t* ent);
void ChasecamStart(edict_t* ent);
void ChasecamRemove(edict_t* ent);
void CheckChasecam_Viewent(edict_t* ent);

// Frees the camera and the body, if the player has them, and leaves the player's own looks alone.
void ChasecamRelease(edict_t* ent);

// For the end of a level or a game: gives back every body's client record and forgets every camera.
void ChasecamReleaseAll();

// After a level has been loaded: gives each camera and body back to its player.
void ChasecamRestore();
