/*
 * Looks up the title of a map by walking a fixed table until a name matches exactly. The names and
 * titles are views of string literals, so a returned title stays valid for the whole run and needs
 * no copy.
 */
#include "launcher/map_titles.h"

namespace launcher {
namespace {

struct KnownMap {
    std::string_view name;
    std::string_view title;
};

// A new map needs just one more row here. The order matters only if a name occurs twice, since the
// first match wins.
constexpr KnownMap KNOWN_MAPS[] = {
    // Our own.
    {"dyxdm1", "Storage Room 37"},
    {"dyxdm2", "The Pump House"},
    {"dyxdm3", "Four Corners"},
    {"dyxdm4", "Secrets"},
    {"dyxdm5", "Golden"},
    {"dyxdm6", "Projectile Madnezz"},
    {"dyxdm7", "Slag Heap"},
    {"dyxdm8", "Deimos Station"},
    {"dyxdm9", "Lair of the Black Templars"},
    {"dyxdm10", "Secrets of the Lost Temple"},
    {"dyxdm11", "Cataclyzm"},
    {"dyxdm12", "Revenge of the Space Pyrates"},
    {"dyxdm13", "Final Restingplace"},
    {"dyxdm14", "Cold War"},
    {"dyxdm15", "Darkened Hearts"},
    {"dyxdm16", "Dwelling Hatred"},
    {"dyxctf1", "Halls of Elrond"},
    {"dyxctf2", "Hillsides"},
    {"dyx1", "The Teleporter"},
    {"dyx2", "The Wastelands"},
    {"dyx3", "Caverns of Fear"},
    {"secret1", "8-bit Nightmares"},
    {"dyx4", "The Forgery"},
    {"dyx5", "The Soul Harvestry"},
    {"dyx6", "The Circle"},
    {"dyx7", "City of Evil"},
    {"dyx8", "The Caconest"},
    {"dyx9", "Mouth of the Beast"},

    // The host game's.
    {"biggun", "Heavy Gun"},
    {"boss1", "Boss 1"},
    {"boss2", "Boss 2"},
    {"command", "Command"},
    {"fact1", "Factory 1"},
    {"fact3", "Factory 3"},
    {"jail2", "Jail 2"},
    {"jail3", "Jail 3"},
    {"jail4", "Jail 4"},
    {"jail5", "Jail 5"},
    {"lab", "Laboratory"},
    {"mine1", "Mine 1"},
    {"mine2", "Mine 2"},
    {"mine3", "Mine 3"},
    {"mine4", "Mine 4"},
    {"power2", "Power 2"},
    {"security", "Security"},
    {"space", "Space"},
    {"strike", "Strike"},
};

}  // namespace

std::string_view MapTitle(std::string_view name) {
    for (const KnownMap& map : KNOWN_MAPS) {
        // Whole names are compared, so "dyxdm1" does not match the row of "dyxdm10". A name still
        // being typed, such as "dyxdm", or an empty one falls through to "User Map".
        if (map.name == name) {
            return map.title;
        }
    }
    return "User Map";
}

}  // namespace launcher
