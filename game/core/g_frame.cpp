/*
 * Moves the level clock on by one tick and runs the game for it. Entities come first, then bot
 * spawning, the match rules and the password notice; the clients' end-of-frame work is last, so
 * that it sees the results. In a frame that leaves the level, ExitLevel takes the place of all
 * that.
 */
#include "core/g_frame.h"

#include <algorithm>

#include "bots/bot_roster.h"
#include "core/g_cvars.h"
#include "core/g_files.h"
#include "core/g_phys.h"
#include "core/g_rules.h"
#include "core/g_utils.h"
#include "generations/g_dyx.h"
#include "monsters/g_ai.h"
#include "monsters/g_monster.h"
#include "player/p_think.h"
#include "player/p_view.h"

namespace {

void ClientEndServerFrames() {
    for (edict_t* player : ClientsInUse()) {
        ClientEndServerFrame(player);
    }
}

// The name comes from a map, a list or a vote, and goes into a console command.
void AskForNextMap() {
    const char* map = level.changemap;
    if (!IsSafeMapName(TextOf(map))) {
        gi.dprintf("The next map's name is not allowed; restarting %s\n", level.mapname);
        map = level.mapname;
    }
    gi.AddCommandString(va("gamemap \"%s\"\n", map).c_str());
}

void ExitLevel() {
    // Must come before changemap is cleared, as it reads the name there.
    AskForNextMap();
    level.changemap = nullptr;
    level.exitintermission = 0;
    level.intermissiontime = 0;
    // Resets the other members to their defaults. The right side is evaluated first, so the two
    // capture values survive.
    gengame = {.last_flag_capture = gengame.last_flag_capture, .last_capture_team = gengame.last_capture_team};
    ClientEndServerFrames();

    for (edict_t* player : ClientsInUse()) {
        player->health = std::min(player->health, player->client->pers.max_health);
    }
}

// Tells server browsers which passwords a client will be asked for.
void CheckNeedPass() {
    if (!password->modified && !spectator_password->modified) {
        return;
    }
    password->modified = spectator_password->modified = false;
    // The two bits add up: 1 for the player password, 2 for the spectator one, 3 for both.
    const int need = (IsPasswordSet(password) ? 1 : 0) + (IsPasswordSet(spectator_password) ? 2 : 0);
    gi.cvar_set("needpass", va("%d", need).c_str());
}

// A changed linkcount means that the ground was linked again since the entity came to rest on it,
// so it may no longer be underneath.
void DropGroundThatMoved(edict_t* ent) {
    if (!ent->groundentity || ent->groundentity->linkcount == ent->groundentity_linkcount) {
        return;
    }
    ent->groundentity = nullptr;
    if (IsMonster(ent) && !(ent->flags & (ENTFLAG_FLIES | ENTFLAG_SWIMS))) {
        M_CheckGround(ent);
    }
}

void RunSlot(edict_t* ent) {
    level.current_entity = ent;
    ent->s.old_origin = ent->s.origin;
    DropGroundThatMoved(ent);

    if (IsClientSlot(ent)) {
        ClientBeginServerFrame(ent);
        // Humans move by their commands; a bot makes up its own in its think.
        if (!HasClassname(ent, "bot")) {
            return;
        }
    }
    G_RunEntity(ent);
}

}  // namespace

void G_RunFrame() {
    level.framenum++;
    // Derived from the frame number, not summed, so rounding errors do not pile up: frame 25 gives
    // 2.5.
    level.time = static_cast<float>(level.framenum * 0.1);
    AI_SetSightClient();

    if (level.exitintermission) {
        ExitLevel();
        return;
    }

    for (edict_t* ent : EntitiesInUse()) {
        RunSlot(ent);
    }
    BotSpawn_RunFrame();
    CheckDMRules();
    CheckNeedPass();
    ClientEndServerFrames();
}
