/*
 * Keeps a list of address filters, edited by console commands, and decides by it whether an
 * address is refused. Text is parsed into a mask and a value, and an address matches when its
 * masked bits equal that value. The filterban variable decides whether a match means refusal or
 * admission. The list lives in a fixed array whose first numipfilters slots are searched, and it
 * can be written out as commands that rebuild it.
 */
#include "core/g_ipfilter.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/g_cvars.h"
#include "core/g_files.h"
#include "core/g_print.h"
#include "core/q_text.h"

namespace {

// The first part of an address sits in the highest byte. The parts 10, 0 and 3 give mask
// 0xFF00FF00 and compare 0x0A000300, since a zero part leaves its mask byte clear.
struct ipfilter_t {
    uint32_t mask;
    uint32_t compare;

    bool operator==(const ipfilter_t&) const = default;
};

constexpr int MAX_IPFILTERS = 1024;
// Matches no address: masking with 0 leaves 0, which never equals 0xFFFFFFFF.
constexpr ipfilter_t FREE_FILTER = {.mask = 0, .compare = 0xFFFFFFFF};
constexpr int PART_SHIFTS[] = {24, 16, 8, 0};

ipfilter_t ipfilters[MAX_IPFILTERS];
int numipfilters;

std::span<ipfilter_t> Filters() {
    return {ipfilters, static_cast<size_t>(numipfilters)};
}

bool StartsWithDigit(std::string_view text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

// Takes the leading digits off the text and returns their number modulo 256.
uint32_t TakePart(std::string_view& text) {
    uint32_t part = 0;
    for (; StartsWithDigit(text); text.remove_prefix(1)) {
        // Reducing at each digit keeps the number from overflowing, however long the text is: 300
        // goes 3, 30, 44.
        part = (part * 10 + static_cast<uint32_t>(text[0] - '0')) % 256;
    }
    return part;
}

// A part that is 0 or missing matches anything.
std::optional<ipfilter_t> ParseFilter(std::string_view text) {
    ipfilter_t filter = {};
    for (const int shift : PART_SHIFTS) {
        if (!StartsWithDigit(text)) {
            safe_cprintf(nullptr, PRINTLVL_HIGH, "Bad filter address: %.*s\n", static_cast<int>(text.size()),
                         text.data());
            return std::nullopt;
        }
        if (const uint32_t part = TakePart(text)) {
            filter.compare |= part << shift;
            filter.mask |= 0xFFu << shift;
        }
        if (text.size() <= 1) {
            break;  // nothing follows, or only the dot
        }
        text.remove_prefix(1);
    }
    return filter;
}

uint32_t ParseAddress(std::string_view text) {
    uint32_t address = 0;
    for (const int shift : PART_SHIFTS) {
        address |= TakePart(text) << shift;
        // A colon starts the port, which plays no part in matching. Parts not reached stay 0.
        if (text.empty() || text[0] == ':') {
            break;
        }
        text.remove_prefix(1);
    }
    return address;
}

int PartOf(const ipfilter_t& filter, int part) {
    return static_cast<int>(filter.compare >> PART_SHIFTS[part] & 0xFF);
}

}  // namespace

bool SV_FilterPacket(std::string_view address) {
    const uint32_t number = ParseAddress(address);
    for (const ipfilter_t& filter : Filters()) {
        if ((number & filter.mask) == filter.compare) {
            // The first match settles it. With filterban set, a match is refused and the rest
            // admitted; with 0 it is the reverse, so an empty list then refuses everyone.
            return IntOf(filterban) != 0;
        }
    }
    return IntOf(filterban) == 0;
}

void ClearIpFilters() {
    numipfilters = 0;
}

void SVCmd_AddIP_f() {
    if (gi.argc() < 3) {
        safe_cprintf(nullptr, PRINTLVL_HIGH, "Usage:  addip <ip-mask>\n");
        return;
    }
    int slot = 0;
    // Reuses a free slot before the list grows; without one, slot ends at numipfilters.
    while (slot < numipfilters && ipfilters[slot].compare != FREE_FILTER.compare) {
        slot++;
    }
    if (slot == MAX_IPFILTERS) {
        safe_cprintf(nullptr, PRINTLVL_HIGH, "IP filter list is full\n");
        return;
    }
    numipfilters = std::max(numipfilters, slot + 1);
    // Text that does not parse leaves the slot free for the next call. ParseFilter has already
    // printed the reason.
    ipfilters[slot] = ParseFilter(gi.argv(2)).value_or(FREE_FILTER);
}

void SVCmd_RemoveIP_f() {
    if (gi.argc() < 3) {
        safe_cprintf(nullptr, PRINTLVL_HIGH, "Usage:  sv removeip <ip-mask>\n");
        return;
    }
    const auto filter = ParseFilter(gi.argv(2));
    if (!filter) {
        return;
    }
    const auto filters = Filters();
    // Mask and value must both be equal, so removing a wide filter leaves the narrower ones inside
    // it.
    const auto found = std::find(filters.begin(), filters.end(), *filter);
    if (found == filters.end()) {
        safe_cprintf(nullptr, PRINTLVL_HIGH, "Didn't find %s.\n", gi.argv(2));
        return;
    }
    // Closes the gap and keeps the order. The ranges overlap, which std::copy allows when the
    // target starts before the source.
    std::copy(found + 1, filters.end(), found);
    numipfilters--;
    safe_cprintf(nullptr, PRINTLVL_HIGH, "Removed.\n");
}

void SVCmd_ListIP_f() {
    safe_cprintf(nullptr, PRINTLVL_HIGH, "Filter list:\n");
    for (const ipfilter_t& filter : Filters()) {
        safe_cprintf(nullptr, PRINTLVL_HIGH, "%3i.%3i.%3i.%3i\n", PartOf(filter, 0), PartOf(filter, 1),
                     PartOf(filter, 2), PartOf(filter, 3));
    }
}

// The file holds the console commands that build the list again.
void SVCmd_WriteIP_f() {
    const char* folder = gi.cvar("game", "", CVARFLAG_NONE)->string;
    const auto path = va("%s/listip.cfg", folder[0] ? folder : GAME_NAME);
    safe_cprintf(nullptr, PRINTLVL_HIGH, "Writing %s.\n", path.c_str());

    file_writer_t file(path);
    if (!file.IsOpen()) {
        safe_cprintf(nullptr, PRINTLVL_HIGH, "Couldn't open %s\n", path.c_str());
        return;
    }
    file.WriteText(va("set filterban %d\n", IntOf(filterban)));
    for (const ipfilter_t& filter : Filters()) {
        // Wildcard parts are written as 0 and become wildcards again when parsed. The leading "sv"
        // puts the address at argv(2), where SVCmd_AddIP_f reads it.
        file.WriteText(
            va("sv addip %i.%i.%i.%i\n", PartOf(filter, 0), PartOf(filter, 1), PartOf(filter, 2), PartOf(filter, 3)));
    }
    // Without this call the destructor would delete the draft and the earlier list would remain.
    if (!file.Commit()) {
        safe_cprintf(nullptr, PRINTLVL_HIGH, "Couldn't write %s\n", path.c_str());
    }
}
