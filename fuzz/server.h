// The game that an input is played in.
#pragma once

#include <string>
#include <string_view>

#include "core/g_local.h"
#include "fuzz/script.h"
#include "host/engine.h"

namespace fuzz {

// Entity text without a worldspawn of its own is put into a small room with a pool and start spots for every mode.
std::string InArena(const std::string& entities);

// The shipped maps and "arena" are there to be played; none has been started.
class Server : public host::Engine {
public:
    explicit Server(const Script& script);

    // Connects a client, who chooses his class and team.
    void Join(int slot);

    // The connected players go for the entities of the level: they stand in them, use them and shoot them.
    void Play(int frames);

    // Loads the save, and connects again whoever was connected.
    void Reload(const std::string& name);

    // What the game has saved itself it must also load.
    void SaveAndReload();

    // Ends the game. Says what was wrong with it; a fatal error is a sound answer to bad input.
    std::string Finding();

private:
    void Act(int slot);
    void Visit(edict_t* player, edict_t* sight);

    Dice dice_;
    int first_class_;
    int first_free_descriptor_;
    bool refused_own_save_ = false;
};

}  // namespace fuzz
