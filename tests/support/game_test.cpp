/*
 * Runs one engine at a time for a test and turns its failures into C++ exceptions that leave the
 * test body. The methods that let the module run check the engine's state afterwards, so a test
 * stops at the call that broke it. The engine writes into output_, and the query methods filter
 * that record or read the entity array. Methods that use engine_ directly rely on an earlier call
 * to Started or StartEngine.
 */
#include "tests/support/game_test.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/g_cvars.h"
#include "host/engine.h"

namespace {

// GoogleTest reports the exception as the test's failure.
[[noreturn]] void EndTest(const std::string& reason) {
    throw std::runtime_error(reason);
}

// The slot is the index in g_edicts, so the pointer must point into that array.
int Slot(const edict_t* ent) {
    if (!ent) {
        EndTest("the entity is null");
    }
    return static_cast<int>(ent - g_edicts);
}

std::string Describe(const host::Engine& engine) {
    return (engine.GetStatus() == host::Status::FATAL ? "error: " : "violation: ") + engine.FailureText();
}

// A value in changes replaces the one in userinfo, and the map sorts the keys: \name\A\fov\90 with
// \fov\100 gives \fov\100\name\A.
std::string Overlay(const std::string& userinfo, const std::string& changes) {
    std::map<std::string, std::string> values;
    for (const std::string& text : {userinfo, changes}) {
        std::istringstream in(text.starts_with('\\') ? text.substr(1) : text);
        for (std::string key; std::getline(in, key, '\\');) {
            // Cleared first, because getline leaves the string alone once the stream has ended: a
            // last key without a value would keep the one from userinfo.
            std::getline(in, values[key] = "", '\\');
        }
    }
    std::string merged;
    for (const auto& [key, value] : values) {
        merged += host::Format("\\%s\\%s", key.c_str(), value.c_str());
    }
    return merged;
}

std::vector<edict_t*> Matching(const char* edict_t::*member, std::string_view text) {
    std::vector<edict_t*> found;
    for (edict_t* ent = g_edicts; ent < g_edicts + globals.num_edicts; ++ent) {
        // The null test must come before the comparison, which would otherwise build a string_view
        // from a null pointer.
        if (ent->inuse && ent->*member && ent->*member == text) {
            found.push_back(ent);
        }
    }
    return found;
}

edict_t* Only(const std::vector<edict_t*>& found, std::string_view text) {
    if (found.size() != 1) {
        EndTest("expected one \"" + std::string(text) + "\", found " + std::to_string(found.size()));
    }
    return found.front();
}

}  // namespace

// folder_ is constructed before this body runs, so "dyx" is made inside the temporary folder.
GameTest::GameTest() {
    std::filesystem::create_directory("dyx");
}

// The body runs before the members are destroyed, so the engine shuts down while output_ and the
// folder still exist.
GameTest::~GameTest() {
    StopEngine();
}

host::Engine& GameTest::Started() const {
    if (!engine_) {
        EndTest("no engine has been started");
    }
    return *engine_;
}

host::Engine& GameTest::Engine() {
    return Started();
}

// The flag is set before the throw so that StopEngine does not report the same failure again.
void GameTest::EndTestOnFailure() {
    if (!engine_->Ok()) {
        failure_reported_ = true;
        EndTest(Describe(*engine_));
    }
}

// Reports with EXPECT_EQ and ADD_FAILURE instead of EndTest, because the destructor calls it and
// must not throw. Leftover memory is checked only after a shutdown without failure; a failure that
// arises in the shutdown itself is reported here too.
void GameTest::StopEngine() {
    if (!engine_) {
        return;
    }
    engine_->Shutdown();
    if (engine_->Ok()) {
        EXPECT_EQ(engine_->memory.Blocks(), 0u) << "tagged memory is left after the shutdown";
    } else if (!failure_reported_) {
        ADD_FAILURE() << Describe(*engine_);
    }
    engine_.reset();
}

