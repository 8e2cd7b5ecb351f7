// The module's entry point, its start-up and its shutdown.
#include "bots/bot_roster.h"
#include "core/g_arrays.h"
#include "core/g_cvars.h"
#include "core/g_frame.h"
#include "core/g_ipfilter.h"
#include "core/g_local.h"
#include "core/g_save.h"
#include "core/g_spawn.h"
#include "core/g_svcmds.h"
#include "core/g_utils.h"
#include "generations/g_dyx.h"
#include "generations/g_dyxcvar.h"
#include "generations/g_dyxmaps.h"
#include "generations/p_dyxmusic.h"
#include "player/g_cmds.h"
#include "player/g_itemlist.h"
#include "player/p_anim.h"
#include "player/p_client.h"
#include "player/p_think.h"

#ifdef _WIN32
// The engine looks GetGameAPI up by name, so the symbol has to be visible outside the library on
// either platform.
#define DYX_EXPORT __declspec(dllexport)
#else
#define DYX_EXPORT __attribute__((visibility("default")))
#endif

game_import_t gi;
game_export_t globals;

game_locals_t game;
level_locals_t level;
spawn_temp_t st;
edict_t* g_edicts;

namespace {

// An engine may start a new game without unloading the library.
void ForgetLastGame() {
    game = {};
    level = {};
    st = {};
    g_edicts = nullptr;
    G_ResetUseChain();
    ClearIpFilters();
    InitPlayerAnimations();
    BotSpawn_InitGame();
}

void InitGame() {
    gi.dprintf("==== InitDYX ====\n");
    ForgetLastGame();

    zuvoved_defaults();
    RegisterCoreCvars();
    InitItems();
    InitMapList();
    // The array sizes are read from cvars, so this has to come after RegisterCoreCvars.
    AllocateArrays(IntOf(maxclients), IntOf(maxentities));
    GenInit();
}

void ShutdownGame() {
    // The music stops first, while the client and entity arrays still exist; they are the last
    // thing to go.
    music_stop_song();
    gi.dprintf("==== Shutdown DYX ====\n");
    gi.FreeTags(MEMTAG_LEVEL);
    FreeArrays();
}

}  // namespace

// The engine calls this before it uses a callback from the table. C linkage keeps the name
// unmangled.
extern "C" DYX_EXPORT game_export_t* GetGameAPI(const game_import_t* import) {
    // The import table is copied, so later gi calls use the module's own copy and not the engine's
    // struct.
    gi = *import;
    // Fields not named here start out empty. The engine steps through the entity array by
    // edict_size, as its own view of an entity covers only the leading fields.
    globals = {
        .apiversion = GAME_API_VERSION,
        .Init = InitGame,
        .Shutdown = ShutdownGame,
        .SpawnEntities = SpawnEntities,
        .WriteGame = WriteGame,
        .ReadGame = ReadGame,
        .WriteLevel = WriteLevel,
        .ReadLevel = ReadLevel,
        .ClientConnect = ClientConnect,
        .ClientBegin = ClientBegin,
        .ClientUserinfoChanged = ClientUserinfoChanged,
        .ClientDisconnect = ClientDisconnect,
        .ClientCommand = ClientCommand,
        .ClientThink = ClientThink,
        .RunFrame = G_RunFrame,
        .ServerCommand = ServerCommand,
        .edict_size = sizeof(edict_t),
    };
    return &globals;
}
