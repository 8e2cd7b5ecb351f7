#include "bots/bot_roster.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstring>
#include <span>

#include "bots/bot_ai.h"
#include "bots/bot_debug.h"
#include "bots/bot_items.h"
#include "bots/bot_nodefile.h"
#include "bots/bot_spawn.h"
#include "core/g_cvars.h"
#include "core/g_files.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "player/p_client.h"

namespace {

// A count, and then that many userinfo strings at their full size.
constexpr char BOT_LIST_PATH[] = "dyx/bots.tmp";

// The items have dropped to the floor by then, and so have the places for their nodes.
constexpr int SETTLING_FRAMES = 2;

using userinfo_t = char[MAX_INFO_STRING];

struct {
    bool has_bots;                         // this game has bots, though a new level may not have them yet
    bool list_is_played;                   // the list file names no bot that this level still waits for
    std::bitset<MAX_CLIENTS> human_slots;  // by player number: last given to a human
} roster;

std::span<edict_t> ClientSlots() {
    return {g_edicts + 1, static_cast<size_t>(game.maxclients)};
}

bool IsBot(const edict_t& slot) {
    return slot.inuse && slot.is_bot;
}

int CountBots() {
    return static_cast<int>(std::count_if(ClientSlots().begin(), ClientSlots().end(), IsBot));
}

// The slot of a human who is still loading the map is not in use, but it is his.
bool IsFree(const edict_t* slot) {
    return !slot->inuse && !slot->client->pers.connected;
}

int NextSerial() {
    int highest = 0;
    for (const edict_t& slot : ClientSlots()) {
        highest = std::max(highest, slot.count);
    }
    return Truncate(highest + 1.0);
}

// From the top, because the engine gives humans the lowest slots and knows nothing of bots.
edict_t* BotSpawn_FindFreeClient() {
    for (edict_t* slot = g_edicts + game.maxclients; slot > g_edicts; slot--) {
        if (IsFree(slot)) {
            slot->count = NextSerial();
            roster.human_slots[PlayerNumberOf(slot)] = false;
            return slot;
        }
    }
    safe_bprintf(PRINTLVL_MEDIUM, "Server is full, increase Maxclients.\n");
    return nullptr;
}

void BotSpawn_SaveBots() {
    const int32_t count = CountBots();
    roster.has_bots = count > 0;
    roster.list_is_played = true;

    file_writer_t file(BOT_LIST_PATH);
    if (!file.IsOpen()) {
        return;
    }
    file.Write(&count, sizeof count);
    for (const edict_t* slot = g_edicts + game.maxclients; slot > g_edicts; slot--) {
        if (IsBot(*slot)) {
            file.Write(slot->client->pers.userinfo, sizeof(userinfo_t));
        }
    }
    if (!file.Commit()) {
        gi.dprintf("Couldn't write %s\n", BOT_LIST_PATH);
    }
}

// Gives the records up to the first that is not sound.
std::span<userinfo_t> ReadBotList(std::span<userinfo_t> records) {
    std::FILE* file = std::fopen(BOT_LIST_PATH, "rb");
    if (!file) {
        return {};
    }
    int32_t count = 0;
    const bool has_count = std::fread(&count, sizeof count, 1, file) == 1 && count > 0;
    const size_t wanted = has_count ? std::min<size_t>(count, records.size()) : 0;
    records = records.first(std::fread(records.data(), sizeof(userinfo_t), wanted, file));
    std::fclose(file);

    const auto is_text = [](const userinfo_t& record) { return std::memchr(record, '\0', sizeof record) != nullptr; };
    return {records.begin(), std::find_if_not(records.begin(), records.end(), is_text)};
}

void BotSpawn_LoadBots() {
    BotNode_PrepareLevel();
    if (roster.list_is_played) {
        return;
    }
    roster.list_is_played = true;

    userinfo_t records[MAX_CLIENTS];
    for (char* userinfo : ReadBotList(records)) {
        if (edict_t* bot = BotSpawn_FindFreeClient()) {
            BotSpawn_Connect(bot, userinfo, CTF_TEAM2);
        }
    }
    roster.has_bots = CountBots() > 0;
}

// Must come before any rewriting of the list, which would lose them. A list from another game may be lost.
void BringBackOwnBots() {
    if (roster.has_bots) {
        BotSpawn_LoadBots();
    }
}

void Remove(edict_t* bot) {
    BotAI_Suicide(bot);
    ReleaseClientSlot(bot);
    bot->think = nullptr;
    bot->nextthink = 0;
    safe_bprintf(PRINTLVL_MEDIUM, "%s removed\n", NameOf(bot));
}

}  // namespace

void BotSpawn_InitGame() {
    roster = {};
    debug_mode = false;
    BotItem_ForgetPlayers();
    BotNode_ForgetMap();
}

void BotSpawn_LevelStarted() {
    // A bot's connection ends with its level.
    for (int number = 0; number < game.maxclients; number++) {
        if (!roster.human_slots[number]) {
            game.clients[number].pers.connected = false;
        }
    }
    roster.list_is_played = false;
    BotItem_ForgetPlayers();
    BotNode_LevelChanged();
}

void BotSpawn_LevelLoaded() {
    BotSpawn_LevelStarted();
    roster.list_is_played = true;
    for (edict_t* player : ClientsInUse()) {
        if (player->is_bot || IsDeathmatch()) {
            BotItem_PlayerAdded(player);
        }
        // The load has linked everything, and a bot that appears kills what it finds on its spot.
        if (BotSpawn_IsWaiting(player)) {
            gi.unlinkentity(player);
        }
    }
    if (CountBots() > 0) {
        BotNode_PrepareLevel();
        BotSpawn_SaveBots();
    }
}

void BotSpawn_PlayerEntered() {
    BotSpawn_LoadBots();
}

void BotSpawn_RunFrame() {
    if (level.framenum > SETTLING_FRAMES) {
        BringBackOwnBots();
    }
}

void BotSpawn_VacateSlot(edict_t* ent) {
    roster.human_slots[PlayerNumberOf(ent)] = true;
    if (IsBot(*ent)) {
        Remove(ent);
        BotSpawn_SaveBots();
    }
}

void BotSpawn_SpawnBot(std::string_view team, std::string_view name, std::string_view skin) {
    BringBackOwnBots();
    edict_t* bot = BotSpawn_FindFreeClient();
    if (!bot) {
        return;
    }
    BotNode_PrepareLevel();

    userinfo_t userinfo;
    BotSpawn_SetName(userinfo, name, skin, bot->count);
    BotSpawn_Connect(bot, userinfo, team == "red" ? CTF_TEAM1 : CTF_TEAM2);
    BotSpawn_SaveBots();
}

void BotSpawn_RemoveBot(const char* name) {
    BringBackOwnBots();
    bool found = false;
    for (edict_t* player : ClientsInUse()) {
        if (player->is_bot && (TextOf(name) == "all" || TextOf(name) == NameOf(player))) {
            Remove(player);
            found = true;
        }
    }
    if (!found) {
        safe_bprintf(PRINTLVL_MEDIUM, "%s not found\n", name);
    }
    BotSpawn_SaveBots();
}
