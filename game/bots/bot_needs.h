// Which items a bot recognises, and how much it wants them.
#pragma once

#include <string_view>

#include "core/g_local.h"

// An item's code is its row in the item table. These stand for what has no row of its own; node files hold them.
constexpr int BOTITEM_NONE = -1;
constexpr int BOTITEM_HEALTH_SMALL = 132;
constexpr int BOTITEM_HEALTH_MEDIUM = 133;
constexpr int BOTITEM_HEALTH_LARGE = 134;
constexpr int BOTITEM_HEALTH_MEGA = 137;
constexpr int BOTITEM_NAVPOINT = 139;

constexpr float FLAG_NEED = 10;

int BotItem_ClassnameToIndex(std::string_view classname);

// 0 for what the bot has no use for.
float BotItem_ItemNeed(const edict_t* self, int code);
