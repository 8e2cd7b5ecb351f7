/*
 * Carries out one line of the server console. The first word picks a row of the command table, the
 * number of words and the state of the engine are checked against that row, and its function then
 * gets a Request and passes the work to the Engine. The function's result tells only whether the
 * arguments had the right form; false brings up the usage line. A command that is well formed but
 * cannot be done prints its own message and returns true.
 */
#include "host/console.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace host {
namespace {

// What must hold before a command can run. Each need includes those before it; the last two are about its first word.
enum class Needs { NOTHING, GAME, SLOT, CLIENT };

// Lives for one command only, since it refers to the engine and the line without owning them.
// `slot` is the first argument read as a number for every command, and 0 if it is not one, so it
// means something only where the row needs SLOT or CLIENT.
struct Request {
    Engine& engine;
    const CommandLine& line;
    int slot;
};

// One row of the table. The word limits leave out the command's name but count the slot. A null
// `help` keeps the command out of the list while it still runs.
struct Command {
    std::string_view name;
    const char* arguments = "";
    int min_words = 0, max_words = 0;  // after the name
    Needs needs = Needs::NOTHING;
    bool (*run)(const Request&);  // false when the arguments are not of the stated form
    const char* help = nullptr;
};

constexpr int ANY = INT_MAX;

// The rest of the line after the slot, which may stand in quotes.
const char* UserinfoOf(const CommandLine& line) {
    // Userinfo in quotes is a single word, which makes three with the command and the slot.
    // Without quotes, a name with a space in it makes four or more, and the unsplit rest of the
    // line is taken instead.
    return line.Count() == 3 ? line.Word(2) : line.From(2);
}

// Judges the outcome by comparing the variable with what was asked for. If they differ, a latched
// string means that the value is waiting, and none means that the variable refused it. The note
// about waiting is printed only while a game runs, as the next map applies the value anyway.
bool Set(const Request& request) {
    const std::string_view value = request.line.Word(2);
    const cvar_t* cvar = request.engine.cvars.Set(request.line.Word(1), value);
    if (cvar->string == value) {
        return true;
    }
    if (!cvar->latched_string) {
        request.engine.PrintLine(Format("%s is read-only", cvar->name));
    } else if (request.engine.Running()) {
        request.engine.PrintLine(Format("%s will change with the next \"map\"", cvar->name));
    }
    return true;
}

bool Exec(const Request& request) {
    // The script runs to its end inside this call, so a script that runs another nests, up to the
    // limit in Engine::Execute. A file that cannot be read is not a mistake of form, hence the
    // message and not the usage line.
    const std::string path = request.engine.GamePath(request.line.Word(1));
    if (const auto text = ReadFile(path)) {
        request.engine.Execute(*text);
    } else {
        request.engine.PrintLine("cannot read " + path);
    }
    return true;
}

bool Echo(const Request& request) {
    request.engine.PrintLine(request.line.From(1));
    return true;
}

bool Sv(const Request& request) {
    request.engine.ServerCommand(request.line);
    return true;
}

bool Quit(const Request& request) {
    // Only raises a flag. Engine::Execute looks at it before each command, so whatever follows
    // "quit" in the same text is not run.
    request.engine.quitting = true;
    return true;
}

bool Map(const Request& request) {
    request.engine.NewGame(request.line.Word(1));
    return true;
}

bool GameMap(const Request& request) {
    request.engine.ChangeLevel(request.line.Word(1));
    return true;
}

template <void (Engine::*action)(const std::string&)>
bool SaveOrLoad(const Request& request) {
    // Tested before the engine is called, so a name that fails brings up the usage line and leaves
    // the game as it was.
    if (!IsSafePath(request.line.Word(1))) {
        return false;
    }
    (request.engine.*action)(request.line.Word(1));
    return true;
}

bool Seed(const Request& request) {
    const auto seed = ParseInt(request.line.Word(1));
    if (seed) {
        std::srand(*seed);
    }
    return seed.has_value();
}

bool Frames(const Request& request) {
    // Text that is not a number becomes -1. A negative count runs no frames and returns false,
    // while "frames 0" is valid and does nothing.
    const int count = ParseInt(request.line.Word(1)).value_or(-1);
    request.engine.RunFrames(count);
    return count >= 0;
}

bool Connect(const Request& request) {
    const auto refusal = request.engine.Connect(request.slot, UserinfoOf(request.line));
    // If connecting made the engine fail, the refusal is not printed.
    if (refusal && request.engine.Ok()) {
        request.engine.PrintLine("refused: " + *refusal);
    }
    return true;
}

bool Userinfo(const Request& request) {
    request.engine.SetUserinfo(request.slot, UserinfoOf(request.line));
    return true;
}

bool Disconnect(const Request& request) {
    request.engine.Disconnect(request.slot);
    return true;
}

bool Cmd(const Request& request) {
    request.engine.ClientCommand(request.slot, request.line.From(2));
    return true;
}

// Words 2 to 4 are the movement, 5 and 6 the angles, and from 7 on the buttons, in either order.
// The input is built up locally and handed over only when every word has been understood, so a
// misspelt button does not leave half of the keys held.
bool SetInput(const Request& request) {
    const CommandLine& line = request.line;
    const auto forward = ParseInt(line.Word(2)), side = ParseInt(line.Word(3)), up = ParseInt(line.Word(4));
    const auto pitch = ParseFloat(line.Word(5)), yaw = ParseFloat(line.Word(6));
    if (!forward || !side || !up || !pitch || !yaw) {
        return false;
    }
    Input input = {.forward = *forward, .side = *side, .up = *up, .pitch = pitch, .yaw = yaw};
    for (int n = 7; n < line.Count(); ++n) {
        const std::string_view button = line.Word(n);
        if (button != "attack" && button != "use") {
            return false;
        }
        (button == "attack" ? input.attack : input.use) = true;
    }
    request.engine.SetInput(request.slot, input);
    return true;
}

// The dash stands in for a missing name, so that each printed line keeps the same number of
// columns.
std::string ModelName(const Engine& engine, int index) {
    const std::string_view name = index == MODELINDEX_PLAYER ? "player" : engine.models.Name(index);
    return std::string(name.empty() ? "-" : name);
}

bool ListEntities(const Request& request) {
    const Entities& entities = request.engine.GetEntities();
    for (int slot = 0; slot < entities.Count(); ++slot) {
        const edict_shared_t& ent = entities[slot];
        if (ent.inuse) {
            // The unary plus promotes `solid` to a plain integer, as %d expects.
            request.engine.PrintLine(Format(
                "entity %d %s %d %d %s %s %s", slot, ModelName(request.engine, ent.s.modelindex).c_str(), +ent.solid,
                ent.s.frame, ToText(ent.s.origin).c_str(), ToText(ent.mins).c_str(), ToText(ent.maxs).c_str()));
        }
    }
    return true;
}

// Bots have status values too, so the slot needs no connection.
bool Stats(const Request& request) {
    // Needs::SLOT has already kept the slot within 1 to MaxClients. Entity 0 is the world, so a
    // client's slot is also its entity number.
    const edict_shared_t& ent = request.engine.GetEntities()[request.slot];
    if (!ent.inuse || !ent.client) {
        request.engine.PrintLine(Format("slot %d is empty", request.slot));
        return true;
    }
    // Views the module's client record through the part of its layout that the host knows.
    const player_state_t& ps = reinterpret_cast<const gclient_shared_t*>(ent.client)->ps;
    std::string text = Format("stats %d health=%d ammo=%d armor=%d frags=%d gun=%s", request.slot,
                              ps.stats[HUDSTAT_HEALTH], ps.stats[HUDSTAT_AMMO], ps.stats[HUDSTAT_ARMOR],
                              ps.stats[HUDSTAT_FRAGS], ModelName(request.engine, ps.gunindex).c_str());
    // The whole array follows in index order, so the values named above appear a second time.
    for (const int16_t value : ps.stats) {
        text += Format(" %d", value);
    }
    request.engine.PrintLine(text);
    return true;
}

bool Events(const Request& request) {
    const std::string_view word = request.line.Word(1);
    // Compared as text: "01" or "on" brings up the usage line.
    if (word != "0" && word != "1") {
        return false;
    }
    request.engine.echo_events = word == "1";
    return true;
}

// Declared ahead because the table holds its address, while its body walks the table.
bool Help(const Request& request);

// Searched from the top by exact name, and listed by "help" in this order. The word limits must
// cover every word that the function reads: "input" takes 6 to 8, which is the slot, five numbers
// and up to two buttons.
constexpr Command COMMANDS[] = {
    {"set", "NAME VALUE", 2, 2, Needs::NOTHING, Set, "sets a variable"},
    {"exec", "FILE", 1, 1, Needs::NOTHING, Exec, "runs a script of the game folder"},
    {"echo", "TEXT", 0, ANY, Needs::NOTHING, Echo, "prints the text"},
    {"sv", "COMMAND...", 0, ANY, Needs::GAME, Sv, "passes a server command to the module"},
    {"map", "NAME", 1, 1, Needs::NOTHING, Map, "starts a new game"},
    {"gamemap", "NAME", 1, 1, Needs::NOTHING, GameMap, "goes to the next level of this game"},
    {"save", "NAME", 1, 1, Needs::GAME, SaveOrLoad<&Engine::Save>, "saves the game"},
    {"load", "NAME", 1, 1, Needs::NOTHING, SaveOrLoad<&Engine::Load>, "loads a game; clients connect again"},
    {"seed", "N", 1, 1, Needs::NOTHING, Seed, "seeds the random numbers"},
    {"frames", "N", 1, 1, Needs::GAME, Frames, "runs N frames at full speed"},
    {"connect", "SLOT USERINFO", 2, ANY, Needs::SLOT, Connect, "connects a client: connect 1 \\name\\Ann"},
    {"userinfo", "SLOT USERINFO", 2, ANY, Needs::CLIENT, Userinfo, "changes a client's userinfo"},
    {"disconnect", "SLOT", 1, 1, Needs::CLIENT, Disconnect, "disconnects a client"},
    {"cmd", "SLOT TEXT", 2, ANY, Needs::CLIENT, Cmd, "sends a client command"},
    {"input", "SLOT FORWARD SIDE UP PITCH YAW [attack] [use]", 6, 8, Needs::CLIENT, SetInput, "holds keys down"},
    {"entities", "", 0, 0, Needs::GAME, ListEntities, "lists the entities in use"},
    {"stats", "SLOT", 1, 1, Needs::SLOT, Stats, "shows a player's status values"},
    {"events", "0|1", 1, 1, Needs::NOTHING, Events, "also prints sounds and messages"},
    {"help", "", 0, 0, Needs::NOTHING, Help, "shows this list"},
    {"quit", "", 0, 0, Needs::NOTHING, Quit, "ends the server"},
    // The module asks for this menu when a single player has died. There are no menus here.
    {"menu_loadgame", "", 0, 0, Needs::NOTHING, [](const Request&) { return true; }},
};

std::string Usage(const Command& command) {
    return std::string(command.name) + (*command.arguments ? " " : "") + command.arguments;
}

bool Help(const Request& request) {
    for (const Command& command : COMMANDS) {
        if (command.help) {
            request.engine.PrintLine(Format("%-24s %s", Usage(command).c_str(), command.help));
        }
    }
    return true;
}

// Empty when nothing stands in the way.
std::string Obstacle(Needs needs, const Request& request) {
    const Engine& engine = request.engine;
    // The comparisons rely on the order of Needs: CLIENT goes through all three tests, SLOT
    // through the first two. A slot is looked up only once a game is running and the number is in
    // range. A slot that was not a number arrives as 0 and fails the range test.
    if (needs >= Needs::GAME && !engine.Running()) {
        return "no map is running";
    }
    if (needs >= Needs::SLOT && (request.slot < 1 || request.slot > engine.MaxClients())) {
        return Format("SLOT must be from 1 to %d", engine.MaxClients());
    }
    if (needs == Needs::CLIENT && !engine.Connected(request.slot)) {
        return Format("slot %d is not connected", request.slot);
    }
    return "";
}

}  // namespace

void RunConsoleCommand(Engine& engine, const CommandLine& line) {
    if (line.Count() == 0) {
        return;
    }
    const Command* command = std::find_if(std::begin(COMMANDS), std::end(COMMANDS),
                                          [&](const Command& row) { return row.name == line.Word(0); });
    if (command == std::end(COMMANDS)) {
        engine.PrintLine(Format("unknown command \"%s\"; try \"help\"", line.Word(0)));
        return;
    }
    const Request request = {engine, line, ParseInt(line.Word(1)).value_or(0)};
    const int words = line.Count() - 1;
    const bool well_formed = words >= command->min_words && words <= command->max_words;
    // A wrong number of words outranks an obstacle. With no map running, "stats" alone prints its
    // usage, while "stats 1" prints that no map is running. The function runs only when both
    // checks pass.
    if (const std::string obstacle = Obstacle(command->needs, request); well_formed && !obstacle.empty()) {
        engine.PrintLine(Format("%s: %s", line.Word(0), obstacle.c_str()));
    } else if (!well_formed || !command->run(request)) {
        engine.PrintLine("usage: " + Usage(*command));
    }
}

}  // namespace host
