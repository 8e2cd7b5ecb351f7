/*
 * Builds map text and server variables through calls that can be chained. An Entity collects its
 * key lines as text at once, while a Room holds its entities back until Text writes the world
 * first and the others after it. Model numbers and default start spots are settled only there,
 * when all entities are known.
 */
#include "tests/support/room.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "host/text.h"

namespace {

constexpr float HALF = 1024;
constexpr float WALL = 64;

struct Spots {
    const char* classname;
    float first_x;
    int count;
};

constexpr Spots SPOTS[] = {
    {"info_player_start", -896, 1},
    {"info_player_coop", -768, 3},
    {"info_player_deathmatch", -384, 8},
};

// Drops trailing zeros, so 24.0 is written as "24" and 0.5 as "0.5".
std::string NumberText(double value) {
    return host::Format("%.10g", value);
}

std::string VectorText(const vec3_t& v) {
    return NumberText(v.x) + ' ' + NumberText(v.y) + ' ' + NumberText(v.z);
}

}  // namespace

Entity::Entity(const std::string& classname) : classname_(classname) {
    Key("classname", classname);
}

// Lines are appended and not replaced, so a key given twice appears twice, in the order of the
// calls. Box and Cut depend on this: a cut belongs to the box line before it.
Entity& Entity::Key(const std::string& key, const std::string& value) {
    keys_ += '"' + key + "\" \"" + value + "\"\n";
    return *this;
}

Entity& Entity::Key(const std::string& key, double value) {
    return Key(key, NumberText(value));
}

Entity& Entity::Key(const std::string& key, const vec3_t& value) {
    return Key(key, VectorText(value));
}

Entity& Entity::Box(const vec3_t& mins, const vec3_t& maxs, const std::string& words) {
    has_brushes_ = true;
    return Key("_box", VectorText(mins) + ' ' + VectorText(maxs) + (words.empty() ? "" : ' ' + words));
}

Entity& Entity::Cut(const vec3_t& normal, float distance) {
    return Key("_cut", VectorText(normal) + ' ' + NumberText(distance));
}

Room::Room() {
    Enclose(HALF, 0, CEILING);
}

Room Room::Hall(float half_width, float floor, float ceiling) {
    Room room = Empty();
    room.Enclose(half_width, floor, ceiling);
    return room;
}

// Six slabs lie around the open space. With half at 1024, out is 1088, and the floor and ceiling
// slabs reach that far to cover the tops and ends of the walls.
void Room::Enclose(float half, float floor, float ceiling) {
    const float out = half + WALL;
    Box({-out, -out, floor - WALL}, {out, out, floor});
    Box({-out, -out, ceiling}, {out, out, ceiling + WALL});
    Box({-out, -out, floor}, {-half, out, ceiling});
    Box({half, -out, floor}, {out, out, ceiling});
    Box({-out, -out, floor}, {out, -half, ceiling});
    Box({-out, half, floor}, {out, out, ceiling});
}

Room Room::Empty() {
    Room room;
    // The constructor has already enclosed the default room, so the world is replaced to drop
    // those brushes.
    room.world_ = Entity("worldspawn");
    room.with_spots_ = false;
    return room;
}

Room& Room::Add(const Entity& entity) {
    entities_.push_back(entity);
    return *this;
}

Room& Room::Box(const vec3_t& mins, const vec3_t& maxs, const std::string& words) {
    world_.Box(mins, maxs, words);
    return *this;
}

Room& Room::Cut(const vec3_t& normal, float distance) {
    world_.Cut(normal, distance);
    return *this;
}

Room& Room::Key(const std::string& key, const std::string& value) {
    world_.Key(key, value);
    return *this;
}

Room& Room::Key(const std::string& key, double value) {
    world_.Key(key, value);
    return *this;
}

std::string Room::Text() const {
    // Works on a copy, so the added spots and "model" keys do not stay in the room and Text can be
    // called again.
    std::vector<Entity> entities = entities_;
    for (const Spots& spots : SPOTS) {
        const bool has_own = std::any_of(entities_.begin(), entities_.end(),
                                         [&](const Entity& entity) { return entity.classname_ == spots.classname; });
        for (int i = 0; with_spots_ && !has_own && i < spots.count; ++i) {
            // Deathmatch spots run from x = -384 to -384 + 7 * 128 = 512; the last coop spot is at
            // -512, so the rows do not overlap.
            entities.push_back(Entity(spots.classname).At({spots.first_x + 128.0f * i, -960, 24}));
        }
    }

    std::string text = "{\n" + world_.keys_ + "}\n";
    int models = 0;
    for (Entity& entity : entities) {
        if (entity.has_brushes_) {
            // Counts only entities with brushes, in the order written, starting at "*1".
            entity.Key("model", host::Format("*%d", ++models));
        }
        text += "{\n" + entity.keys_ + "}\n";
    }
    return text;
}

Mode& Mode::Set(const std::string& name, const std::string& value) {
    cvars[name] = value;
    return *this;
}

Mode& Mode::Set(const std::string& name, double value) {
    return Set(name, NumberText(value));
}

Mode& Mode::With(const std::string& name, unsigned bits) {
    // A variable not yet set counts as 0, and bits already there stay: 1 with 6 gives 7.
    return Set(name, host::ParseInt(cvars[name]).value_or(0) | bits);
}

Mode SinglePlayer() {
    return Mode().Set("maxclients", 1);
}

Mode Coop() {
    return Mode().Set("coop", 1).Set("maxclients", 4);
}

Mode Deathmatch() {
    return Mode().Set("deathmatch", 1).Set("maxclients", 8);
}

Mode TeamPlay() {
    return Deathmatch().Set("dyx_team", 1);
}

Mode RedVersusBlue() {
    return TeamPlay().With("dyxflags", DYXFLAG_RED_BLUE_TEAMS);
}

Mode CaptureTheFlag() {
    return Deathmatch().Set("dyx_ctf", 1);
}
