// The host with a tiny module in it that has no rules, so that a test can take the module's part.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/engine.h"
#include "tests/support/basics.h"
#include "tests/support/room.h"

class HostTest : public testing::Test {
public:
    static constexpr int CLIENTS = 2;
    static constexpr int SLOTS = 400;

    HostTest();
    ~HostTest() override;

    void Start(const Room& room = Room());
    // Runs console text and returns what it printed.
    std::string Console(std::string_view text);

    edict_t* Ent(int slot) { return reinterpret_cast<edict_t*>(&records.at(slot)); }
    // Puts a linked entity into the slot.
    edict_shared_t& AddBox(int slot, const vec3_t& origin, const vec3_t& extent, solid_t solid = SOLID_BBOX);
    edict_shared_t& AddModel(int slot, const char* name, const vec3_t& origin = {}, const vec3_t& angles = {});

    game_import_t import{};
    game_export_t exported{};
    std::vector<edict_shared_t> records{SLOTS};
    gclient_shared_t clients[CLIENTS]{};

    std::string calls;  // each entry of the module, in order, with its arguments
    usercmd_t last_command{};
    std::function<void()> on_frame;

    TemporaryFolder folder;
    Recorder output;
    std::optional<host::Engine> engine;
};