// The old engine stops first, while failure_reported_ still speaks of it, and Forget then drops
// whatever its shutdown printed. The variables are set before StartMap calls NewGame, so the game
// begins with them.
void GameTest::StartEngine(const Mode& mode) {
    StopEngine();
    Forget();
    failure_reported_ = false;
    // Indexed by slot, and clients start at slot 1, hence one more than MAX_CLIENTS.
    userinfos_.assign(MAX_CLIENTS + 1, "");
    engine_ = std::make_unique<host::Engine>(GetGameAPI, &output_);
    for (const auto& [name, value] : mode.cvars) {
        engine_->cvars.Set(name, value);
    }
}

void GameTest::StartMap(const Mode& mode, const std::string& name) {
    StartEngine(mode);
    engine_->NewGame(name);
    EndTestOnFailure();
}

void GameTest::Start(const Mode& mode, const Room& room) {
    AddMap("room", room);
    StartMap(mode, "room");
}

void GameTest::AddMap(const std::string& name, const Room& room) {
    WriteFile("dyx/maps/" + name + ".map", room.Text());
}

void GameTest::InstallData() {
    using std::filesystem::copy_options;
    // With skip_existing, a file that the test has already written keeps its contents against a
    // shipped one of the same name.
    std::filesystem::copy(DYX_DATA_DIR, "dyx", copy_options::recursive | copy_options::skip_existing);
}

// first_print is the number of prints before the call of interest. With 5 before and 7 now, prints
// 5 and 6 are copied. A Forget in between would make the index invalid.
std::string GameTest::TextSince(size_t first_print, int slot) const {
    Recorder since;
    since.prints.assign(output_.prints.begin() + static_cast<ptrdiff_t>(first_print), output_.prints.end());
    return since.TextTo(slot);
}

std::string GameTest::Console(std::string_view text) {
    const size_t first_print = output_.prints.size();
    Started().Execute(text);
    EndTestOnFailure();
    return TextSince(first_print, 0);
}

void GameTest::Frames(int count) {
    Started().RunFrames(count);
    EndTestOnFailure();
}

int GameTest::FramesUntil(const std::function<bool()>& done, int max_frames) {
    int count = 0;
    // The condition is tested before the limit, so with max_frames at 3 it may still come true
    // after the third frame.
    for (; !done(); ++count) {
        if (count == max_frames) {
            EndTest(host::Format("still waiting after %d frames", max_frames));
        }
        Frames();
    }
    return count;
}

std::string GameTest::FatalErrorOf(const std::function<void()>& code) {
    try {
        code();
    } catch (const std::runtime_error&) {
        // EndTest throws the same type for a violation or a mistake in the test, such as a null
        // entity. Those are passed on; only a fatal error counts as the expected result.
        if (Started().GetStatus() != host::Status::FATAL) {
            throw;
        }
    }
    if (Started().GetStatus() != host::Status::FATAL) {
        return "";
    }
    // The error was expected, so StopEngine must not turn it into a failure.
    failure_reported_ = true;
    return engine_->FailureText();
}

edict_t* GameTest::Connect(const std::string& userinfo) {
    for (int slot = 1; slot <= Started().MaxClients(); ++slot) {
        // A bot's slot is recognised by its entity, in addition to the test for a connection.
        if (!engine_->Connected(slot) && !(g_edicts[slot].inuse && g_edicts[slot].is_bot)) {
            return Connect(slot, userinfo);
        }
    }
    EndTest("no client slot is free");
}

edict_t* GameTest::Connect(int slot, const std::string& userinfo) {
    // Stored whole, so that a later Userinfo call can lay its changes over it.
    userinfos_.at(slot) = Overlay(
        host::Format(R"(\name\Player%d\skin\male/grunt\hand\0\fov\90\ip\10.0.0.%d:27901)", slot, slot), userinfo);
    const auto refusal = Started().Connect(slot, userinfos_[slot]);
    EndTestOnFailure();
    refusal_ = refusal.value_or("");
    return refusal ? nullptr : &g_edicts[slot];
}

