// Saved games. The module writes game.sav and level.sav; server.cfg holds what only the engine knows.
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "host/engine.h"

namespace host {
namespace {

// Each line of server.cfg is a kind and two quoted texts.
void WriteLine(std::ostream& out, std::string_view kind, std::string_view key, std::string_view value) {
    out << kind << ' ' << std::quoted(key) << ' ' << std::quoted(value) << '\n';
}

void WriteTable(std::ostream& out, std::string_view kind, const ResourceTable& table) {
    for (int index = 1; index < table.End(); ++index) {
        if (!table.Name(index).empty()) {
            WriteLine(out, kind, std::to_string(index), table.Name(index));
        }
    }
}

// Passwords, which are the userinfo variables, and the way the server was started are no part of a game.
bool BelongsInSave(const cvar_t& cvar) {
    return !(cvar.flags & (CVARFLAG_USERINFO | CVARFLAG_READONLY)) && cvar.name != std::string_view("game");
}

bool ReplaceFile(const std::string& path, const std::string& text) {
    const std::string beside = path + ".new";
    std::ofstream file(beside, std::ios::binary);
    file << text;
    file.close();
    std::error_code error;
    if (file) {
        std::filesystem::rename(beside, path, error);
    }
    return file && !error;
}

}  // namespace

// What can be put back only once the module has started.
struct Engine::SavedServer {
    std::string map_name, spawn_point;
    std::map<std::string, std::string> cvars;
    std::vector<std::string> configstrings = std::vector<std::string>(MAX_CONFIGSTRINGS);
    std::set<int> open_portals;
};

std::string Engine::DescribeServer() const {
    std::ostringstream out;
    for (const cvar_t* cvar : cvars.All()) {
        if (BelongsInSave(*cvar)) {
            WriteLine(out, "cvar", cvar->name, cvar->string);
        }
    }
    WriteTable(out, "model", models);
    WriteTable(out, "sound", sounds);
    WriteTable(out, "image", images);
    for (int index = 0; index < MAX_CONFIGSTRINGS; ++index) {
        if (!configstrings_[index].empty()) {
            WriteLine(out, "configstring", std::to_string(index), configstrings_[index]);
        }
    }
    for (const int portal : open_portals_) {
        WriteLine(out, "portal", std::to_string(portal), "open");
    }
    // Last, so that a file that is cut short is refused.
    WriteLine(out, "map", map_name_, spawn_point_);
    return out.str();
}

std::optional<Engine::SavedServer> Engine::RestoreServer(const std::string& text) {
    SavedServer server;
    std::istringstream in(text);
    for (std::string kind, key, value; in >> kind >> std::quoted(key) >> std::quoted(value);) {
        const int index = ParseInt(key).value_or(-1);
        if (kind == "map") {
            server.map_name = key;
            server.spawn_point = value;
            return server;
        }
        if (kind == "cvar") {
            cvars.ForceSet(key, value);
            server.cvars[key] = value;
        } else if (kind == "portal") {
            server.open_portals.insert(index);
        } else if (kind == "configstring" && index >= 0 && index < MAX_CONFIGSTRINGS) {
            server.configstrings[index] = value;
        } else {
            ResourceTable* table = kind == "model"   ? &models
                                   : kind == "sound" ? &sounds
                                   : kind == "image" ? &images
                                                     : nullptr;
            if (!table || table->Index(value) != index) {
                break;
            }
        }
    }
    return std::nullopt;
}

void Engine::Save(const std::string& name) {
    if (!Running()) {
        return;
    }
    const std::string folder = GamePath("save/" + name);
    const std::string game_file = folder + "/game.sav";
    const std::string level_file = folder + "/level.sav";
    std::error_code ignored;  // the module reports the files that it then cannot open
    std::filesystem::create_directories(folder, ignored);
    if (Call([&] { module_->WriteGame(game_file.c_str(), false); }) &&
        Call([&] { module_->WriteLevel(level_file.c_str()); }) &&
        !ReplaceFile(folder + "/server.cfg", DescribeServer())) {
        SetFailure(Status::FATAL, "cannot write " + folder + "/server.cfg");
    }
}

void Engine::Load(const std::string& name) {
    if (!Ok()) {
        return;
    }
    const std::string folder = GamePath("save/" + name);
    const std::string game_file = folder + "/game.sav";
    const std::string level_file = folder + "/level.sav";
    Shutdown();
    std::optional<SavedServer> server = RestoreServer(ReadFile(folder + "/server.cfg").value_or(""));
    if (!server) {
        SetFailure(Status::FATAL, "cannot read " + folder + "/server.cfg");
        return;
    }
    if (!StartModule() || !Call([&] { module_->ReadGame(game_file.c_str()); }) ||
        !SpawnLevel(server->map_name, server->spawn_point)) {
        return;
    }
    // Spawning the map has set its own values of some variables, the gravity for one.
    for (const auto& [cvar, value] : server->cvars) {
        cvars.ForceSet(cvar, value);
    }
    configstrings_ = std::move(server->configstrings);
    open_portals_ = std::move(server->open_portals);
    world_.UnlinkAll();
    // Which players the file restores is not known until it has been read, and the module may print to them by then.
    for (Client& client : clients_) {
        client.link = Link::RESTORED;
    }
    if (!Call([&] { module_->ReadLevel(level_file.c_str()); })) {
        return;
    }
    clients_.resize(std::clamp(entities_.Count() - 1, 0, MaxClients()));
    for (int slot = 1; slot <= MaxClients(); ++slot) {
        clients_[slot - 1].link = entities_[slot].inuse ? Link::RESTORED : Link::FREE;
    }
}

}  // namespace host
