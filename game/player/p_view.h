// The end of a player's frame: what he sees, and what others see of him.
#pragma once

#include "core/g_local.h"

constexpr float DEFAULT_FOV = 90;
constexpr float DEAD_VIEW_ROLL = 40;

// From the floor, up at the killer.
inline vec3_t DeadViewAngles(const gclient_t* client) {
    return {-15, client->killer_yaw, DEAD_VIEW_ROLL};
}

void ClientEndServerFrame(edict_t* ent);