edict_t* GameTest::Join(player_class_t player_class, team_t team, const std::string& userinfo) {
    constexpr std::array CLASS_WORDS = {"", "divar", "zodiz", "axe", "dovev"};
    edict_t* player = Connect(userinfo);
    if (!player) {
        EndTest("refused: " + refusal_);
    }
    // A reference, so the team test below sees what the class command has changed.
    const client_respawn_t& resp = player->client->resp;
    if (resp.player_class != player_class) {
        Command(player, std::string("class ") + CLASS_WORDS.at(player_class));
    }
    const auto number = [&](const char* name) { return host::ParseInt(Cvar(name)).value_or(0); };
    // A variable that is unset or not a number counts as 0. TeamPlay() sets dyx_team without the
    // flag, so no team command is sent; RedVersusBlue() sets both.
    const bool two_teams = number("dyx_ctf") || (number("dyx_team") && (number("dyxflags") & DYXFLAG_RED_BLUE_TEAMS));
    if (two_teams && resp.team != team) {
        Command(player, team == CTF_TEAM1 ? "team red" : "team blue");
    }
    return player;
}

edict_t* GameTest::JoinAt(const vec3_t& origin, player_class_t player_class, team_t team) {
    edict_t* player = Join(player_class, team);
    Place(player, origin);
    Face(player, 0);
    return player;
}

void GameTest::Disconnect(edict_t* player) {
    Started().Disconnect(Slot(player));
    EndTestOnFailure();
}

void GameTest::Userinfo(edict_t* player, const std::string& changes) {
    // A reference into the table, so changes add up: \fov\100 and then \hand\1 sends both.
    std::string& userinfo = userinfos_.at(Slot(player));
    userinfo = Overlay(userinfo, changes);
    Started().SetUserinfo(Slot(player), userinfo);
    EndTestOnFailure();
}

std::string GameTest::Command(edict_t* player, std::string_view text) {
    if (!Started().Connected(Slot(player))) {
        EndTest("a command from an entity without a connection");
    }
    const size_t first_print = output_.prints.size();
    engine_->ClientCommand(Slot(player), text);
    EndTestOnFailure();
    return TextSince(first_print, Slot(player));
}

void GameTest::Input(edict_t* player, const host::Input& input) {
    if (!Started().Connected(Slot(player))) {
        EndTest("input from an entity without a connection");
    }
    engine_->SetInput(Slot(player), input);
}

void GameTest::Place(edict_t* ent, const vec3_t& origin) {
    ent->s.origin = ent->s.old_origin = origin;
    ent->velocity = vec3_origin;
    ent->groundentity = nullptr;
    if (gclient_t* client = ent->client) {
        client->oldvelocity = vec3_origin;
        // The movement code keeps its own fixed-point copy of the origin, which has to agree with
        // s.origin.
        client->ps.pmove.origin = ToFixed(origin);
        client->ps.pmove.pm_flags &= ~PMFLAG_TIME_TELEPORT;
        client->ps.pmove.pm_time = 0;
    }
    // Linking comes last because the engine files the entity by the origin it has at that moment.
    gi.linkentity(ent);
}

void GameTest::Face(edict_t* ent, float yaw, float pitch) {
    const vec3_t angles = {pitch, yaw, 0};
    gclient_t* client = ent->client;
    if (!client) {
        ent->s.angles = angles;
        // Without this a monster would turn back towards its former ideal yaw.
        ent->ideal_yaw = yaw;
        return;
    }
    ent->s.angles = {0, yaw, 0};
    client->v_angle = client->ps.viewangles = client->oldviewangles = angles;
    for (const int axis : {PITCH, YAW, ROLL}) {
        // Player movement adds delta_angles to the commanded angles to get the view. For a yaw of
        // 90 while the last command said 30, the delta is 60 degrees, so repeating that command
        // looks along 90.
        client->ps.pmove.delta_angles[axis] = AngleToShort(angles[axis] - client->resp.cmd_angles[axis]);
    }
}

void GameTest::LookAt(edict_t* player, const vec3_t& point) {
    // Measured from the eyes, which are viewheight above the origin. The z is negated below since
    // a positive pitch looks down: a point 100 ahead along +x and 100 below the eyes gives yaw 0
    // and pitch 45.
    const vec3_t to = point - player->s.origin - vec3_t{0, 0, static_cast<float>(player->viewheight)};
    Face(player, std::atan2(to.y, to.x) / Radians(1), std::atan2(-to.z, std::hypot(to.x, to.y)) / Radians(1));
}

