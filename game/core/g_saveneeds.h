// What some callbacks take for granted of their entity. The code that sets them sees to it, but a save file may not.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "core/g_local.h"

struct callback_need_t {
    const char* member;
    bool (*is_met)(const edict_t* ent);
    // By the names that saves know them by. With each go the callbacks that lead to it and set nothing up.
    std::initializer_list<std::string_view> callbacks;
};

std::span<const callback_need_t> CallbackNeeds();

// The member that one of the entity's callbacks misses, or null.
const char* UnmetNeedOf(const edict_t* ent);
