// A bot's turning, and its feel for the floor and the walls around it.
#pragma once

#include "core/g_local.h"

// The speeds of a command. Upwards, full speed is a jump, and downwards a crouch.
constexpr int16_t BOTSPEED_FULL = 400;
constexpr int16_t BOTSPEED_SWIM = 300;
constexpr int16_t BOTSPEED_WALK = 200;

// A bot that is slower than this is stuck.
constexpr float STUCK_SPEED = 37;

enum botmove_t { BOTMOVE_LEFT, BOTMOVE_RIGHT, BOTMOVE_FORWARD, BOTMOVE_BACK };

// Turns towards move_vector, which it normalises, by no more than yaw_speed.
void BotMove_ChangeBotAngle(edict_t* self);

// False when a step that way would lead over a drop, or into lava or slime.
bool BotMove_CanMove(const edict_t* self, botmove_t direction);

// Crouches under an obstacle or jumps onto it. False when there is none, or neither helps.
bool BotMove_SpecialMove(const edict_t* self, usercmd_t& cmd);

// Runs on, turning away from walls. False in front of a door, and of an obstacle with room above it.
bool BotMove_CheckEyes(edict_t* self, usercmd_t& cmd);
