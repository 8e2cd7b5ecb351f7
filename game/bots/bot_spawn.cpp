/*
 * Builds a bot's userinfo, makes a playing client of a free slot, and brings a dead bot back. The
 * userinfo carries the skin, and the skin settles the class. A new bot is placed but left
 * unlinked, with a think that lets it appear later, while a respawning bot goes through the same
 * placement and appears at once. The think pointer is the one record of that waiting, so whatever
 * replaces it also ends the wait.
 */
#include "bots/bot_spawn.h"

#include <algorithm>
#include <iterator>

#include "bots/bot_ai.h"
#include "bots/bot_debug.h"
#include "bots/bot_goals.h"
#include "bots/bot_items.h"
#include "bots/bot_nodes.h"
#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_info.h"
#include "core/q_math.h"
#include "generations/g_dyxctf.h"
#include "player/p_client.h"
#include "player/p_corpse.h"
#include "player/p_spawn.h"
#include "player/p_view.h"
#include "player/p_weapon.h"

namespace {

// The part before the slash decides the class in ClassOfSkin. Nine of the twenty begin with male
// or female, so CLASS_ZV is the likeliest pick.
constexpr const char* RANDOM_SKINS[] = {
    "ulk1/base",     "ulk1/brik",     "ulk1/revenge",  "ulk2/blue",       "ulk2/brown",
    "ulk2/black",    "ulk2/dead",     "ulk3/base",     "ulk3/blue-white", "ulk3/red",
    "ulk3/purple",   "male/flak",     "male/grunt",    "male/howitzer",   "male/major",
    "male/nightops", "male/pointman", "female/voodoo", "female/brianna",  "female/athena",
};

// A forcing flag overrides the wish, and with several set the first one tested wins. The result
// may view the caller's own text, so it must be used while that text lives.
std::string_view ChooseSkin(std::string_view wish) {
    if (HasDyxFlag(DYXFLAG_FORCE_DIVAR)) {
        return "ulk1/base";
    }
    if (HasDyxFlag(DYXFLAG_FORCE_ZODIZ)) {
        return "ulk2/blue";
    }
    if (HasDyxFlag(DYXFLAG_FORCE_AXE)) {
        return "ulk3/base";
    }
    constexpr int COUNT = std::size(RANDOM_SKINS);
    // The cap keeps the index in the table should frandom() give exactly 1: 20 becomes 19. A value
    // of 0.5 picks entry 10.
    return wish.empty() ? RANDOM_SKINS[std::min(Truncate(frandom() * COUNT), COUNT - 1)] : wish;
}

player_class_t ClassOfSkin(std::string_view skin) {
    return skin.starts_with("ulk1")   ? CLASS_BRIK
           : skin.starts_with("ulk2") ? CLASS_HASK
           : skin.starts_with("ulk3") ? CLASS_ZW
                                      : CLASS_ZV;
}

// A bot always has its class and its team, so the join gate never holds it. It is left unlinked.
void BotSpawn_PutClientInServer(edict_t* bot, bool first_time, team_t team) {
    constexpr float TIME_TO_GET_GOING = 15;
    gclient_t* client = bot->client;

    // Whatever is not CTF_TEAM1 becomes CTF_TEAM2, so with two teams a bot is never left without a
    // side.
    if (HasRedAndBlueTeams()) {
        client->resp.team = team == CTF_TEAM1 ? CTF_TEAM1 : CTF_TEAM2;
    }
    PlaceClient(bot, first_time);
    if (HasRedAndBlueTeams()) {
        client->resp.state = START_GEN;  // it always comes back in its base
    }
    bot->viewheight = 24;
    client->newweapon = client->pers.weapon;
    ChangeWeapon(bot);

    bot->enemy = bot->movetarget = nullptr;
    bot->state = BOTSTATE_MOVE;
    bot->current_node = bot->goal_node = bot->next_node =
        BotNode_FindClosestReachableNode(bot, NODE_SPACING, NODETYPE_ANY);
    bot->next_move_time = level.time;
    // The time runs from placement, so a new bot's unseen wait comes out of it: placed at 40, it
    // has until 55.
    bot->suicide_timeout = level.time + TIME_TO_GET_GOING;
}

// The spot is cleared before the bot is linked into it. Setting the think here replaces
// BotSpawn_HoldSpawn, after which BotSpawn_IsWaiting gives false.
void Appear(edict_t* bot) {
    KillBox(bot);
    gi.linkentity(bot);
    SetThink(bot, saved<BotAI_Think>, FRAMETIME);
    SendMuzzleFlash(bot, PLAYERFLASH_LOGIN);
}

void BotSpawn_HoldSpawn(edict_t* self) {
    Appear(self);
    if (IsCtf()) {
        safe_bprintf(PRINTLVL_MEDIUM, "%s joined the %s team.\n", NameOf(self), CTFTeamName(self->client->resp.team));
    } else {
        safe_bprintf(PRINTLVL_MEDIUM, "%s entered the game\n", NameOf(self));
    }
}

}  // namespace

void BotSpawn_SetName(char* userinfo, std::string_view name, std::string_view skin, int serial) {
    userinfo[0] = '\0';
    Info_SetValueForKey(userinfo, "name", name);
    // Reading the name back catches an empty one as well as one that was not stored. Serial 7 then
    // gives "Bot_7".
    if (Info_ValueForKey(userinfo, "name").empty()) {
        Info_SetValueForKey(userinfo, "name", va("Bot_%d", serial));
    }
    Info_SetValueForKey(userinfo, "skin", ChooseSkin(skin));
    Info_SetValueForKey(userinfo, "hand", "2");
}

void BotSpawn_Connect(edict_t* bot, char* userinfo, team_t team) {
    bot->is_bot = true;
    bot->yaw_speed = 100;
    AdmitClient(bot, userinfo);
    G_InitEdict(bot);

    client_respawn_t& resp = bot->client->resp;
    // Taken from the userinfo, not from a parameter, so a bot read from the list file gets its
    // class the same way as a newly named one.
    resp.player_class = resp.player_next_class = ClassOfSkin(Info_ValueForKey(userinfo, "skin"));
    InitClientResp(bot->client);
    BotSpawn_PutClientInServer(bot, true, team);

    // Bots that are added together must not all land on each other.
    SetThink(bot, saved<BotSpawn_HoldSpawn>, 2 + frandom() * 5);
    ClientEndServerFrame(bot);
    BotItem_PlayerAdded(bot);
    BotAI_PickLongRangeGoal(bot);
}

bool BotSpawn_IsWaiting(const edict_t* ent) {
    return ent->think == BotSpawn_HoldSpawn;
}

// The body is copied first, while the entity still is the dead bot; placement then reuses that
// entity. Passing its own team back keeps it on its side.
void BotSpawn_Respawn(edict_t* self) {
    CopyToBodyQue(self);
    BotSpawn_PutClientInServer(self, false, self->client->resp.team);
    Appear(self);
    FinishRespawn(self);
}
