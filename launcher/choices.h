// Everything that the player can choose in the launcher, with its defaults.
#pragma once

#include <string>
#include <vector>

namespace launcher {

// These three are in the order of their lists in the window.
enum class GameMode { SINGLE_PLAYER, COOPERATIVE, DEATHMATCH, CLASS_TEAMS, RED_VS_BLUE, CAPTURE_THE_FLAG };
enum class ForcedClass { NONE, DIVAR, ZODIZ, AXE };
enum class Skill { EASY, NORMAL, HARD, VERY_HARD };

struct Choices {
    GameMode mode = GameMode::DEATHMATCH;
    ForcedClass forced_class = ForcedClass::NONE;
    Skill skill = Skill::NORMAL;

    bool dedicated = false;
    bool fully_loaded = false;
    bool use_key = false;
    bool no_map_voting = false;
    bool ctf_base_respawn = false;

    // As typed: only a whole number above 0 reaches the engine.
    std::string frag_limit = "0";
    std::string capture_limit = "0";
    std::string time_limit = "0";
    std::string client_limit = "0";
    std::string dm_flags = "0";

    std::string map = "dyxdm1";
    std::vector<std::string> bots;  // each "name model/skin team"
};

}  // namespace launcher
