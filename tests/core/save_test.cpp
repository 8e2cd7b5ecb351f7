/*
 * Plays short games, saves them from the console, and checks what a later load restores, what it
 * refuses and what a failed write leaves on disk. Most tests start the engine again and load
 * through the fixture, while a few call the readers and writers directly to exercise one file
 * alone. The damage test patches single fields by byte offset, so it depends on the files holding
 * raw images of the game's structs. Failures are observed either as a thrown runtime_error or as
 * the text of the fatal error.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>

#include "core/g_save.h"
#include "core/g_saveneeds.h"
#include "core/g_utils.h"
#include "player/g_combat.h"
#include "player/g_itemlist.h"
#include "tests/support/game_test.h"

namespace {

using testing::HasSubstr;

const std::string GAME_FILE = "dyx/save/one/game.sav";
const std::string LEVEL_FILE = "dyx/save/one/level.sav";

// Where the images of the first client, the level and the world begin in their files.
constexpr size_t CLIENT_AT = 16 + sizeof(game_locals_t);
constexpr size_t LEVEL_AT = 8;
// The last 4 bytes are the entity number in front of the world's image; the damage test overwrites
// it at WORLD_AT - 4.
constexpr size_t WORLD_AT = LEVEL_AT + sizeof(level_locals_t) + 4;

// The member must be reached through the very object passed as the record, since the result is the
// distance between two addresses. That makes nested members such as pers.weapon work as well as
// direct ones.
template <class Record, class Member>
size_t OffsetOf(const Record& record, const Member& member) {
    return reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&record);
}

// The width of T decides how many bytes are patched. Pointer-sized fields therefore name the type,
// as in BytesOf<intptr_t>(134), because a plain int could cover only part of them.
template <class T>
std::string BytesOf(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

class Saves : public GameTest {
protected:
    // No caller here passes a mode, so even cooperative games are loaded into an engine started
    // with the default one.
    edict_t* Reload(const Mode& mode = {}) {
        StartEngine(mode);
        Console("load one");
        return Connect(1);
    }

    // Returns an empty string when the load succeeds, which the damage test uses to show that the
    // repaired files are accepted.
    std::string ErrorOfLoad() {
        return FatalErrorOf([&] {
            StartEngine();
            Console("load one");
        });
    }

    // A limit of 32 entities puts the border where the damage test needs it: 31 is the last valid
    // slot, 32 the first bad one. It also keeps the level file short enough to be cut byte by
    // byte.
    void SaveSmallGame() {
        Start(SinglePlayer().Set("maxentities", 32), Room::Empty().Add(Entity("info_player_start")));
        Join();
        Console("save one");
    }
};

TEST(SavedIds, AreUniqueAndFixedByTheName) {
    std::map<uint32_t, const saved_entry_t*> targets;
    for (const saved_entry_t* entry = FirstSavedEntry(); entry; entry = entry->next) {
        // emplace leaves an existing element alone and returns it, so first is the earliest entry
        // with this id, or the current one if the id is new. Two entries may share an id only when
        // they refer to the same address.
        const saved_entry_t* first = targets.emplace(entry->id, entry).first->second;
        EXPECT_EQ(entry->address, first->address) << entry->name << " has the id of " << first->name;
    }
    // Ids stand for functions inside the save files, so a change in how they are derived would
    // make existing saves unreadable. This literal value pins the derivation.
    EXPECT_EQ(targets.at(0x6CDE2B3C)->name, "G_FreeEdict");
}

TEST(CallbackNeeds, NameOnlyCallbacksThatExist) {
    std::set<std::string_view> names;
    for (const saved_entry_t* entry = FirstSavedEntry(); entry; entry = entry->next) {
        names.insert(entry->name);
    }
    // The needs list their callbacks as text, which the compiler cannot check against the
    // functions; a renamed callback would show up here.
    for (const callback_need_t& need : CallbackNeeds()) {
        EXPECT_THAT(need.callbacks, testing::IsSubsetOf(names));
    }
}

TEST_F(Saves, APlayerKeepsHisClassInventoryAndKeys) {
    for (const Mode& mode : {SinglePlayer(), Coop().Set("cheats", 1)}) {
        Start(mode);
        edict_t* player = Join(CLASS_HASK);
        Command(player, "give Combat Shotgun");
        Command(player, "give Red Key Card");
        Frames(30);
        // Set after the frames have run and directly before the save, so that no game logic can
        // change the 61 in between.
        player->health = 61;
        Console("save one");

        player = Reload();
        EXPECT_EQ(player->client->resp.player_class, CLASS_HASK);
        EXPECT_EQ(player->health, 61);
        EXPECT_TRUE(IsItem(player->client->pers.weapon, ITEM_ULK2_SHOTG));
        EXPECT_EQ(Inventory(player, ITEM_KEY_ULK2_CARD_RED), 1);
    }
}

TEST_F(Saves, ACooperativePlayerWhoDiesAfterALoadComesBackArmed) {
    Start(Coop());
    Join(CLASS_ZW);
    Console("save one");

    edict_t* player = Reload();
    T_Damage(player, World(), World(), {}, {}, {}, 120, 0, DMGFLAG_NO_ARMOR, DEATH_LAVA);
    Frames(12);
    Input(player, {.attack = true});
    // Waits for the respawn to finish, since the weapon checked next must be the one given to the
    // living player.
    FramesUntil([&] { return player->health > 0; });
    EXPECT_TRUE(IsItem(player->client->pers.weapon, ITEM_ULK3_SHOTG));
}

TEST_F(Saves, APlayerAtTheGateGetsHisMenuBack) {
    Start(SinglePlayer());
    Connect();
    Frames(5);
    Console("save one");

    edict_t* player = Reload();
    Frames(5);
    // The client connected but chose no class before the save. Using the menu can set a class only
    // if the menu was rebuilt after the load.
    Command(player, "invuse");
    EXPECT_GT(player->client->resp.player_class, NO_CLASS);
}

TEST_F(Saves, HoldNoPasswordsAndNoAddresses) {
    Start(Coop().Set("password", "swordfish"));
    const edict_t* player = Join(CLASS_ZV, CTF_NOTEAM, R"(\password\swordfish\spectator\sesame)");
    Frames();
    Console("save one");

    const std::string files = FileContents(GAME_FILE) + FileContents(LEVEL_FILE);
    // Finding the player's name first proves that the right data was read; the searches below
    // would also pass on empty files.
    EXPECT_THAT(files, HasSubstr("Player1"));
    // Pointers are searched for as their raw bytes in memory. A null one would be a run of zero
    // bytes, which the files are likely to contain, so each must be set by now.
    for (const std::string& secret :
         {std::string("swordfish"), std::string("sesame"), BytesOf(game.clients), BytesOf(player->area.prev),
          BytesOf(level.current_entity), BytesOf(player->client->resp.coop_respawn.weapon)}) {
        EXPECT_EQ(files.find(secret), std::string::npos);
    }
    // The running game keeps the password: saving may leave it out of the file but must not strip
    // it from the live client.
    EXPECT_THAT(player->client->pers.userinfo, HasSubstr("swordfish"));
}

TEST_F(Saves, TheEntityArrayHasTheSizeThatTheFileGives) {
    SaveSmallGame();
    // Starting with 24 entities forces the read to replace the array. Slot 31 exists only in an
    // array of 32, so looking at it also tests the new size.
    Start(SinglePlayer().Set("maxentities", 24), Room::Empty());
    ReadGame(GAME_FILE.c_str());
    EXPECT_EQ(game.maxentities, 32);
    EXPECT_EQ(globals.max_edicts, 32);
    EXPECT_FALSE(g_edicts[31].inuse);
}

TEST_F(Saves, ALoadedLevelHoldsOnlyItsOwnEntitiesAndWaitsForItsClients) {
    SaveSmallGame();
    const int saved_count = globals.num_edicts;
    edict_t* extra = G_Spawn();
    // The extra entity must lie above the saved range, or its disappearance would not show that
    // the load cleared the slots beyond it.
    ASSERT_GT(globals.num_edicts, saved_count);

    ReadLevel(LEVEL_FILE.c_str());
    EXPECT_EQ(globals.num_edicts, saved_count);
    EXPECT_FALSE(extra->inuse);
    EXPECT_EQ(g_edicts[1].client, &game.clients[0]);
    EXPECT_FALSE(game.clients[0].pers.connected);
}

TEST_F(Saves, EveryTruncationIsRefused) {
    SaveSmallGame();
    for (const auto& [path, read] : {std::pair(LEVEL_FILE, &ReadLevel), std::pair(GAME_FILE, &ReadGame)}) {
        // The whole file has to be readable, otherwise the refusals that follow would prove
        // nothing about the cuts.
        ASSERT_NO_THROW(read(path.c_str()));
        // The decrement happens after the comparison, so a file of 10 bytes is tried at 9, 8 and
        // so on down to 0, and the unsigned size never wraps inside the body.
        for (size_t size = std::filesystem::file_size(path); size-- > 0;) {
            std::filesystem::resize_file(path, size);
            ASSERT_THROW(read(path.c_str()), std::runtime_error) << path << " cut to " << size;
        }
    }
    // The engine keeps the first of those errors.
    EXPECT_EQ(FatalErrorOf([] {}), "ReadLevel: failed to read entnum");
}

TEST_F(Saves, AMissingFileIsFatal) {
    for (const std::string& path : {GAME_FILE, LEVEL_FILE}) {
        // Saving again in each round brings back the file that the round before removed.
        SaveSmallGame();
        std::filesystem::remove(path);
        EXPECT_EQ(ErrorOfLoad(), "Couldn't open " + path);
    }
}

TEST_F(Saves, DamageIsRefusedByName) {
    SaveSmallGame();
    const edict_t ent{};
    const gclient_t client{};
    const auto in_world = [&](const auto& member) { return WORLD_AT + OffsetOf(ent, member); };
    const auto in_client = [&](const auto& member) { return CLIENT_AT + OffsetOf(client, member); };
    // A valid id, but registered for the type of think functions. Placed in the touch field it
    // must be refused, which shows that the type is checked along with the id.
    const auto id_of_a_think = static_cast<intptr_t>(saved_t<G_FreeEdict>::entry<saved_ptr<think_fn>>.id);
    const struct {
        std::string path;
        size_t offset;
        std::string bytes;
        const char* error;
    } cases[] = {
        {GAME_FILE, 5, "1", "Savegame from an older version.\n"},
        {GAME_FILE, 16 + OffsetOf(game, game.maxclients), BytesOf(300), "bad maxclients"},
        {GAME_FILE, 16 + OffsetOf(game, game.maxentities), BytesOf(-1), "bad maxentities"},
        {GAME_FILE, in_client(client.pers.weapon), BytesOf<intptr_t>(134), "bad pers.weapon"},
        {GAME_FILE, in_client(client.newweapon), BytesOf<intptr_t>(ITEM_QUAD), "bad weapon"},
        {GAME_FILE, in_client(client.pers.selected_item), BytesOf(256), "bad inventory"},
        {GAME_FILE, in_client(client.ammo_index), BytesOf(-2), "bad ammo_index"},
        {GAME_FILE, in_client(client.resp.player_class), BytesOf(5), "bad player_class"},
        {LEVEL_FILE, 0, BytesOf(4), "ReadLevel: mismatched edict size"},
        {LEVEL_FILE, LEVEL_AT + OffsetOf(level, level.body_que), BytesOf(8), "bad body_que"},
        {LEVEL_FILE, WORLD_AT - 4, BytesOf(32), "bad entity number"},
        {LEVEL_FILE, in_world(ent.classname), BytesOf<intptr_t>(-5), "bad classname"},
        {LEVEL_FILE, in_world(ent.enemy), BytesOf<intptr_t>(32), "bad enemy"},
        {LEVEL_FILE, in_world(ent.item), BytesOf<intptr_t>(ITEM_NONE), "bad item"},
        {LEVEL_FILE, in_world(ent.think), BytesOf<intptr_t>(0x401000), "bad think"},
        {LEVEL_FILE, in_world(ent.touch), BytesOf(id_of_a_think), "bad touch"},
        {LEVEL_FILE, in_world(ent.teamchain), BytesOf<intptr_t>(0), "bad chain"},
        {LEVEL_FILE, in_world(ent.s.origin), BytesOf(NAN), "bad position"},
    };
    for (const auto& c : cases) {
        const std::string whole = FileContents(c.path);
        // As many bytes are replaced as are written, so the file keeps its length and the later
        // offsets stay valid.
        WriteFile(c.path, std::string(whole).replace(c.offset, c.bytes.size(), c.bytes));
        EXPECT_THAT(ErrorOfLoad(), HasSubstr(c.error));
        WriteFile(c.path, whole);
    }
    EXPECT_EQ(ErrorOfLoad(), "");
}

TEST_F(Saves, AFailedWriteIsFatalAndLeavesTheEarlierSave) {
    SaveSmallGame();
    const std::string before = FileContents(GAME_FILE) + FileContents(LEVEL_FILE);
    Frames(3);

    // The system refuses to let any file grow past the limit.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
    // The old limits are read here so they can be put back.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const auto error_within = [&](rlim_t size, const std::function<void()>& write) {
        // Only the soft limit is lowered, because an ordinary process cannot raise its hard limit
        // again.
        const rlimit limited = {size, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
        std::string error = FatalErrorOf(write);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        return error;
    };
    for (const std::string& path : {GAME_FILE, LEVEL_FILE}) {
        const size_t size = std::filesystem::file_size(path);
        // The size less one byte catches an error that may appear only when the last buffered
        // bytes are flushed.
        for (const size_t room : {size_t{0}, size / 2, size - 1}) {
            // The previous attempt ended in a fatal error, so each one starts from a loaded game;
            // this also needs the earlier save to be intact.
            Reload();
            const auto write = [&] { path == GAME_FILE ? WriteGame(path.c_str(), false) : WriteLevel(path.c_str()); };
            EXPECT_EQ(error_within(room, write), "Couldn't write " + path);
        }
    }
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(FileContents(GAME_FILE) + FileContents(LEVEL_FILE), before);
    EXPECT_FALSE(FileExists(LEVEL_FILE + ".new"));
    Reload();
    EXPECT_EQ(FatalErrorOf([] { WriteLevel("nowhere/level.sav"); }), "Couldn't open nowhere/level.sav");
}

}  // namespace
