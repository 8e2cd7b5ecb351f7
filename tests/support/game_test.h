// The fixture that plays the game: the real module in the real stand-in host.
//
//     class Doors : public GameTest {};
//
//     TEST_F(Doors, OpenForAPlayer) {
//         Start(Deathmatch(), Room().Add(Entity("func_door").Box({96, -64, 0}, {112, 64, 128}).Key("angle", -1)));
//         edict_t* player = JoinAt({0, 0, 24}, CLASS_ZV);
//         Input(player, {.forward = 400});
//         FramesUntil([&] { return player->s.origin.x > 128; });
//         EXPECT_TRUE(Heard("doors/dr1_strt.wav"));
//     }
//
// A test may also read and write the records, and call the module's functions, directly. A fatal error or a violation
// ends the test at once as a failure, unless FatalErrorOf expects it. Each test has its own working directory, with an
// empty game folder "dyx" in it, and each Start seeds the random numbers alike.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/g_local.h"
#include "host/events.h"
#include "tests/support/basics.h"
#include "tests/support/room.h"

namespace host {
class Engine;
}

class GameTest : public testing::Test {
public:
    GameTest();
    ~GameTest() override;

    // --- The server. Each of the three starts makes a new engine and forgets all output, so a test may loop over them.

    // Plays the room as the map "room". Two frames have run when this returns: level.time is 0.2.
    void Start(const Mode& mode, const Room& room = Room());
    // Plays dyx/maps/NAME.map, put there by AddMap, InstallData or WriteFile.
    void StartMap(const Mode& mode, const std::string& name);
    // No map and no module yet: for Console("load ..."), or to change the engine first.
    void StartEngine(const Mode& mode = {});

    void AddMap(const std::string& name, const Room& room);
    // Copies the shipped maps, lists and scripts into the game folder.
    void InstallData();

    // Any text of the host's console: "sv addbot", "set skill 3", "gamemap next", "save one", "seed 7".
    // Returns what it printed on the console.
    std::string Console(std::string_view text);

    void Frames(int count = 1);
    // Runs frames until `done` holds and returns their number; 0 if it holds already. Ends the test at `max_frames`.
    int FramesUntil(const std::function<bool()>& done, int max_frames = 600);

    // The text of the fatal error that `code` runs into, or empty. After an error only a new start makes sense.
    std::string FatalErrorOf(const std::function<void()>& code);

    // For the rest (include "host/engine.h"): in_pvs, areas_connected, PortalOpen, memory.
    host::Engine& Engine();

    // --- Players. A player's edict_t* stays valid across level changes, but not across "map" and "load".

    // Connects a client in the first free slot; he waits at the join gate. The userinfo is laid over the default,
    // \name\PlayerN\skin\male/grunt\hand\0\fov\90\ip\10.0.0.N:27901 with N his slot. Null if he is refused.
    edict_t* Connect(const std::string& userinfo = "");
    // Into a given slot, as a player restored by "load" needs.
    edict_t* Connect(int slot, const std::string& userinfo = "");
    const std::string& Refusal() const { return refusal_; }

    // Connects a client and sends the "class" command, and the "team" command where the mode has two teams.
    // He stands on a start spot, raising his weapon; no frame has run.
    edict_t* Join(player_class_t player_class = CLASS_ZV, team_t team = CTF_TEAM1, const std::string& userinfo = "");
    // The same, then placed at the origin, facing along +x.
    edict_t* JoinAt(const vec3_t& origin, player_class_t player_class = CLASS_ZV, team_t team = CTF_TEAM1);

    void Disconnect(edict_t* player);
    // Laid over the userinfo that he last sent.
    void Userinfo(edict_t* player, const std::string& changes);
    // Returns what the command printed to him.
    std::string Command(edict_t* player, std::string_view text);
    // Held until changed: Input(player, {.forward = 400, .yaw = 90, .attack = true}); Input(player, {}) lets go.
    void Input(edict_t* player, const host::Input& input);

    // --- Entities

    // Moves an entity, at rest and linked, and ends a player's teleport hold. It touches nothing until the next frame.
    void Place(edict_t* ent, const vec3_t& origin);
    // Turns an entity, or a player's view and aim, at once. A positive pitch looks down.
    void Face(edict_t* ent, float yaw, float pitch = 0);
    // Aims a player's eyes at the point.
    void LookAt(edict_t* player, const vec3_t& point);

    // Among the entities in use, in slot order.
    static std::vector<edict_t*> FindAll(std::string_view classname);
    static edict_t* Find(std::string_view classname);  // the first, or null
    static int Count(std::string_view classname);
    // These end the test unless there is exactly one.
    static edict_t* The(std::string_view classname);
    static edict_t* Named(std::string_view targetname);

    // --- What the engine has been told since the start or the last Forget

    void Forget();

    std::string ConsoleText() const;
    std::string TextTo(const edict_t* player) const;  // without the centre prints
    std::vector<std::string> CenterTextsTo(const edict_t* player) const;
    const std::vector<host::Print>& Prints() const { return output_.prints; }
    // Console text that the module has queued, such as "menu_loadgame\n". It has run by the end of the frame.
    const std::string& QueuedCommands() const { return output_.commands; }

    const std::vector<host::Sound>& Sounds() const { return output_.sounds; }
    // Of one entity, or of all.
    std::vector<std::string> SoundNames(const edict_t* ent = nullptr) const;
    int TimesHeard(std::string_view name) const;
    bool Heard(std::string_view name) const { return TimesHeard(name) > 0; }

    // fields[0] of a message is its type, and fields[1] of a temporary entity its event.
    const std::vector<host::Message>& Messages() const { return output_.messages; }
    std::vector<host::Message> Messages(svcmsg_t type) const;
    std::vector<host::Message> TempEntities(temp_event_t event) const;
    // The flash codes that the entity has sent, as a player or as a monster.
    std::vector<int> MuzzleFlashes(const edict_t* ent) const;
    // The texts sent to him with SVCMSG_LAYOUT, SVCMSG_STUFFTEXT or SVCMSG_CONFIGSTRING (menus and status bars).
    std::vector<std::string> TextsSent(const edict_t* player, svcmsg_t type) const;

    // --- The engine's state

    std::string Cvar(std::string_view name) const;
    // At once, even if it is latched; Console("set ...") waits as a server would.
    void SetCvar(const std::string& name, const std::string& value);
    void SetCvar(const std::string& name, double value);
    std::string Configstring(int index) const;
    std::string MapName() const;
    // Empty for an index that names nothing, MODELINDEX_PLAYER among them.
    std::string ModelName(int index) const;
    std::string SoundName(int index) const;
    std::string ImageName(int index) const;

private:
    host::Engine& Started() const;
    void EndTestOnFailure();
    void StopEngine();
    std::string TextSince(size_t first_print, int slot) const;

    TemporaryFolder folder_;
    Recorder output_;
    std::unique_ptr<host::Engine> engine_;
    std::vector<std::string> userinfos_;  // by slot
    std::string refusal_;
    bool failure_reported_ = false;
};
