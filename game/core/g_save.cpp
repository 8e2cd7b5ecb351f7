/*
 * Saves and restores a game in two files: one with the game's own record and the clients, one with
 * the level's record and the entities in use. Records are copied whole, with the pointers named in
 * a field table translated and the remaining ones cleared. On loading, a record is checked before
 * it replaces live data. ReadLevel fills arrays that must already exist, so a game is loaded
 * before its level.
 */
#include "core/g_save.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "bots/bot_roster.h"
#include "core/g_arrays.h"
#include "core/g_cvars.h"
#include "core/g_savecheck.h"
#include "core/g_savefile.h"
#include "core/g_utils.h"
#include "core/q_info.h"
#include "generations/g_dyxgrapple.h"
#include "generations/p_dyxcam.h"
#include "player/g_itemlist.h"
#include "player/p_spawn.h"
#include "player/p_trail.h"

namespace {

// A client record has a base class, but it is a plain one, for which every compiler defines offsetof.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

constexpr field_t levelfields[] = {
    {"changemap", offsetof(level_locals_t, changemap), F_LSTRING},
    {"sight_client", offsetof(level_locals_t, sight_client), F_EDICT},
    {"sight_entity", offsetof(level_locals_t, sight_entity), F_EDICT},
    {"sound_entity", offsetof(level_locals_t, sound_entity), F_EDICT},
    {"sound2_entity", offsetof(level_locals_t, sound2_entity), F_EDICT},
};

constexpr field_t clientfields[] = {
    {"pers.weapon", offsetof(gclient_t, pers.weapon), F_ITEM},
    {"pers.lastweapon", offsetof(gclient_t, pers.lastweapon), F_ITEM},
    {"newweapon", offsetof(gclient_t, newweapon), F_ITEM},
};

constexpr size_t STAMP_SIZE = 16;
// Slots count up from 0, so -1 cannot be mistaken for one.
constexpr int32_t END_OF_ENTITIES = -1;

// The pointers that no table names mean nothing in another process: they are cleared on the way out and on the way in.
void ClearUnsavedPointers(gclient_t& client) {
    client.resp.coop_respawn.weapon = client.resp.coop_respawn.lastweapon = nullptr;
    client.chasecam = client.oldplayer = nullptr;
    ForgetLevelPointers(client);
}

void ClearUnsavedPointers(edict_t& ent) {
    // Loading takes the client from the slot instead, and the area links are made anew by
    // linkentity.
    ent.client = nullptr;
    ent.area = {};
}

template <size_t N>
void Terminate(char (&text)[N]) {
    // Text from a file may lack its end. Text that fills the whole array loses its last character.
    text[N - 1] = '\0';
}

void RemovePasswords(char (&userinfo)[MAX_INFO_STRING]) {
    for (const char* key : {"password", "spectator"}) {
        // A client may have sent a key twice.
        for (size_t length = 0; length != std::strlen(userinfo);) {
            // A pass that leaves the length as it was has found nothing more to remove, which ends
            // the loop. An empty string needs no pass.
            length = std::strlen(userinfo);
            Info_RemoveKey(userinfo, key);
        }
    }
    // The whole array goes into the file, so what the removed keys left behind the terminator has
    // to be wiped too.
    std::fill(userinfo + std::strlen(userinfo), std::end(userinfo), '\0');
}

void WriteInt(file_writer_t& file, int32_t value) {
    file.Write(&value, sizeof value);
}

// The client is taken by value, so the running game keeps its pointers and passwords.
void WriteClient(file_writer_t& file, gclient_t client) {
    ClearUnsavedPointers(client);
    RemovePasswords(client.pers.userinfo);
    RemovePasswords(client.resp.coop_respawn.userinfo);
    WriteRecord(file, clientfields, client);
}

void WriteLevelLocals(file_writer_t& file, level_locals_t saved_level) {
    saved_level.current_entity = nullptr;
    WriteRecord(file, levelfields, saved_level);
}

void WriteEdict(file_writer_t& file, edict_t ent) {
    ClearUnsavedPointers(ent);
    WriteRecord(file, EntityFields(), ent);
}

void Finish(file_writer_t& file, const char* filename) {
    if (!file.IsOpen()) {
        gi.error("Couldn't open %s", filename);
    }
    if (!file.Commit()) {
        gi.error("Couldn't write %s", filename);
    }
}

void Check(save_reader_t& file, const char* fault) {
    // A null fault means that the record passed.
    if (fault) {
        file.FailDamaged(fault);
    }
}

// The kit that a cooperative player gets back after a death is saved without the weapon in hand.
const gitem_t* WeaponOfKit(const client_persistant_t& kit, const gitem_t* held) {
    // The weapon in hand is kept if the kit contains it; otherwise the first weapon in item list
    // order that the kit has is taken, or null when it has none.
    if (held && kit.inventory[ItemIndex(held)] > 0) {
        return held;
    }
    for (const gitem_t& item : itemlist) {
        if ((item.flags & ITEMFLAG_WEAPON) && kit.inventory[ItemIndex(&item)] > 0) {
            return &item;
        }
    }
    return nullptr;
}

gclient_t ReadClient(save_reader_t& file) {
    auto client = file.ReadRecord<gclient_t>(clientfields);
    Check(file, FaultOfClient(client));
    ClearUnsavedPointers(client);
    client.chasetoggle = 0;
    client.menu[0] = '\0';  // the client has been sent nothing yet

    client_persistant_t& kit = client.resp.coop_respawn;
    // This has to follow ClearUnsavedPointers, which sets the kit's weapon to null.
    kit.weapon = WeaponOfKit(kit, client.pers.weapon);
    for (client_persistant_t* pers : {&client.pers, &kit}) {
        Terminate(pers->userinfo);
        Terminate(pers->netname);
    }
    return client;
}

void ReadGameLocals(save_reader_t& file) {
    auto saved_game = file.ReadRecord<game_locals_t>({});
    Check(file, FaultOfGame(saved_game));
    // Both counts are checked before they are used as array sizes.
    Check(file, CanHoldEntities(saved_game.maxclients, saved_game.maxentities) ? nullptr : "maxentities");
    Terminate(saved_game.helpmessage1);
    Terminate(saved_game.helpmessage2);
    Terminate(saved_game.spawnpoint);

    // The saved record holds a null clients pointer, so it has to be copied before AllocateArrays
    // provides the new array.
    game = saved_game;
    AllocateArrays(saved_game.maxclients, saved_game.maxentities);
}

void ReadLevelLocals(save_reader_t& file) {
    auto saved_level = file.ReadRecord<level_locals_t>(levelfields);
    Check(file, FaultOfLevel(saved_level));
    Terminate(saved_level.level_name);
    Terminate(saved_level.mapname);
    Terminate(saved_level.nextmap);
    saved_level.current_entity = nullptr;
    level = saved_level;
}

void ReadEdict(save_reader_t& file, int slot) {
    auto saved_ent = file.ReadRecord<edict_t>(EntityFields());
    Check(file, FaultOfEntity(saved_ent, slot));
    ClearUnsavedPointers(saved_ent);

    edict_t& ent = g_edicts[slot];
    // The record carries no client, so the slot's own pointer is put in before the record
    // overwrites it.
    saved_ent.client = ent.client;
    ent = saved_ent;
    globals.num_edicts = std::max(globals.num_edicts, slot + 1);

    // The entity has not moved, so what stands on it must not lose its footing.
    gi.linkentity(&ent);
    // Linking changes the count, and an entity standing on this one compares it with the count it
    // remembers.
    ent.linkcount = saved_ent.linkcount;
}

void ReadEdicts(save_reader_t& file) {
    for (int32_t previous = -1, slot = 0;; previous = slot) {
        if (!file.TryRead(&slot, sizeof slot)) {
            file.Fail("ReadLevel: failed to read entnum");
        }
        if (slot == END_OF_ENTITIES) {
            return;
        }
        // Numbers must rise: 0, 1, 5 is accepted, while a second 1 after 0, 1 is a fault, so no
        // slot is filled twice. Gaps are slots that were free.
        Check(file, slot > previous && slot < game.maxentities ? nullptr : "entity number");
        ReadEdict(file, slot);
    }
}

// Brings back what lives outside the records, or is not named by their tables.
void ResumeLevel() {
    // The players have to connect again after a load.
    for (int i = 0; i < game.maxclients; i++) {
        game.clients[i].pers.connected = false;
    }
    for (edict_t* ent : EntitiesOfClass("target_crosslevel_target")) {
        ent->nextthink = level.time + ent->delay;
    }
    PlayerTrail_Restore();
    ChasecamRestore();
    CTFRestoreGrapples();
    BotSpawn_LevelLoaded();
}

}  // namespace

