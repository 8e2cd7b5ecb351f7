/*
 * Implements a game module without rules and the fixture that owns it. The engine gets the
 * module's entry table from GetFakeAPI; the entries note each call in the fixture's calls string
 * and keep just enough state for the engine to work with. They find the fixture through one global
 * pointer, which must be set before an engine exists and stay set until it is gone. Entities live
 * in records, which the module exports as its entity array.
 */
#include "tests/host/host_test.h"

#include <cstring>

namespace {

// The entries of the module are plain function pointers and carry no context, so this is their
// only way to the fixture.
HostTest* test = nullptr;

void Note(const std::string& call) {
    test->calls += call + ';';
}

int SlotOf(const edict_t* ent) {
    return test->engine->GetEntities().SlotOf(ent);
}

void NoteClient(const char* call, const edict_t* ent, const std::string& detail = "") {
    Note(call + std::to_string(SlotOf(ent)) + detail);
}

// Gives each argument in brackets and then the raw argument text, with nothing in between:
// [go][x]x.
std::string Arguments() {
    std::string text = " ";
    for (int n = 0; n < test->import.argc(); ++n) {
        text += host::Format("[%s]", test->import.argv(n));
    }
    return text + test->import.args();
}

void Init() {
    Note("Init");
    test->import.cvar("skill", "1", CVARFLAG_LATCH);
    test->import.cvar("dedicated", "0", CVARFLAG_READONLY);
    test->import.cvar("password", "", CVARFLAG_USERINFO);
    test->exported.edicts = test->Ent(0);
    // Slot 0 is the world and the client slots follow it. AddBox raises the number when it fills a
    // later slot.
    test->exported.num_edicts = HostTest::CLIENTS + 1;
    test->exported.max_edicts = HostTest::SLOTS;
}

void SpawnEntities(const char* name, const char* /*entities*/, const char* spawn_point) {
    Note(host::Format("Spawn %s at '%s'", name, spawn_point));
    // Filled in place, so the address exported by Init stays good. It also clears inuse and the
    // client pointers, which ClientBegin must set again on each level.
    std::fill(test->records.begin(), test->records.end(), edict_shared_t{});
    test->import.cvar_set("sv_gravity", "800");
}

qboolean ClientConnect(edict_t* ent, char* userinfo) {
    // Noted before the refusal below overwrites the same buffer with its reason.
    NoteClient("Connect ", ent, userinfo);
    if (std::strstr(userinfo, "banned")) {
        std::snprintf(userinfo, MAX_INFO_STRING, R"(\rejmsg\Banned.\name\x)");
        return false;
    }
    return true;
}

void ClientBegin(edict_t* ent) {
    NoteClient("Begin ", ent);
    edict_shared_t& record = test->records[SlotOf(ent)];
    record.inuse = true;
    // Clients are counted from 0 but their slots from 1, as slot 0 is the world.
    record.client = reinterpret_cast<gclient_t*>(&test->clients[SlotOf(ent) - 1]);
}

void ClientThink(edict_t* ent, usercmd_t* cmd) {
    NoteClient("Think ", ent);
    // Copied, so that a test can look at it after the call has returned.
    test->last_command = *cmd;
}

void RunFrame() {
    Note("Frame");
    if (test->on_frame) {
        test->on_frame();
    }
}

// Every level that is read has a player in the second slot.
void ReadLevel(const char* file) {
    Note(std::string("ReadLevel ") + file);
    test->records[2].inuse = true;
}

game_export_t* GetFakeAPI(const game_import_t* import) {
    test->import = *import;
    // The whole table is replaced, which zeroes the entity fields until Init fills them in. The
    // entity size is that of the shared part alone, because records holds nothing more and the
    // engine steps through it by this size.
    test->exported = {
        .apiversion = GAME_API_VERSION,
        .Init = Init,
        .Shutdown = [] { Note("Shutdown"); },
        .SpawnEntities = SpawnEntities,
        .WriteGame = [](const char* file, qboolean) { Note(std::string("WriteGame ") + file); },
        .ReadGame = [](const char* file) { Note(std::string("ReadGame ") + file); },
        .WriteLevel = [](const char* file) { Note(std::string("WriteLevel ") + file); },
        .ReadLevel = ReadLevel,
        .ClientConnect = ClientConnect,
        .ClientBegin = ClientBegin,
        .ClientUserinfoChanged = [](edict_t* ent, char* userinfo) { NoteClient("Userinfo ", ent, userinfo); },
        .ClientDisconnect = [](edict_t* ent) { NoteClient("Disconnect ", ent); },
        .ClientCommand = [](edict_t* ent) { NoteClient("Command ", ent, Arguments()); },
        .ClientThink = ClientThink,
        .RunFrame = RunFrame,
        .ServerCommand = [] { Note("Server" + Arguments()); },
        .edict_size = sizeof(edict_shared_t),
    };
    return &test->exported;
}

}  // namespace

HostTest::HostTest() {
    // Set first, because the engine may call into the module as soon as it exists.
    test = this;
    engine.emplace(GetFakeAPI, &output);
}

HostTest::~HostTest() {
    // Destroying the engine can call Shutdown, which notes itself through the pointer, so the
    // pointer is cleared only afterwards.
    engine.reset();
    test = nullptr;
}

void HostTest::Start(const Room& room) {
    engine.emplace(GetFakeAPI, &output);
    engine->ProvideMap("room", room.Text());
    engine->NewGame("room");
    // Drops the calls made by the old engine's end and by the new game, so a test sees only what
    // it causes itself.
    calls.clear();
}

std::string HostTest::Console(std::string_view text) {
    output = {};
    calls.clear();
    engine->Execute(text);
    return output.TextTo(0);
}

edict_shared_t& HostTest::AddBox(int slot, const vec3_t& origin, const vec3_t& extent, solid_t solid) {
    // A slot outside the array throws here instead of writing past its end.
    edict_shared_t& ent = records.at(slot);
    ent.inuse = true;
    ent.s.origin = origin;
    ent.mins = -extent;
    ent.maxs = extent;
    ent.solid = solid;
    // Never lowered: a box in slot 5 raises 3 to 6, and a later one in slot 4 leaves it there.
    // This comes before the link, as do the position, size and solidity that the link relies on.
    exported.num_edicts = std::max(exported.num_edicts, slot + 1);
    import.linkentity(Ent(slot));
    return ent;
}

edict_shared_t& HostTest::AddModel(int slot, const char* name, const vec3_t& origin, const vec3_t& angles) {
    edict_shared_t& ent = AddBox(slot, origin, {}, SOLID_BSP);
    ent.s.angles = angles;
    import.setmodel(Ent(slot), name);
    return ent;
}
