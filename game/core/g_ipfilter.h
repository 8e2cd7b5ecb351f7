// The list of addresses that are banned, or that alone are admitted.
#pragma once

#include <string_view>

// True when the address is refused.
bool SV_FilterPacket(std::string_view address);

void ClearIpFilters();

void SVCmd_AddIP_f();
void SVCmd_RemoveIP_f();
void SVCmd_ListIP_f();
void SVCmd_WriteIP_f();