void WriteGame(const char* filename, qboolean autosave) {
    // This updates the client records from the players' entities, so it has to come before the
    // records are written.
    if (!autosave) {
        SaveClientData();
    }

    char stamp[STAMP_SIZE] = {};
    CopyText(stamp, GAME_DATE);
    // Only the copy in the file carries the autosave flag; the running game's flag stays false.
    game.autosaved = false;
    game_locals_t saved_game = game;
    saved_game.autosaved = autosave;
    saved_game.clients = nullptr;

    file_writer_t file(filename);
    file.Write(stamp, sizeof stamp);
    WriteRecord(file, {}, saved_game);
    for (int i = 0; i < game.maxclients; i++) {
        WriteClient(file, game.clients[i]);
    }
    Finish(file, filename);
}

void ReadGame(const char* filename) {
    // The loaded game may have other array sizes, so the old arrays go before new ones are
    // allocated.
    FreeArrays();
    level = {};

    save_reader_t file(filename);
    char stamp[STAMP_SIZE] = {};
    if (!file.TryRead(stamp, sizeof stamp) || std::strncmp(stamp, GAME_DATE, sizeof stamp) != 0) {
        file.Fail("Savegame from an older version.\n");
    }
    ReadGameLocals(file);
    for (int i = 0; i < game.maxclients; i++) {
        game.clients[i] = ReadClient(file);
    }
    file.Close();
}

