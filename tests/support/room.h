// Builds the maps and the server settings that tests play with.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/q_shared.h"

// One block of a map:
//
//     Entity("monster_berserk").At({200, 0, 24}).Key("angle", 180)
//     Entity("func_door").Box({96, -64, 0}, {112, 64, 128}).Key("targetname", "gate")
class Entity {
public:
    explicit Entity(const std::string& classname);

    Entity& At(const vec3_t& origin) { return Key("origin", origin); }
    Entity& Key(const std::string& key, const std::string& value);
    Entity& Key(const std::string& key, double value);
    Entity& Key(const std::string& key, const vec3_t& value);

    // A brush, relative to the origin if there is one. The room gives a brush entity its "model" key.
    // The words are water, slime, lava, window, ladder, clip and sky; without one the brush is plain solid.
    Entity& Box(const vec3_t& mins, const vec3_t& maxs, const std::string& words = "");
    // Trims the last box to normal · point <= distance.
    Entity& Cut(const vec3_t& normal, float distance);

private:
    friend class Room;

    std::string classname_;
    std::string keys_;
    bool has_brushes_ = false;
};

// A closed room, from -1024 to 1024 in x and y. The floor is at z = 0, so a player stands at z = 24; the ceiling is at
// 512. The start spots of all modes stand out of the way along the wall at y = -960, each kind only if the test adds
// none of that class itself. Entities spawn in the order added, before the start spots.
class Room {
public:
    static constexpr float CEILING = 512;

    Room();
    // Only a worldspawn: no brushes and no start spots.
    static Room Empty();
    // A closed room of another width, without start spots; its floor and ceiling may lie elsewhere too.
    static Room Hall(float half_width, float floor = 0, float ceiling = CEILING);

    Room& Add(const Entity& entity);
    // The world's brushes and keys, as for an Entity.
    Room& Box(const vec3_t& mins, const vec3_t& maxs, const std::string& words = "");
    Room& Cut(const vec3_t& normal, float distance);
    Room& Key(const std::string& key, const std::string& value);
    Room& Key(const std::string& key, double value);

    std::string Text() const;

private:
    void Enclose(float half, float floor, float ceiling);

    Entity world_{"worldspawn"};
    std::vector<Entity> entities_;
    bool with_spots_ = true;
};

// The variables that a server is started with: Deathmatch().Set("fraglimit", 5).With("dmflags", DMFLAG_NO_HEALTH)
struct Mode {
    std::map<std::string, std::string> cvars;

    Mode& Set(const std::string& name, const std::string& value);
    Mode& Set(const std::string& name, double value);
    // Adds bits to an option word.
    Mode& With(const std::string& name, unsigned bits);
};

Mode SinglePlayer();  // 1 client
Mode Coop();          // 4 clients
Mode Deathmatch();    // 8 clients, like those below
Mode TeamPlay();      // one team for each class
Mode RedVersusBlue();
Mode CaptureTheFlag();
