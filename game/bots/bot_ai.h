// A bot's think: it makes up the command that a human would have sent.
#pragma once

#include "core/g_local.h"

void BotAI_Think(edict_t* self);

// Kills the bot as by its own hand.
void BotAI_Suicide(edict_t* self);
