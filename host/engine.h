// A small headless engine: enough to run every rule of the game module, and nothing more.
#pragma once

#include <array>
#include <csetjmp>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "host/cvars.h"
#include "host/events.h"
#include "host/memory.h"
#include "host/resources.h"
#include "host/text.h"
#include "host/world.h"

namespace host {

using ModuleEntry = game_export_t* (*)(const game_import_t*);

// The values are the exit statuses of dyxhost.
enum class Status {
    OK = 0,
    FATAL = 1,      // the module's fatal error, or a map or save that cannot be read
    VIOLATION = 2,  // the module did something that would crash a real engine
};

// The services carry no context, so only one engine exists at a time; any number may follow each other.
// A failure is final: whatever would enter the module afterwards does nothing.
// Client slots count from 1. Files are looked for under the folder that the cvar "game" names.
class Engine {
public:
    // Without a listener, prints, sounds and messages are checked and then dropped, at next to no cost.
    explicit Engine(ModuleEntry entry, Listener* listener = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    bool Ok() const { return status_ == Status::OK; }
    Status GetStatus() const { return status_; }
    const std::string& FailureText() const { return failure_text_; }

    // Runs console text.
    void Execute(std::string_view text);
    void PrintLine(std::string_view text);

    // Serves the text in place of the file maps/NAME.map.
    void ProvideMap(const std::string& name, std::string text) { provided_maps_[name] = std::move(text); }
    // A destination is a map's name, perhaps with a leading "*", and with "$" and a spawn point after it.
    void NewGame(std::string_view destination);
    void ChangeLevel(std::string_view destination);
    void Save(const std::string& name);
    void Load(const std::string& name);
    void Shutdown();
    bool Running() const { return !map_name_.empty(); }
    const std::string& MapName() const { return map_name_; }
    std::string GamePath(std::string_view name) const;

    // A frame is each client's command, the module's frame, and then the console text that the module has queued.
    void RunFrames(int count);
    void ServerCommand(const CommandLine& line);

    int MaxClients() const { return static_cast<int>(clients_.size()); }
    bool Connected(int slot) const;
    // Connects and begins a client in a free slot. Returns the reason if he is refused.
    std::optional<std::string> Connect(int slot, std::string_view userinfo);
    // These do nothing for a slot without a connection.
    void Disconnect(int slot);
    void SetUserinfo(int slot, std::string_view userinfo);
    void ClientCommand(int slot, std::string_view text);
    void SetInput(int slot, const Input& input);

    // Runs code that enters the module, and returns whether the engine is still sound. A failure leaves the code by
    // longjmp, so it must hold nothing that needs a destructor. Outside Call, a failure throws std::runtime_error.
    bool Call(const std::function<void()>& code);

    const Entities& GetEntities() const { return entities_; }
    const std::string& Configstring(int index) const { return configstrings_.at(index); }
    bool PortalOpen(int portal) const { return open_portals_.contains(portal); }

    Cvars cvars;
    TaggedMemory memory;
    ResourceTable models{MODELINDEX_PLAYER}, sounds, images;

    // Each says yes while it is empty.
    std::function<bool(const vec3_t&, const vec3_t&)> in_pvs, in_phs;
    std::function<bool(int, int)> areas_connected;

    bool echo_events = false;  // prints sounds and messages on the console
    bool quitting = false;     // no more console text is run

private:
    friend struct Services;

    enum class Link { FREE, RESTORED, CONNECTED };

    struct Client {
        Link link = Link::FREE;
        Input input;
        std::array<int16_t, 3> angles{};  // of the last command
    };

    // What is known of the message being written, whether or not anybody listens.
    struct Draft {
        int length = 0;
        int type = 0;
    };

    bool Guard(const std::function<void()>& code);
    void SetFailure(Status status, std::string_view text);
    // Leaves the module. No frame between here and Guard may hold anything that needs a destructor.
    [[noreturn]] void Abort(Status status, const char* text);

    bool StartModule();
    bool SpawnLevel(const std::string& name, const std::string& spawn_point);
    void EnterLevel(std::string_view destination);
    void RunFrame();
    void Think(int slot);
    void BeginClient(int slot);
    void RunQueuedCommands();

    std::string DescribeServer() const;
    struct SavedServer;
    std::optional<SavedServer> RestoreServer(const std::string& text);

    ModuleEntry entry_;
    Listener* listener_;
    game_export_t* module_ = nullptr;
    Entities entities_;
    World world_;

    Status status_ = Status::OK;
    std::string failure_text_;
    std::jmp_buf* escape_ = nullptr;

    std::map<std::string, std::string> provided_maps_;
    std::string map_name_, spawn_point_;
    std::vector<std::string> configstrings_;
    std::set<int> open_portals_;
    std::vector<Client> clients_;

    CommandLine command_;
    std::string queued_commands_;
    int command_depth_ = 0;

    Draft draft_;
    Message message_;
};

}  // namespace host
