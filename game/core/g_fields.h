// The table of entity members that drives both the parsing of map keys and the save files.
#pragma once

#include <span>
#include <string_view>

#include "core/g_local.h"

enum fieldtype_t {
    F_INT,
    F_FLOAT,
    F_LSTRING,  // a text in level memory
    F_GSTRING,  // a text in game memory
    F_VECTOR,
    F_ANGLEHACK,  // one number, stored as the yaw of a vector
    F_EDICT,
    F_ITEM,
    F_CLIENT,
    F_FUNCTION,
    F_MMOVE,
    F_IGNORE,
};

enum fieldflags_t : uint32_t {
    FIELDFLAG_NONE = 0,
    FIELDFLAG_SPAWNTEMP = 0x1,  // a member of `st`, which saves skip
    FIELDFLAG_NOSPAWN = 0x2,    // for saves only: no map key sets it
};
DYX_BIT_WORD(fieldflags_t);

struct field_t {
    const char* name;
    size_t ofs;
    fieldtype_t type;
    fieldflags_t flags;
    saved_kind_t kind;  // what an F_FUNCTION or F_MMOVE member may point to
};

std::span<const field_t> EntityFields();

// The row that a map key sets, or null.
const field_t* FindMapKey(std::string_view key);
