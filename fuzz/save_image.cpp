/*
 * Takes the two files of a save apart, lets script lines change the pieces, and puts them together
 * again. The constructor splits level.sav into a head and one Record per entity, while game.sav
 * stays a single string. Apply changes these pieces in memory, finding entities through Find and
 * storing typed values through Set, and nothing reaches the disk before Write. Constructor and
 * Write must agree on the layout: slot, entity image, then the entity's texts in the order of the
 * field table.
 */
#include "fuzz/save_image.h"

#include <algorithm>
#include <cstring>

#include "host/text.h"

namespace fuzz {
namespace {

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// Where the client records begin in game.sav.
constexpr size_t CLIENTS_AT = 16 + sizeof(game_locals_t);
// Where the level_locals_t begins in level.sav.
constexpr size_t LOCALS_AT = 8;
// Stands where the next record's slot would be.
constexpr int32_t END_OF_ENTITIES = -1;

template <class T>
T Load(std::string_view bytes, size_t offset) {
    T value;
    // Copied, since a value in the file need not be aligned for its type.
    std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

template <class T>
std::string BytesOf(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Cuts the piece off the front of the view, which must hold at least that many bytes.
std::string Take(std::string_view& bytes, size_t size) {
    std::string taken(bytes.substr(0, size));
    bytes.remove_prefix(size);
    return taken;
}

// Decides which members have a text behind the image. Reading and writing both ask it, or the
// texts would shift against each other.
bool IsText(const field_t& field) {
    return field.type == F_LSTRING && !(field.flags & FIELDFLAG_SPAWNTEMP);
}

field_t MemberOf(std::string_view word) {
    const auto found = std::ranges::find(NamedMembers(), word, &field_t::name);
    if (found != NamedMembers().end()) {
        return *found;
    }
    // Any other word is an offset, and one without a number is offset 0. The modulo leaves room
    // for a pointer-sized value, as Set and copy may not run past the image.
    return {.ofs = static_cast<unsigned>(ToInt(word)) % (sizeof(edict_t) - sizeof(intptr_t)), .type = F_INT};
}

intptr_t IdOf(std::string_view name) {
    const saved_entry_t* entry = FirstSavedEntry();
    while (entry && entry->name != name) {
        entry = entry->next;
    }
    // Unknown names give 0, so "null" needs no case of its own for callbacks.
    return entry ? entry->id : 0;
}

}  // namespace

const std::vector<field_t>& NamedMembers() {
    static const auto members = [] {
#define MEMBER(member) field_t{#member, offsetof(edict_t, member), F_INT}
        // These rows come before the field table's, and MemberOf takes the first match. Their kind
        // stays zero, so Grammar counts them as plain members.
        std::vector<field_t> rows = {
            MEMBER(s.frame),
            MEMBER(s.modelindex),
            MEMBER(svflags),
            MEMBER(solid),
            MEMBER(movetype),
            MEMBER(flags),
            MEMBER(nextthink),
            MEMBER(takedamage),
            MEMBER(deadflag),
            MEMBER(is_bot),
            MEMBER(velocity.x),
            MEMBER(mins.x),
            MEMBER(moveinfo.speed),
            MEMBER(monsterinfo.aiflags),
            MEMBER(monsterinfo.attack_state),
        };
#undef MEMBER
        std::ranges::copy_if(EntityFields(), std::back_inserter(rows), [](const field_t& field) {
            return !(field.flags & FIELDFLAG_SPAWNTEMP) && field.type != F_IGNORE;
        });
        return rows;
    }();
    return members;
}

SaveImage::SaveImage(const std::string& folder)
    : folder_(folder), game_file_(host::ReadFile(folder + "/game.sav").value()) {
    const std::string level_file = host::ReadFile(folder + "/level.sav").value();
    std::string_view rest = level_file;
    // In a save, the place of a text pointer holds the length of the text, which follows the
    // struct.
    const auto changemap_size = Load<size_t>(rest, LOCALS_AT + offsetof(level_locals_t, changemap));
    level_head_ = Take(rest, LOCALS_AT + sizeof(level_locals_t) + changemap_size);
    while (Load<int32_t>(rest, 0) != END_OF_ENTITIES) {
        // Braces evaluate from left to right, so the slot is taken before the image.
        Record record = {Load<int32_t>(Take(rest, sizeof(int32_t)), 0), Take(rest, sizeof(edict_t))};
        for (const field_t& field : EntityFields()) {
            if (IsText(field)) {
                record.texts[field.ofs] = Take(rest, Load<size_t>(record.image, field.ofs));
            }
        }
        records_.push_back(std::move(record));
    }
}

SaveImage::Record& SaveImage::Find(std::string_view entity) {
    if (entity == "it") {
        entity = last_changed_;
    }
    // A stored text includes its terminating null; c_str() leaves that out of the comparison.
    const auto found = std::ranges::find_if(
        records_, [&](Record& record) { return record.texts[offsetof(edict_t, classname)].c_str() == entity; });
    // Counts from the end and wraps round: with 10 records, 0 is the last, 1 the one before, and
    // 10 the last again. An unknown name reads as 0.
    return found != records_.end() ? *found : records_.rbegin()[static_cast<unsigned>(ToInt(entity)) % records_.size()];
}

void SaveImage::Set(Record& record, const field_t& member, std::string_view value) {
    // Replaces as many bytes as it writes, so the image keeps its size.
    const auto store = [&](intptr_t number) { record.image.replace(member.ofs, sizeof number, BytesOf(number)); };
    const bool is_null = value == "null";
    switch (member.type) {
    case F_LSTRING:
        record.texts[member.ofs] = is_null ? "" : std::string(value) + '\0';
        // Image and text must change together. "abc" is stored as four bytes with length 4, and
        // "null" as no bytes with length 0.
        return store(std::ssize(record.texts[member.ofs]));
    case F_EDICT:
        if (value == "self") {
            return store(record.slot);
        }
        // "unused" is the slot just after that of the last record.
        return store(is_null ? -1 : value == "unused" ? records_.back().slot + 1 : Find(value).slot);
    case F_ITEM:
        return store(is_null ? -1 : ToInt(value));
    case F_FUNCTION:
    case F_MMOVE:
        return store(IdOf(value));
    default:
        // Writes four bytes, unlike the pointer-sized store above.
        return Poke(record.image, member.ofs, value);
    }
}

void SaveImage::Apply(std::string_view line) {
    Words words(line);
    const std::string_view verb = words.Next();
    if (verb == "all") {
        const field_t member = MemberOf(words.Next());
        for (Record& record : records_) {
            // The limit comes from the running game, not from the image of game.sav.
            if (record.slot > game.maxclients + BODY_QUEUE_SIZE) {
                Set(record, member, words.Rest());
            }
        }
    } else if (verb == "set" || verb == "copy") {
        if (const std::string_view entity = words.Next(); entity != "it") {
            // Keeps the word, not the record, so "it" is looked up anew each time and may lead
            // elsewhere after a change of classname or a drop.
            last_changed_ = entity;
        }
        Record& record = Find("it");
        const field_t member = MemberOf(words.Next());
        if (verb == "set") {
            Set(record, member, words.Rest());
        } else if (member.type != F_LSTRING) {
            // Copies the raw bytes. Texts are left out, since a length without its text would
            // shift everything behind it.
            const std::string value = Find(words.Next()).image.substr(member.ofs, sizeof(intptr_t));
            record.image.replace(member.ofs, value.size(), value);
        }
    } else if (verb == "drop" && records_.size() > 1) {
        // The last record is never dropped, because Find divides by their number.
        records_.erase(records_.begin() + (&Find(words.Next()) - records_.data()));
    } else if (verb == "client") {
        const size_t client_at = CLIENTS_AT + static_cast<unsigned>(words.Int()) * sizeof(gclient_t);
        const unsigned offset = words.Int();
        // Poke wraps the offset, so a client number that is too large still lands inside the file.
        Poke(game_file_, client_at + offset, words.Next());
    } else if (verb == "locals") {
        const unsigned offset = words.Int();
        Poke(level_head_, LOCALS_AT + offset, words.Next());
    } else if (verb == "game.sav") {
        Damage(game_file_, words);
    } else if (verb == "level.sav") {
        // Waits for Write, since level.sav is not in one piece until then. Damage to it therefore
        // comes after all changes to records, wherever its line stands.
        level_damage_.emplace_back(words.Rest());
    }
}

void SaveImage::Write() const {
    std::string level_file = level_head_;
    for (const Record& record : records_) {
        level_file += BytesOf(record.slot) + record.image;
        for (const field_t& field : EntityFields()) {
            if (IsText(field)) {
                level_file += record.texts.at(field.ofs);
            }
        }
    }
    level_file += BytesOf(END_OF_ENTITIES);
    // Damages the assembled copy and not the pieces, so writing twice gives the same files.
    for (const std::string& damage : level_damage_) {
        Damage(level_file, Words(damage));
    }
    WriteBytes(folder_ + "/game.sav", game_file_);
    WriteBytes(folder_ + "/level.sav", level_file);
}

}  // namespace fuzz
