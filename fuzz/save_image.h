// A save taken apart into its records, so that a script can damage them by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/g_fields.h"
#include "fuzz/script.h"

namespace fuzz {

// The members of an entity that a script can name: those of the field table, and those that most decide its nature.
const std::vector<field_t>& NamedMembers();

class SaveImage {
public:
    explicit SaveImage(const std::string& folder);

    // An ENTITY is a class name, a number that counts the records backwards, or "it": the one last changed.
    // A MEMBER is a name or an offset.
    //   set ENTITY MEMBER VALUE   a pointer takes a text, an ENTITY, "self", "unused", a callback's name or "null"
    //   all MEMBER VALUE          sets it in every entity but the world, the players and their bodies
    //   copy ENTITY MEMBER ENTITY takes the value of the second entity's member
    //   drop ENTITY
    //   client NUMBER OFFSET VALUE, locals OFFSET VALUE, game.sav DAMAGE, level.sav DAMAGE
    void Apply(std::string_view line);

    void Write() const;

private:
    struct Record {
        int32_t slot;
        std::string image;
        std::map<size_t, std::string> texts;  // by the offset of their member
    };

    Record& Find(std::string_view entity);
    void Set(Record& record, const field_t& member, std::string_view value);

    std::string folder_;
    std::string game_file_, level_head_;
    std::vector<Record> records_;
    std::string last_changed_;
    std::vector<std::string> level_damage_;
};

}  // namespace fuzz
