/*
 * Plays a script against a Server in five ways, one for each kind of input, and returns what
 * Finding says. Each way builds the server, provides maps or files, starts a game, joins slot 1,
 * plays and ends with Finding. The order matters because the Server constructor wipes the folder
 * "dyx": files meant for the game are written after it and before the game starts. Numbers from
 * the script that set how long to play are capped, so that one input cannot run on for long.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "bots/bot_nodes.h"
#include "core/g_cvars.h"
#include "fuzz/save_image.h"
#include "fuzz/server.h"

namespace fuzz {
namespace {

constexpr int MOST_FRAMES = 400;

const char* MapOf(const Script& script) {
    const std::string_view mode = script.Mode();
    return mode == "ctf" ? "dyxctf1" : mode == "dm" || mode == "team" || mode == "redblue" ? "dyxdm1" : "dyx0";
}

int FramesOf(const Script& script) {
    // Without a setting it is 40 frames; 1000 is cut to 400 and a negative number to 0.
    return std::clamp(script.Setting("frames", 40), 0, MOST_FRAMES);
}

// Any command at all, where the host would send only those of a well-behaved client.
void Move(Server& server, int slot, Words words) {
    // Braced initializers run from left to right, so the first word is msec and the second the
    // buttons. The casts keep the low bits, so that 300 becomes an msec of 44.
    usercmd_t cmd = {.msec = static_cast<uint8_t>(words.Int()), .buttons = static_cast<userbuttons_t>(words.Int())};
    for (int16_t* member :
         {&cmd.forwardmove, &cmd.sidemove, &cmd.upmove, &cmd.angles[PITCH], &cmd.angles[YAW], &cmd.angles[ROLL]}) {
        *member = static_cast<int16_t>(words.Int());
    }
    cmd.impulse = cmd.lightlevel = static_cast<uint8_t>(words.Int());
    // The slot comes straight from the script, so ClientThink is kept to slots where a client is
    // connected.
    if (server.Connected(slot)) {
        server.Call([&] { globals.ClientThink(&g_edicts[slot], &cmd); });
    }
}

void DoClientLine(Server& server, int slot, Words words) {
    const std::string_view verb = words.Next();
    if (verb == "connect") {
        server.Connect(slot, words.Rest());
    } else if (verb == "userinfo") {
        server.SetUserinfo(slot, words.Rest());
    } else if (verb == "cmd") {
        server.ClientCommand(slot, words.Rest());
    } else if (verb == "move") {
        Move(server, slot, words);
    } else if (verb == "hold") {
        // The words are read in the order of the members: forward, up, then attack, where anything
        // but 0 presses the button.
        server.SetInput(slot, {.forward = words.Int(), .up = words.Int(), .attack = words.Int() != 0});
    } else if (verb == "disconnect") {
        server.Disconnect(slot);
    }
}

void DoOperatorLine(Server& server, const std::string& line) {
    // The line is split afresh from its start, since the caller has already taken the first word
    // from its own Words.
    Words words(line);
    const std::string_view verb = words.Next();
    if (verb == "frames") {
        server.RunFrames(std::min(words.Int(), 60));
    } else if (verb == "play") {
        server.Play(std::min(words.Int(), 30));
    } else if (verb == "sv") {
        server.ServerCommand(host::CommandLine(line));
    } else if (verb == "restart") {
        server.ChangeLevel(server.MapName());
    } else if (verb == "reload") {
        server.SaveAndReload();
    }
}

std::string NodeFileOf(const std::string& map) {
    return "dyx/nav/" + map + ".nod";
}

// The graph that bots lay as they run about. That is slow, so it is done once for each map.
std::string LearntGraph(const std::string& map) {
    // This server wipes "dyx" as well, so a caller has to fetch the graph before it builds its own
    // server. The file is read back after savenodes has written it.
    Server server(Script(map == "dyxctf1" ? "ctf" : "dm"));
    server.NewGame(map);
    server.Execute("sv addbot; sv addbot; sv addbot; frames 600; sv savenodes");
    return host::ReadFile(NodeFileOf(map)).value();
}

// Obeys "node NODE X Y Z TYPE", "hop FROM TO NEXT" and "route TO NEXT", which is that hop from everywhere.
void ChangeGraph(std::string& file, std::string_view verb, Words words) {
    // The code takes the node count from byte 4 and the nodes from byte 12. After them come count
    // * count hops of two bytes, one row for each start node. With 10 nodes, the hop from 2 to 3
    // is entry 23, which is 46 bytes into that table.
    constexpr size_t COUNT_AT = 4, NODES_AT = 12;
    int32_t count = 0;
    std::memcpy(&count, &file[COUNT_AT], sizeof count);
    // The unsigned remainder brings any word into the graph, even a negative one: with 10 nodes,
    // -1 becomes 4294967295 and then 5. The count must not be 0.
    const auto node = [&] { return static_cast<unsigned>(words.Int()) % count; };
    const auto set_hop = [&](size_t from, size_t to, int16_t next) {
        std::memcpy(&file[NODES_AT + count * sizeof(bot_node_t) + (from * count + to) * sizeof next], &next,
                    sizeof next);
    };
    if (verb == "node") {
        const size_t at = NODES_AT + node() * sizeof(bot_node_t);
        for (size_t offset = 0; offset < sizeof(bot_node_t); offset += sizeof(float)) {
            // Each word stands for four bytes of the node, and "-" keeps what is there.
            if (const std::string_view value = words.Next(); value != "-") {
                Poke(file, at + offset, value);
            }
        }
    } else if (verb == "hop") {
        // Two statements fix which word is read first; as arguments of one call, the two reads
        // could happen in either order.
        const size_t from = node();
        const size_t to = node();
        set_hop(from, to, static_cast<int16_t>(words.Int()));
    } else if (verb == "route") {
        const size_t to = node();
        // This next node is brought into the graph, whereas "hop" stores its last word as it is
        // and so can point outside.
        const auto next = static_cast<int16_t>(node());
        for (int from = 0; from < count; from++) {
            set_hop(from, to, next);
        }
    }
}

std::string BotList(const std::vector<std::string>& lines) {
    std::string list(sizeof(int32_t), '\0');
    for (const std::string& line : lines) {
        if (Words words(line); words.Next() == "bot") {
            // The end is worked out before the text is added. The resize then fills a short record
            // with zeros or cuts a long one, so each takes exactly MAX_INFO_STRING bytes.
            const size_t end = list.size() + MAX_INFO_STRING;
            list.append(words.Rest()).resize(end);
        }
    }
    // The four bytes of the count itself vanish in the division: two records make 4 + 2 *
    // MAX_INFO_STRING bytes, which gives 2.
    Poke(list, 0, std::to_string(list.size() / MAX_INFO_STRING));
    return list;
}

}  // namespace

std::string PlayMap(const Script& script) {
    Server server(script);
    // This takes the place of the empty arena that the constructor provided under the same name.
    server.ProvideMap("arena", InArena(JoinLines(script.lines)));
    server.NewGame("arena");
    server.Join(1);
    server.Join(2);
    if (script.Setting("bot")) {
        server.Execute("sv addbot");
    }
    server.Play(FramesOf(script));
    server.SaveAndReload();
    server.Play(FramesOf(script) / 2);
    return server.Finding();
}

std::string PlayClients(const Script& script) {
    Server server(script);
    server.NewGame(MapOf(script));
    server.Join(1);
    for (const std::string& line : script.lines) {
        Words words(line);
        // A line that starts with a number other than 0 belongs to that slot, and words already
        // stands at its verb. Anything else goes to the operator as a whole line.
        if (const int slot = words.Int()) {
            DoClientLine(server, slot, words);
        } else {
            DoOperatorLine(server, line);
        }
    }
    server.RunFrames(10);
    return server.Finding();
}

std::string PlaySave(const Script& script) {
    std::vector<std::string> entities;
    // An empty line is no entity: line[0] of an empty std::string is the null character.
    std::ranges::copy_if(script.lines, std::back_inserter(entities), [](const auto& line) { return line[0] == '{'; });
    Server server(script);
    server.ProvideMap("arena", InArena(JoinLines(entities)));
    server.NewGame("arena");
    server.Join(1);
    if (script.Setting("bot")) {
        server.Execute("sv addbot");
    }
    // The seed picks the moment of the save, at most 23 frames into the level.
    server.Play(script.Setting("seed") % 24);
    server.Save("damaged");
    // A game that has already failed is not taken further, as there may be no save to damage.
    if (!server.Ok()) {
        return server.Finding();
    }

    SaveImage save("dyx/save/damaged");
    for (const std::string& line : script.lines) {
        save.Apply(line);
    }
    save.Write();
    // A damaged save may load and still leave bad state behind. More play, a new client, a second
    // save and a change of level give that state a chance to show.
    server.Reload("damaged");
    server.Play(FramesOf(script));
    server.Join(2);
    server.Save("again");
    server.ChangeLevel("arena");
    server.Play(3);
    return server.Finding();
}

std::string PlayBots(const Script& script) {
    const std::string map = script.Mode() == "ctf" ? "dyxctf1" : "dyxdm1";
    // The learnt graphs outlive the call, so later scripts in the same process skip the slow run.
    // Learning must come before the server below, whose constructor clears what the learning
    // server left.
    static std::map<std::string, std::string> graphs;
    if (!graphs.contains(map)) {
        graphs[map] = LearntGraph(map);
    }
    // The script works on a copy, or its changes would leak into the next one.
    std::string graph = graphs[map];
    std::string list = BotList(script.lines);
    for (const std::string& line : script.lines) {
        Words words(line);
        const std::string_view verb = words.Next();
        ChangeGraph(graph, verb, words);
    }
    // Raw damage waits for a second pass, because ChangeGraph trusts the count and the size of the
    // file to find its places.
    for (const std::string& line : script.lines) {
        Words words(line);
        if (const std::string_view file = words.Next(); file == "nodes" || file == "list") {
            Damage(file == "nodes" ? graph : list, words);
        }
    }

    Server server(script);
    WriteBytes(NodeFileOf(map), graph);
    WriteBytes("dyx/bots.tmp", list);

    server.NewGame(map);
    server.Join(1);
    server.Execute("sv addbot");
    server.Play(FramesOf(script) + 70);  // a bot waits up to seven seconds to appear
    server.Execute("sv botdebug on; cmd 1 showpath 5; cmd 1 findnode; frames 2; sv savenodes; gamemap " + map);
    server.Play(10);
    return server.Finding();
}

std::string PlayLists(const Script& script) {
    Server server(script);
    std::string text = JoinLines(script.lines);
    // The subtracted condition is 0 or 1, so an odd seed drops one character and an empty text is
    // left alone.
    text.resize(text.size() - (!text.empty() && script.Setting("seed") % 2));  // the last line may lack its end
    for (const char* path : {"dyx/dmmaps.lst", "dyx/ctfmaps.lst", "dyx/music.cfg"}) {
        WriteBytes(path, text);
    }
    server.ProvideMap("dyxmov1", InArena(""));
    server.NewGame(script.Setting("bot") ? "dyxmov1" : "arena");
    server.Join(1);
    // The second round starts on whatever level the first has led to. At ten frames a second, 55
    // frames are 5.5 seconds, with attack held to get past the intermission.
    for (int level_count = 0; level_count < 2; level_count++) {
        server.Execute("sv maplist; sv curmap; sv nextmap; cmd 1 warp; set timelimit 0.001; frames 2");
        server.SetInput(1, {.attack = true});
        server.RunFrames(IsDeathmatch() ? 55 : 3);
    }
    return server.Finding();
}

}  // namespace fuzz
