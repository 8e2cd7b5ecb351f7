// The list of addresses that are banned, or that alone are admitted.
#pragma once

#include <string_view>

// True when the address is refused.
bool SV_FilterPacket(std::string_view address);

void ClearIpFilters();
