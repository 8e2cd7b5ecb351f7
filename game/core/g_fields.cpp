/*
 * Describes members of edict_t and spawn_temp_t as rows of name, byte offset, type and flags, so
 * that a caller can reach a member without knowing it by name. The macros build the rows, and the
 * flags tell which record an offset belongs to and whether a map key may set it. EntityFields
 * hands out the whole table and FindMapKey a single row of it. Both refer to the same constant
 * array, so their results stay valid while the program runs.
 */
#include "core/g_fields.h"

#include <cstddef>

#include "core/name_index.h"

namespace {

// An entity has a base class, but it is a plain one, for which every compiler defines offsetof.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#define KEY(name, member, type) \
    { name, offsetof(edict_t, member), type }
// This offset counts from the start of spawn_temp_t, not of edict_t. Test FIELDFLAG_SPAWNTEMP
// before adding ofs to a base, or the access lands in an unrelated member of the wrong record.
#define TEMP(name, member, type) \
    { name, offsetof(spawn_temp_t, member), type, FIELDFLAG_SPAWNTEMP }
// The flag makes FindMapKey answer null for these names, so a map that has a key "enemy" or
// "owner" cannot write text over an entity pointer.
#define LINK(name, member) \
    { name, offsetof(edict_t, member), F_EDICT, FIELDFLAG_NOSPAWN }
// The kind is worked out from the member's declared type, so a row follows along when a role
// changes in the record. The edict_t inside decltype is never created.
#define SAVED(name, member, field_type) \
    { name, offsetof(edict_t, member), field_type, FIELDFLAG_NOSPAWN, saved_kind<decltype(edict_t{}.member)> }

// The order is that of the texts in a level file.
constexpr field_t fields[] = {
    KEY("classname", classname, F_LSTRING),
    KEY("model", model, F_LSTRING),
    KEY("spawnflags", spawnflags, F_INT),
    KEY("speed", speed, F_FLOAT),
    KEY("accel", accel, F_FLOAT),
    KEY("decel", decel, F_FLOAT),
    KEY("target", target, F_LSTRING),
    KEY("targetname", targetname, F_LSTRING),
    KEY("pathtarget", pathtarget, F_LSTRING),
    KEY("deathtarget", deathtarget, F_LSTRING),
    KEY("killtarget", killtarget, F_LSTRING),
    KEY("combattarget", combattarget, F_LSTRING),
    KEY("message", message, F_LSTRING),
    KEY("team", team, F_LSTRING),
    KEY("wait", wait, F_FLOAT),
    KEY("delay", delay, F_FLOAT),
    KEY("random", random, F_FLOAT),
    KEY("move_origin", move_origin, F_VECTOR),
    KEY("move_angles", move_angles, F_VECTOR),
    KEY("style", style, F_INT),
    KEY("count", count, F_INT),
    KEY("health", health, F_INT),
    KEY("sounds", sounds, F_INT),
    {"light", 0, F_IGNORE},
    KEY("dmg", dmg, F_INT),
    KEY("mass", mass, F_INT),
    KEY("volume", volume, F_FLOAT),
    KEY("attenuation", attenuation, F_FLOAT),
    KEY("map", map, F_LSTRING),
    KEY("origin", s.origin, F_VECTOR),
    KEY("angles", s.angles, F_VECTOR),
    KEY("angle", s.angles, F_ANGLEHACK),

    LINK("goalentity", goalentity),
    LINK("movetarget", movetarget),
    LINK("enemy", enemy),
    LINK("oldenemy", oldenemy),
    LINK("activator", activator),
    LINK("groundentity", groundentity),
    LINK("teamchain", teamchain),
    LINK("teammaster", teammaster),
    LINK("owner", owner),
    LINK("mynoise", mynoise),
    LINK("mynoise2", mynoise2),
    LINK("target_ent", target_ent),
    LINK("chain", chain),
    SAVED("prethink", prethink, F_FUNCTION),
    SAVED("think", think, F_FUNCTION),
    SAVED("blocked", blocked, F_FUNCTION),
    SAVED("touch", touch, F_FUNCTION),
    SAVED("use", use, F_FUNCTION),
    SAVED("pain", pain, F_FUNCTION),
    SAVED("die", die, F_FUNCTION),
    SAVED("stand", monsterinfo.stand, F_FUNCTION),
    SAVED("idle", monsterinfo.idle, F_FUNCTION),
    SAVED("search", monsterinfo.search, F_FUNCTION),
    SAVED("walk", monsterinfo.walk, F_FUNCTION),
    SAVED("run", monsterinfo.run, F_FUNCTION),
    SAVED("dodge", monsterinfo.dodge, F_FUNCTION),
    SAVED("attack", monsterinfo.attack, F_FUNCTION),
    SAVED("melee", monsterinfo.melee, F_FUNCTION),
    SAVED("sight", monsterinfo.sight, F_FUNCTION),
    SAVED("checkattack", monsterinfo.checkattack, F_FUNCTION),
    SAVED("currentmove", monsterinfo.currentmove, F_MMOVE),
    SAVED("endfunc", moveinfo.endfunc, F_FUNCTION),

    TEMP("lip", lip, F_INT),
    TEMP("distance", distance, F_INT),
    TEMP("height", height, F_INT),
    TEMP("noise", noise, F_LSTRING),
    TEMP("pausetime", pausetime, F_FLOAT),
    TEMP("item", item, F_LSTRING),
    KEY("item", item, F_ITEM),  // the row above takes the map key
    TEMP("gravity", gravity, F_LSTRING),
    TEMP("sky", sky, F_LSTRING),
    TEMP("skyrotate", skyrotate, F_FLOAT),
    TEMP("skyaxis", skyaxis, F_VECTOR),
    TEMP("minyaw", minyaw, F_FLOAT),
    TEMP("maxyaw", maxyaw, F_FLOAT),
    TEMP("minpitch", minpitch, F_FLOAT),
    TEMP("maxpitch", maxpitch, F_FLOAT),
    TEMP("nextmap", nextmap, F_LSTRING),
};

}  // namespace

// Includes the rows that FindMapKey holds back. Names are not unique here: "item" stands for a
// spawn_temp_t text and for an edict_t pointer.
std::span<const field_t> EntityFields() {
    return fields;
}

const field_t* FindMapKey(std::string_view key) {
    // Built on the first call and kept, which is enough because the table is constant.
    static const name_index_t index(fields, &field_t::name);
    const field_t* field = index.Find(key);
    // The flag is tested after the lookup, so a NOSPAWN row that is found gives null even if
    // another row of that name could be set. "light" gives its F_IGNORE row, not null, which tells
    // it from an unknown key.
    return field && !(field->flags & FIELDFLAG_NOSPAWN) ? field : nullptr;
}
