/*
 * Plays a game in the host engine with clients whose deeds come from seeded dice. The constructor
 * prepares the folder, cvars and maps; a caller then starts a level, joins clients and lets them
 * play. Play gives each connected slot a turn before it runs the frame, and a turn may send a
 * command, touch an entity or set the input. The turns draw from the one dice_ member, so an added
 * or reordered draw changes what an old seed plays. Finding shuts the game down, so it comes last.
 */
#include "fuzz/server.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "player/g_combat.h"
#include "tests/support/room.h"

namespace fuzz {
namespace {

constexpr std::pair<std::string_view, Mode (*)()> MODES[] = {
    {"coop", Coop}, {"dm", Deathmatch}, {"team", TeamPlay}, {"redblue", RedVersusBlue}, {"ctf", CaptureTheFlag},
};

constexpr const char* SETTABLE_CVARS[] = {"skill", "dmflags", "fraglimit", "timelimit", "limit", "allow_inven"};
constexpr const char* SHIPPED_MAPS[] = {"dyx0", "dyx1", "dyxdm1", "dyxctf1"};
constexpr const char* CLASSES[] = {"dovev", "divar", "zodiz", "axe"};

constexpr const char* HABITS[] = {
    "give weapons", "give ammo", "give health", "give keys", "weapnext", "weapprev", "invnext", "invuse", "invdrop",
    "buse",         "buse",      "hook",        "unhook",    "chasecam", "score",    "help",    "kill",   "yes",
};

constexpr int DAMAGES[] = {1, 10, 30, 100, 400, 5000};

// A file that is left open shows here.
int FirstFreeDescriptor() {
    // dup takes the lowest free number. With 0 to 4 open it gives 5; if 5 is then leaked, the next
    // call gives 6.
    const int descriptor = dup(STDERR_FILENO);
    close(descriptor);
    return descriptor;
}

Mode ModeOf(const Script& script) {
    const auto row = std::ranges::find(MODES, script.Mode(), [](const auto& mode) { return mode.first; });
    // An unknown mode name falls back to single player, which gets no maxclients here.
    Mode mode = row == std::end(MODES) ? SinglePlayer() : row->second().Set("maxclients", 4);
    for (const char* name : SETTABLE_CVARS) {
        mode.Set(name, script.Setting(name));
    }
    return mode.With("dyxflags", script.Setting("dyxflags")).Set("cheats", 1).Set("maxentities", 192);
}

void MoveTo(edict_t* player, const vec3_t& place) {
    // The trip through fixed point snaps the place to a coordinate that this format can hold. The
    // link must follow, or the engine would still find the player at his old spot.
    player->s.origin = FromFixed(ToFixed(place));
    gi.linkentity(player);
}

}  // namespace

std::string InArena(const std::string& entities) {
    static const std::string arena = [] {
        Room room = Room::Hall(400).Box({200, 200, 0}, {400, 400, 80}, "water");
        room.Box({-400, 300, 0}, {-300, 400, 30}, "lava");
        float x = -350;
        for (const char* kind : {"start", "coop", "deathmatch", "deathmatch"}) {
            // x grows before it is used, so the four spots stand at -250, -150, -50 and 50.
            room.Add(Entity(std::string("info_player_") + kind).At({x += 100, -350, 24}));
        }
        return room.Text();
    }();
    return entities.find("worldspawn") == std::string::npos ? arena + entities : entities;
}

// The mask keeps first_class_ within the four CLASSES, even for a negative setting. The descriptor
// is taken after the Engine base is built, so what that holds open does not count as a leak.
Server::Server(const Script& script)
    : Engine(GetGameAPI),
      dice_(script.Setting("seed")),
      first_class_(script.Setting("class") & 3),
      first_free_descriptor_(FirstFreeDescriptor()) {
    std::filesystem::remove_all("dyx");
    std::filesystem::create_directory("dyx");
    for (const auto& [name, value] : ModeOf(script).cvars) {
        cvars.Set(name, value);
    }
    for (const std::string name : SHIPPED_MAPS) {
        ProvideMap(name, host::ReadFile(DYX_DATA_DIR "/maps/" + name + ".map").value());
    }
    ProvideMap("arena", InArena(""));
    std::srand(script.Setting("seed"));
}

void Server::Join(int slot) {
    Connect(slot, host::Format(R"(\name\Player%d\skin\male/grunt\ip\10.0.0.%d)", slot, slot));
    // Classes go round by slot: with first_class_ 2, slot 1 gets "zodiz" and slot 3 wraps to
    // "dovev".
    ClientCommand(slot, std::string("class ") + CLASSES[(first_class_ + slot - 1) % std::size(CLASSES)]);
    if (Connected(slot) && HasRedAndBlueTeams()) {
        ClientCommand(slot, slot % 2 ? "team red" : "team blue");
    }
}

void Server::Visit(edict_t* player, edict_t* sight) {
    const vec3_t center = AbsCenter(sight);
    if (dice_.OneIn(2)) {
        const vec3_t beside = {dice_.OneIn(2) ? sight->size.x / 2 + 20 : 0, 0, 10};
        Call([&] { MoveTo(player, center + beside); });
    } else if (sight->takedamage && dice_.OneIn(2)) {
        const int damage = dice_.Pick(DAMAGES);
        Call([&] { T_Damage(sight, player, player, {1, 0, 0}, center, {}, damage, damage, {}, DEATH_BLASTER); });
    }
    // The eye position is read after a possible move, so the aim is right from the new place.
    // center dates from before the damage, which may have removed the sight.
    const vec3_t aim = vectoangles(center - EyePosition(player));
    SetInput(SlotOf(player), {400 * dice_.Below(2), 0, 400 * dice_.Between(-1, 1), aim[PITCH], aim[YAW], dice_.OneIn(2),
                              dice_.OneIn(4)});
}

void Server::Act(int slot) {
    if (dice_.OneIn(4)) {
        ClientCommand(slot, dice_.Pick(HABITS));
    }
    std::vector<edict_t*> sights;
    // The list is gathered after the command, which may itself have added or freed entities.
    for (edict_t* ent : EntitiesInUse()) {
        if (ent != World() && SlotOf(ent) != slot && (ent->solid != SOLID_NOT || ent->takedamage)) {
            sights.push_back(ent);
        }
    }
    if (Ok() && !sights.empty() && level.intermissiontime == 0 && dice_.OneIn(3)) {
        Visit(&g_edicts[slot], dice_.Pick(sights));
    }
}

void Server::Play(int frames) {
    for (int frame = 0; frame < frames && Ok(); frame++) {
        for (int slot = 1; slot <= MaxClients() && Ok(); slot++) {
            if (Connected(slot)) {
                Act(slot);
            }
        }
        RunFrames(1);
    }
}

void Server::Reload(const std::string& name) {
    // The slots are noted before the load, since afterwards Connected no longer tells who was
    // playing.
    std::vector<int> slots;
    for (int slot = 1; slot <= MaxClients(); slot++) {
        if (Connected(slot)) {
            slots.push_back(slot);
        }
    }
    Load(name);
    RunFrames(dice_.Below(3));
    for (const int slot : slots) {
        Connect(slot, R"(\name\Again\skin\male/grunt)");
    }
}

void Server::SaveAndReload() {
    Save("own");
    if (Ok()) {
        Reload("own");
        // A refused load is not a violation by status, so the flag carries it to Finding.
        refused_own_save_ = FailureText().find("is damaged") != std::string::npos;
    }
}

std::string Server::Finding() {
    // Blocks and files still held by a running game are no leaks, so both checks wait for the
    // shutdown.
    Shutdown();
    if (GetStatus() == host::Status::VIOLATION || refused_own_save_) {
        return FailureText();
    }
    if (memory.Blocks() > 0) {
        return "tagged memory is left after the shutdown";
    }
    return FirstFreeDescriptor() == first_free_descriptor_ ? "" : "a file is left open";
}

}  // namespace fuzz
