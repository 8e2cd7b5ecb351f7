/*
 * Sends a player's message to his own side, after replacing its percent macros with facts about
 * him. CTFSay_Team strips the quotes and lets ExpandMacros build the text once for all listeners;
 * Expand turns each macro letter into its piece of text. The place macro takes the longest path:
 * BestLandmark picks a known item nearby, and Bearing and Article put words around its name.
 */
#include "generations/g_dyxchat.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxctf.h"
#include "generations/g_dyxtech.h"
#include "generations/g_dyxutil.h"
#include "player/g_itemlist.h"

namespace {

constexpr size_t LONGEST_MESSAGE = 1023;
using message_t = text_t<LONGEST_MESSAGE + 1>;

constexpr float LANDMARK_RANGE = 1024;

struct loc_name_t {
    item_id_t item;
    int priority;  // the lower, the better known
};

// The items by which players name a place.
constexpr loc_name_t loc_names[] = {
    {ITEM_FLAG_TEAM1, 1},   {ITEM_FLAG_TEAM2, 1},      {ITEM_QUAD, 2},           {ITEM_INVULNERABILITY, 2},
    {ITEM_BFG, 3},          {ITEM_RAILGUN, 4},         {ITEM_ROCKETLAUNCHER, 4}, {ITEM_HYPERBLASTER, 4},
    {ITEM_CHAINGUN, 4},     {ITEM_GRENADELAUNCHER, 4}, {ITEM_MACHINEGUN, 4},     {ITEM_SUPERSHOTGUN, 4},
    {ITEM_SHOTGUN, 4},      {ITEM_POWER_SCREEN, 5},    {ITEM_POWER_SHIELD, 5},   {ITEM_ARMOR_BODY, 6},
    {ITEM_ARMOR_COMBAT, 6}, {ITEM_ARMOR_JACKET, 6},    {ITEM_SILENCER, 7},       {ITEM_BREATHER, 7},
    {ITEM_ENVIRO, 7},       {ITEM_ADRENALINE, 7},      {ITEM_BANDOLIER, 8},      {ITEM_PACK, 8},
};

struct landmark_t {
    const edict_t* ent;
    const loc_name_t* name;
    float distance;
    bool in_sight;
};

const loc_name_t* LocNameOf(const edict_t* ent) {
    for (const loc_name_t& name : loc_names) {
        if (HasClassname(ent, itemlist[name.item].classname)) {
            return &name;
        }
    }
    return nullptr;
}

// What is in sight beats what is not, and only there does it count how well known an item is.
bool IsBetter(const landmark_t& a, const landmark_t& b) {
    // In sight, a quad (2) at 900 units beats a shotgun (4) at 100. With both out of sight the
    // shotgun wins, since only distance counts there.
    if (a.in_sight != b.in_sight) {
        return a.in_sight;
    }
    if (a.in_sight && a.name->priority != b.name->priority) {
        return a.name->priority < b.name->priority;
    }
    return a.distance < b.distance;
}

landmark_t BestLandmark(const edict_t* who) {
    landmark_t best{};
    // Each call goes on from the entity found last, and null starts the search. A candidate has to
    // be strictly better to replace the best, so the first one found keeps a tie.
    for (edict_t* ent = nullptr; (ent = loc_findradius(ent, who->s.origin, LANDMARK_RANGE));) {
        if (const loc_name_t* name = LocNameOf(ent)) {
            const landmark_t candidate = {ent, name, Distance(ent->s.origin, who->s.origin), loc_CanSee(ent, who)};
            if (!best.ent || IsBetter(candidate, best)) {
                best = candidate;
            }
        }
    }
    return best;
}

const char* Bearing(const vec3_t& offset) {
    // The offset runs from the item to the player, so a positive z puts him above it. Height
    // counts only when it exceeds both horizontal parts: (30, 40, 50) gives above, (30, 60, 50)
    // gives near.
    if (std::fabs(offset.z) <= std::max(std::fabs(offset.x), std::fabs(offset.y))) {
        return "near ";
    }
    return offset.z > 0 ? "above " : "below ";
}

bool HasTwin(const edict_t* item) {
    for (const edict_t* other : EntitiesOfClass(item->classname)) {
        if (other != item) {
            return true;
        }
    }
    return false;
}

// Where the map has the item twice, the nearer base tells which is meant.
const char* Article(const edict_t* item) {
    const edict_t* red = CTFFindFlag(CTF_TEAM1);
    const edict_t* blue = CTFFindFlag(CTF_TEAM2);
    // Without both flags there are no bases to compare, and a single item needs no base to tell it
    // apart.
    if (!red || !blue || !HasTwin(item)) {
        return "the ";
    }
    const float to_red = Distance(item->s.origin, red->s.origin);
    const float to_blue = Distance(item->s.origin, blue->s.origin);
    return to_red < to_blue ? "the red " : to_blue < to_red ? "the blue " : "the ";
}

message_t Location(const edict_t* who) {
    const landmark_t landmark = BestLandmark(who);
    if (!landmark.ent) {
        return message_t("nowhere");
    }
    message_t text(who->waterlevel ? "in the water " : "");
    text.Append(Bearing(who->s.origin - landmark.ent->s.origin));
    text.Append(Article(landmark.ent));
    text.Append(itemlist[landmark.name->item].pickup_name);
    return text;
}

message_t Armor(const edict_t* who) {
    message_t text;
    const powerarmorkind_t power_armor = PowerArmorType(who);
    if (const int cells = Inventory(who, ITEM_CELLS); power_armor != POWERARMORKIND_NONE && cells != 0) {
        text.Appendf("%s with %i cells ", power_armor == POWERARMORKIND_SCREEN ? "Power Screen" : "Power Shield",
                     cells);
    }
    if (const item_id_t armor = ArmorIndex(who)) {
        // The cells part ends in a space, so the joining word can follow it directly.
        text.Append(text.empty() ? "" : "and ");
        text.Appendf("%i units of %s", Inventory(who, armor), itemlist[armor].pickup_name);
    }
    return text.empty() ? message_t("no armor") : text;
}

message_t PlayersInSight(const edict_t* who) {
    constexpr std::string_view COMMA = ", ";
    constexpr std::string_view AND = " and ";

    // A name waits until it is known whether another follows it.
    message_t text;
    // With A, B and C in sight, A is written when B turns up, and B after a comma when C does. C,
    // still waiting at the end, follows the last joining word: A, B and C. One name stands alone.
    const char* waiting = nullptr;
    for (const edict_t* player : ClientsInUse()) {
        const std::string_view name = player->client->pers.netname;
        // Counts the text as if both the waiting name and this one were in it, so the closing
        // lines stay within the limit. A name too long is passed over, and a shorter one may still
        // fit.
        const size_t length = text.size() + COMMA.size() + TextOf(waiting).size() + AND.size() + name.size();
        if (player == who || length > LONGEST_MESSAGE || !loc_CanSee(player, who)) {
            continue;
        }
        text.Append(text.empty() ? "" : COMMA);
        text.Append(TextOf(waiting));
        waiting = name.data();
    }
    text.Append(text.empty() ? "" : AND);
    text.Append(waiting ? waiting : "no one");
    return text;
}

message_t Expand(const edict_t* who, char macro) {
    switch (ToLower(macro)) {
    case 'a':
        return Armor(who);
    case 'h':
        return who->health > 0 ? va("%i health", who->health) : message_t("dead");
    case 'l':
        return Location(who);
    case 'n':
        return PlayersInSight(who);
    case 't': {
        const gitem_t* tech = CTFWhat_Tech(who);
        return tech ? va("the %s", tech->pickup_name) : message_t("no powerup");
    }
    case 'w': {
        const gitem_t* weapon = who->client->pers.weapon;
        return message_t(weapon ? weapon->pickup_name : "none");
    }
    default:
        // An unknown letter stands for itself, so a doubled percent sign yields a single one.
        return message_t({&macro, 1});
    }
}

message_t ExpandMacros(const edict_t* who, std::string_view text) {
    message_t message;
    for (size_t i = 0; i < text.size() && message.size() < LONGEST_MESSAGE; i++) {
        if (text[i] != '%') {
            message.Append(text.substr(i, 1));
        } else if (++i < text.size()) {
            // The index is now on the macro letter, and the loop steps past it. A percent sign at
            // the very end has no letter and is dropped. Inserted text is not scanned again, so a
            // percent sign in a player's name expands nothing.
            message.Append(Expand(who, text[i]));
        }
    }
    return message;
}

bool HearsTeamChat(const edict_t* player, const edict_t* speaker) {
    return HasRedAndBlueTeams() ? player->client->resp.team == speaker->client->resp.team
                                : ClassOf(player) == ClassOf(speaker);
}

}  // namespace

void CTFSay_Team(edict_t* who, std::string_view message) {
    if (message.starts_with('"')) {
        message.remove_prefix(1);
        // The last character goes as the closing quote. A lone quote has left the view empty by
        // now, and removing from an empty view is undefined.
        message.remove_suffix(message.empty() ? 0 : 1);
    }

    const message_t expanded = ExpandMacros(who, message);
    for (edict_t* player : ClientsInUse()) {
        if (HearsTeamChat(player, who)) {
            safe_cprintf(player, PRINTLVL_CHAT, "(%s): %s\n", who->client->pers.netname, expanded.c_str());
        }
    }
}