void WriteLevel(const char* filename) {
    file_writer_t file(filename);
    // The size comes first, so that a level saved with another entity layout is turned down before
    // a record is read.
    WriteInt(file, sizeof(edict_t));
    WriteInt(file, 0);  // the base of the callbacks' offsets, which ids do not need
    WriteLevelLocals(file, level);
    for (const edict_t* ent : EntitiesInUse()) {
        WriteInt(file, SlotOf(ent));
        WriteEdict(file, *ent);
    }
    WriteInt(file, END_OF_ENTITIES);
    Finish(file, filename);

    // The file does not say when a slot was freed. Forget it here too, so that this game and a loaded one go on alike.
    for (int slot = 0; slot < globals.num_edicts; slot++) {
        g_edicts[slot].freetime = 0;
    }
}

void ReadLevel(const char* filename) {
    save_reader_t file(filename);
    ClearLevel();

    int32_t edict_size = 0;
    int32_t function_base = 0;
    if (!file.TryRead(&edict_size, sizeof edict_size) || edict_size != sizeof(edict_t)) {
        file.Fail("ReadLevel: mismatched edict size");
    }
    // The value is only printed, but it has to be read to reach the level record behind it.
    Check(file, file.TryRead(&function_base, sizeof function_base) ? nullptr : "header");
    gi.dprintf("Function offsets %d\n", function_base);

    ReadLevelLocals(file);
    ReadEdicts(file);
    // An entity may refer to one that comes later in the file, so links are checked once all are
    // in place.
    Check(file, FaultOfLinks());
    file.Close();
    ResumeLevel();
}
