/*
 * Turns patterns into random text by replacing each <reference> with a choice of the rule it
 * names, until no reference is left. The constructor reads the rules of grammar.txt and then adds
 * names, callbacks and record offsets from the game's own tables, so that these follow the game
 * without edits to the text file. Expand and ExpandReference call each other, draw from the
 * caller's Dice and leave the rules unchanged.
 */
#include "fuzz/grammar.h"

#include <sstream>

#include "core/g_spawntable.h"
#include "fuzz/save_image.h"
#include "host/text.h"
#include "player/g_itemlist.h"

namespace fuzz {
namespace {

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The end is exclusive. Steps are four bytes, the size of the word that Poke overwrites.
void AddOffsets(std::vector<std::string>& choices, size_t begin, size_t end) {
    for (size_t offset = begin; offset < end; offset += sizeof(int32_t)) {
        choices.push_back(std::to_string(offset));
    }
}

}  // namespace

Grammar::Grammar() {
    ReadRules(host::ReadFile(DYX_FUZZ_DIR "/grammar.txt").value());
    AddRulesOfTables();
    AddRulesOfRecords();
    // The text file cannot spell these two, as it is itself split into lines.
    rules_["newline"] = {"\n"};
    rules_["return"] = {"\r"};
}

void Grammar::ReadRules(std::string_view text) {
    for (const std::string& line : SplitLines(text)) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // A rule line must contain " = ". The space added at the end lets getline deliver an empty
        // last choice: "a |" gives "a" and "", where without it the second would be lost.
        const size_t equals = line.find(" = ");
        std::istringstream choices(line.substr(equals + 2) + ' ');
        for (std::string choice; std::getline(choices, choice, '|');) {
            // A name that occurs on several lines collects the choices of them all.
            rules_[line.substr(0, equals)].push_back(Trimmed(choice));
        }
    }
}

void Grammar::AddRulesOfTables() {
    for (const spawn_t& row : SpawnTable()) {
        rules_["class"].push_back(row.name);
    }
    for (const gitem_t& item : itemlist) {
        // Some items lack one of the two names, and a string cannot be made from null.
        if (item.classname) {
            rules_["item"].push_back(item.classname);
        }
        if (item.pickup_name) {
            rules_["pickup"].push_back(item.pickup_name);
        }
    }
}

void Grammar::AddRulesOfRecords() {
    for (const field_t& field : NamedMembers()) {
        const std::string name = field.name;
        const char* values = field.type == F_EDICT     ? "entity_value"
                             : field.type == F_ITEM    ? "item_value"
                             : field.type == F_LSTRING ? "text_value"
                                                       : nullptr;
        if (values) {
            // Pick draws evenly, so entering a line twice doubles its chance. The <value> stays
            // unexpanded here and is drawn anew at each use.
            rules_["pointer"].insert(rules_["pointer"].end(), 2, name + " <" + values + '>');
        } else if (!field.kind) {
            // Plain numbers: neither a pointer nor a callback.
            rules_["member"].push_back(name);
        } else {
            // One rule per callback member, holding the saved entries of its kind, so that a
            // script mostly names a function that fits the member.
            const std::string rule = "saved " + name;
            for (const saved_entry_t* entry = FirstSavedEntry(); entry; entry = entry->next) {
                if (entry->kind == field.kind) {
                    rules_[rule].emplace_back(entry->name);
                }
            }
            rules_["pointer"].push_back(name + " null");
            // These four are called on entities of every kind.
            const bool common = name == "think" || name == "prethink" || name == "touch" || name == "use";
            // With six entries against one "null", a think line names a callback six times out of
            // seven; a rarer member's does so two times out of three.
            rules_["pointer"].insert(rules_["pointer"].end(), common ? 6 : 2, name + " <" + rule + '>');
        }
    }

    AddOffsets(rules_["entity_offset"], 0, sizeof(edict_t));
    AddOffsets(rules_["level_offset"], 0, sizeof(level_locals_t));

    // Leaves out the long texts and the bulk of the inventories.
    std::vector<std::string>& client = rules_["client_offset"];
    AddOffsets(client, 0, offsetof(gclient_t, pers));
    // The client holds two records of this type, and both get the same cut: from netname to the
    // last real item, then from the end of the inventory array to the end of the record.
    for (const size_t pers : {offsetof(gclient_t, pers), offsetof(gclient_t, resp.coop_respawn)}) {
        const size_t inventory = pers + offsetof(client_persistant_t, inventory);
        AddOffsets(client, pers + offsetof(client_persistant_t, netname), inventory + ITEM_COUNT * sizeof(int));
        AddOffsets(client, inventory + MAX_ITEMS * sizeof(int), pers + sizeof(client_persistant_t));
    }
    AddOffsets(client, offsetof(gclient_t, resp.enterframe), offsetof(gclient_t, menu));
}

std::string Grammar::ExpandReference(const std::string& reference, Dice& dice) const {
    // A range such as "0..9999" includes both ends. ToInt stops at the first dot, so the whole
    // reference can be passed for the lower one.
    if (const size_t dots = reference.find(".."); dots != reference.npos) {
        return std::to_string(dice.Between(ToInt(reference), ToInt(reference.substr(dots + 2))));
    }
    const size_t star = reference.find('*');
    // Expanded once and then repeated, so "name*3" gives three equal copies, not three draws.
    const std::string once = Expand(dice.Pick(Choices(reference.substr(0, star))), dice);
    std::string text;
    for (int times = star == reference.npos ? 1 : ToInt(reference.substr(star + 1)); times > 0; times--) {
        text += once;
    }
    return text;
}

// Every '<' needs a '>' after it. Inserted text has already been expanded and is not scanned
// again; a '>' on its own passes through.
std::string Grammar::Expand(std::string_view pattern, Dice& dice) const {
    std::string text;
    for (size_t open; (open = pattern.find('<')) != pattern.npos;) {
        const size_t close = pattern.find('>', open);
        text += pattern.substr(0, open);
        text += ExpandReference(std::string(pattern.substr(open + 1, close - open - 1)), dice);
        pattern.remove_prefix(close + 1);
    }
    return text.append(pattern);
}

}  // namespace fuzz
