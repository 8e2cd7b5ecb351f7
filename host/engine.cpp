/*
 * Hosts the game module: starts it, loads levels into it, runs its frames and carries out console
 * text. The module's functions are called through Guard, directly or by way of Call, and Abort
 * jumps back there from deep inside the module. The first failure is kept, and while it stands
 * Call and Execute do nothing more. NewGame replaces the module, while ChangeLevel loads a level
 * into the one that is running.
 */
#include "host/engine.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "host/console.h"
#include "host/services.h"

namespace host {
namespace {

constexpr int SETTLING_FRAMES = 2;
constexpr int MAX_COMMAND_DEPTH = 16;

// Apart from Guard, so that no variable lives across the jump.
void RunUntilEscape(std::jmp_buf& escape, const std::function<void()>& code) {
    // setjmp gives 0 at first and 1 after the jump, so the code is not started a second time.
    if (setjmp(escape) == 0) {
        code();
    }
}

}  // namespace

Engine::Engine(ModuleEntry entry, Listener* listener)
    : entry_(entry), listener_(listener), configstrings_(MAX_CONFIGSTRINGS) {
    BindServices(this);
    cvars.Register("game", "dyx", CVARFLAG_SERVERINFO);
    // A fixed seed, so that runs with the same input draw the same random numbers until "seed"
    // changes it.
    std::srand(1);
}

Engine::~Engine() {
    // Before the services are unbound, as the module may call them while it shuts down.
    Shutdown();
    BindServices(nullptr);
}

bool Engine::Call(const std::function<void()>& code) {
    return Ok() && Guard(code);
}

bool Engine::Guard(const std::function<void()>& code) {
    std::jmp_buf escape;
    // Guards can nest. Each puts back the outer target, so that a jump always lands in the
    // innermost one still active.
    std::jmp_buf* const outer = std::exchange(escape_, &escape);
    RunUntilEscape(escape, code);
    escape_ = outer;
    if (draft_.length > 0) {
        SetFailure(Status::VIOLATION, Format("message %d was begun and not sent", draft_.type));
        draft_ = {};
    }
    return Ok();
}

void Engine::SetFailure(Status status, std::string_view text) {
    if (Ok()) {
        status_ = status;
        failure_text_ = text;
    }
}

// Does not return. With no guarded call in progress there is nowhere to jump to, so it throws.
void Engine::Abort(Status status, const char* text) {
    SetFailure(status, text);
    if (!escape_) {
        throw std::runtime_error(text);
    }
    std::longjmp(*escape_, 1);
}

void Engine::PrintLine(std::string_view text) {
    if (listener_) {
        listener_->OnPrint({.text = std::string(text) + '\n'});
    }
}

std::string Engine::GamePath(std::string_view name) const {
    return cvars.String("game") + '/' + std::string(name);
}

void Engine::Execute(std::string_view text) {
    // Stops a script that runs itself.
    if (command_depth_ == MAX_COMMAND_DEPTH) {
        PrintLine("commands are nested too deeply");
        return;
    }
    ++command_depth_;
    while (!text.empty() && Ok() && !quitting) {
        RunConsoleCommand(*this, CommandLine(TakeCommand(text)));
        // What a command has queued runs before the next command of the text.
        RunQueuedCommands();
    }
    --command_depth_;
}

void Engine::RunQueuedCommands() {
    if (!queued_commands_.empty()) {
        // The queue is emptied first, so commands added meanwhile form a new batch and none runs
        // twice.
        Execute(std::exchange(queued_commands_, {}));
    }
}

void Engine::ServerCommand(const CommandLine& line) {
    if (Running()) {
        command_ = line;
        Call(module_->ServerCommand);
    }
}

// The module is also told after a failure, to give back what it holds outside the tagged memory.
void Engine::Shutdown() {
    if (module_) {
        Guard(module_->Shutdown);
    }
    module_ = nullptr;
    entities_ = {};
    world_ = {};
    map_name_.clear();
    clients_.clear();
    queued_commands_.clear();
    for (ResourceTable* table : {&models, &sounds, &images}) {
        table->Clear();
    }
}

bool Engine::StartModule() {
    if (!Ok()) {
        return false;
    }
    memory.FreeAll();
    game_export_t* module = entry_(&ServiceTable());
    if (!module || module->apiversion != GAME_API_VERSION) {
        SetFailure(Status::FATAL, Format("the module is not of API version %d", GAME_API_VERSION));
        return false;
    }
    // Set only after the version check, so a module that was turned down is not asked to shut down
    // later.
    module_ = module;
    entities_ = Entities(*module_);
    models.Index("world");  // takes MODELINDEX_WORLD
    if (!Call(module_->Init)) {
        return false;
    }
    // A module that has just started counts the world and its client slots.
    clients_.resize(std::clamp(entities_.Count() - 1, 0, MAX_CLIENTS));
    return true;
}

bool Engine::SpawnLevel(const std::string& name, const std::string& spawn_point) {
    const std::string path = GamePath("maps/" + name + ".map");
    std::optional<std::string> text;
    // A map provided in memory takes precedence over a file of the same name.
    if (const auto provided = provided_maps_.find(name); provided != provided_maps_.end()) {
        text = provided->second;
    } else if (IsSafePath(name)) {
        text = ReadFile(path);
    }
    if (!text) {
        SetFailure(Status::FATAL, "cannot read " + path);
        return false;
    }
    // Parsed before the old level's state is replaced.
    MapGeometry geometry = ReadGeometry(*text);
    if (!geometry.error.empty()) {
        SetFailure(Status::FATAL, path + ": " + geometry.error);
        return false;
    }

    map_name_ = name;
    spawn_point_ = spawn_point;
    world_.Load(std::move(geometry), entities_);
    open_portals_.clear();
    configstrings_.assign(MAX_CONFIGSTRINGS, {});
    return Call([&] { module_->SpawnEntities(name.c_str(), text->c_str(), spawn_point.c_str()); });
}

void Engine::NewGame(std::string_view destination) {
    const std::string kept(destination);  // it may point into the game that ends here
    if (!Ok()) {
        return;
    }
    Shutdown();
    // Between the two modules, so that the new one finds the values in place from its start.
    cvars.ApplyLatched();
    if (StartModule()) {
        EnterLevel(kept);
    }
}

void Engine::ChangeLevel(std::string_view destination) {
    if (!Running()) {
        NewGame(destination);
    } else if (Ok()) {
        EnterLevel(destination);
    }
}

void Engine::EnterLevel(std::string_view destination) {
    // "*base2$door" loads map "base2" at spawn point "door"; without a dollar sign the whole text
    // is the map.
    if (destination.starts_with('*')) {
        destination.remove_prefix(1);
    }
    const size_t dollar = destination.find('$');
    const std::string spawn_point(dollar == destination.npos ? "" : destination.substr(dollar + 1));
    if (!SpawnLevel(std::string(destination.substr(0, dollar)), spawn_point)) {
        return;
    }
    // Gives entities that finish their setup in a think the time to do so before players enter.
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        Call(module_->RunFrame);
    }
    for (int slot = 1; slot <= MaxClients(); ++slot) {
        if (Connected(slot)) {
            BeginClient(slot);
        } else {
            clients_[slot - 1] = {};
        }
    }
}

void Engine::RunFrames(int count) {
    // Tested before every frame, since a queued command may end the game or fail.
    for (int frame = 0; frame < count && Running() && Ok(); ++frame) {
        RunFrame();
        RunQueuedCommands();
    }
}

void Engine::RunFrame() {
    // Events go when the next frame starts, so that they can be seen between frames.
    for (int slot = 0, count = entities_.Count(); slot < count; ++slot) {
        entities_[slot].s.event = EV_NONE;
    }
    // Clients move before the module's own frame, which then works with their new positions.
    for (int slot = 1; slot <= MaxClients(); ++slot) {
        if (Connected(slot)) {
            Think(slot);
        }
    }
    Call(module_->RunFrame);
}

}  // namespace host
