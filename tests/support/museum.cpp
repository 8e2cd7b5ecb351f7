/*
 * Lays out a hall from the module's own spawn table and item list, so a class added to either gets
 * a place without a change here. Places come sorted by distance and are used up from the middle
 * outwards, so the order of the calls in Museum decides what stands near the player.
 */
#include "tests/support/museum.h"

#include <algorithm>
#include <string_view>

#include "core/g_spawntable.h"
#include "player/g_itemlist.h"

namespace {

constexpr float HALF_WIDTH = 2800;
// Gives 19 by 19, or 361, places. The outermost lie at 9 * 280 = 2520, inside the walls at 2800.
constexpr int RINGS = 9;
constexpr float SPACING = 280;

// Places on a grid, the nearest to the middle last.
std::vector<vec3_t> Places() {
    std::vector<vec3_t> places;
    for (int x = -RINGS; x <= RINGS; x++) {
        for (int y = -RINGS; y <= RINGS; y++) {
            places.push_back({x * SPACING, y * SPACING, 72});
        }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const vec3_t& a, const vec3_t& b) { return DotProduct(a, a) > DotProduct(b, b); });
    return places;
}

Entity Exhibit(std::string_view name) {
    Entity entity{std::string(name)};
    // These classes get a brush. At z = 72 its underside is at 24, clear of the floor.
    if (name.starts_with("func_") || name.starts_with("trigger_") || name.starts_with("turret_b")) {
        entity.Box({-48, -48, -48}, {48, 48, 48});
    }
    if (name == "func_train" || name == "misc_viper" || name == "misc_strogg_ship") {
        entity.Key("target", "corner1");
    }
    // A level exit would end the visit, and an actor's target is for actors to reach.
    if (name != "target_changelevel" && name != "target_actor" && !name.starts_with("info_")) {
        entity.Key("targetname", "exhibit");
    }
    return entity;
}

}  // namespace

Room Museum() {
    Room room = Room::Hall(HALF_WIDTH);
    std::vector<vec3_t> places = Places();
    const auto place = [&](Entity entity) {
        room.Add(entity.At(places.back()));
        // Nothing checks for an empty list, so the exhibits must not outnumber the places.
        places.pop_back();
    };
    place(Entity("info_player_start"));
    for (const bool monsters : {true, false}) {
        for (const spawn_t& row : SpawnTable()) {
            const std::string_view name = row.name;
            if (name != "worldspawn" && name != "info_player_start" && name.starts_with("monster_") == monsters) {
                place(Exhibit(name));
            }
        }
    }
    for (const gitem_t& item : itemlist) {
        // A flag would switch the game to capture the flag.
        if (item.classname && !std::string_view(item.classname).starts_with("item_flag")) {
            place(Entity(item.classname));
        }
    }

    // The two corners target each other, so whatever follows them has a next corner at each end.
    place(Entity("path_corner").Key("targetname", "corner1").Key("target", "corner2"));
    place(Entity("path_corner").Key("targetname", "corner2").Key("target", "corner1"));
    for (const double delay : {1.0, 3.5}) {
        place(Entity("trigger_always").Key("target", "exhibit").Key("delay", delay));
    }
    return room;
}
