// Info strings, the engine's format for a client's settings: \key\value\key\value.
#pragma once

#include <string_view>

#include "core/q_text.h"

using info_text_t = text_t<MAX_INFO_STRING>;

// Empty when the key is absent. Keys are compared exactly.
info_text_t Info_ValueForKey(std::string_view info, std::string_view key);

// Quotes and semicolons would break the console commands that carry an info string.
bool Info_Validate(std::string_view info);

// These change a buffer of MAX_INFO_STRING characters in place. An empty value removes the key.
void Info_RemoveKey(char* info, std::string_view key);
void Info_SetValueForKey(char* info, std::string_view key, std::string_view value);