std::vector<edict_t*> GameTest::FindAll(std::string_view classname) {
    return Matching(&edict_t::classname, classname);
}

edict_t* GameTest::Find(std::string_view classname) {
    const std::vector<edict_t*> found = FindAll(classname);
    return found.empty() ? nullptr : found.front();
}

int GameTest::Count(std::string_view classname) {
    return static_cast<int>(FindAll(classname).size());
}

edict_t* GameTest::The(std::string_view classname) {
    return Only(FindAll(classname), classname);
}

edict_t* GameTest::Named(std::string_view targetname) {
    return Only(Matching(&edict_t::targetname, targetname), targetname);
}

void GameTest::Forget() {
    // Assigns to the same object, so the pointer that the engine was given stays valid.
    output_ = {};
}

std::string GameTest::ConsoleText() const {
    return output_.TextTo(0);
}

std::string GameTest::TextTo(const edict_t* player) const {
    return output_.TextTo(Slot(player));
}

std::vector<std::string> GameTest::CenterTextsTo(const edict_t* player) const {
    std::vector<std::string> texts;
    for (const host::Print& print : output_.prints) {
        if (print.centered && print.slot == Slot(player)) {
            texts.push_back(print.text);
        }
    }
    return texts;
}

std::vector<std::string> GameTest::SoundNames(const edict_t* ent) const {
    std::vector<std::string> names;
    for (const host::Sound& sound : output_.sounds) {
        if (!ent || sound.entity == Slot(ent)) {
            names.push_back(sound.name);
        }
    }
    return names;
}

int GameTest::TimesHeard(std::string_view name) const {
    return static_cast<int>(std::count_if(output_.sounds.begin(), output_.sounds.end(),
                                          [&](const host::Sound& sound) { return sound.name == name; }));
}

std::vector<host::Message> GameTest::Messages(svcmsg_t type) const {
    std::vector<host::Message> messages;
    std::copy_if(output_.messages.begin(), output_.messages.end(), std::back_inserter(messages),
                 [&](const host::Message& message) { return message.Type() == type; });
    return messages;
}

std::vector<host::Message> GameTest::TempEntities(temp_event_t event) const {
    std::vector<host::Message> messages = Messages(SVCMSG_TEMP_ENTITY);
    std::erase_if(messages, [&](const host::Message& message) { return message.fields.at(1).number != event; });
    return messages;
}

std::vector<int> GameTest::MuzzleFlashes(const edict_t* ent) const {
    std::vector<int> codes;
    for (const host::Message& message : output_.messages) {
        const bool flash = message.Type() == SVCMSG_MUZZLEFLASH || message.Type() == SVCMSG_MONSTER_MUZZLEFLASH;
        if (flash && message.fields.at(1).number == Slot(ent)) {
            codes.push_back(message.fields.at(2).number);
        }
    }
    return codes;
}

std::vector<std::string> GameTest::TextsSent(const edict_t* player, svcmsg_t type) const {
    std::vector<std::string> texts;
    for (const host::Message& message : Messages(type)) {
        if (message.slot == Slot(player)) {
            // The text is the last field, whether or not other fields, such as a configstring's
            // index, come before it.
            texts.push_back(message.fields.back().text);
        }
    }
    return texts;
}

std::string GameTest::Cvar(std::string_view name) const {
    return Started().cvars.String(name);
}

void GameTest::SetCvar(const std::string& name, const std::string& value) {
    Started().cvars.ForceSet(name, value);
}

void GameTest::SetCvar(const std::string& name, double value) {
    // Goes through Mode so that numbers are written as they are at a start: 5.0 becomes "5".
    SetCvar(name, Mode().Set(name, value).cvars[name]);
}

std::string GameTest::Configstring(int index) const {
    return Started().Configstring(index);
}

std::string GameTest::MapName() const {
    return Started().MapName();
}

std::string GameTest::ModelName(int index) const {
    return std::string(Started().models.Name(index));
}

std::string GameTest::SoundName(int index) const {
    return std::string(Started().sounds.Name(index));
}

std::string GameTest::ImageName(int index) const {
    return std::string(Started().images.Name(index));
}
