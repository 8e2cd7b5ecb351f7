/*
 * Allocates, empties and frees the entity and client arrays, and keeps the counts in game and
 * globals in step with them. Entities are wiped with each level, while clients outlive it and lose
 * only what pointed into it.
 */
#include "core/g_arrays.h"

#include <algorithm>

#include "core/g_local.h"
#include "generations/p_dyxcam.h"

namespace {

// Messages name an entity in a signed short.
constexpr int MOST_ENTITIES = 32768;

template <class T>
T* AllocateForGame(int count) {
    return static_cast<T*>(gi.TagMalloc(count * static_cast<int>(sizeof(T)), MEMTAG_GAME));
}

int FewestEntities(int client_count) {
    // One for the world in slot 0, then the clients, then the bodies.
    return 1 + client_count + BODY_QUEUE_SIZE;
}

}  // namespace

bool CanHoldEntities(int client_count, int entity_count) {
    return entity_count >= FewestEntities(client_count) && entity_count <= MOST_ENTITIES;
}

void AllocateArrays(int client_count, int entity_count) {
    if (client_count < 1 || client_count > MAX_CLIENTS) {
        gi.error("maxclients is %i, but must be from 1 to %i", client_count, MAX_CLIENTS);
    }
    if (!CanHoldEntities(client_count, entity_count)) {
        gi.error("maxentities is %i, but must be from %i to %i", entity_count, FewestEntities(client_count),
                 MOST_ENTITIES);
    }

    game.maxentities = entity_count;
    g_edicts = AllocateForGame<edict_t>(entity_count);
    game.maxclients = client_count;
    game.clients = AllocateForGame<gclient_t>(client_count);

    globals.edicts = g_edicts;
    globals.max_edicts = entity_count;
    // The world and the client slots count as in use from the start: 9 with 8 clients.
    globals.num_edicts = client_count + 1;
}

void FreeArrays() {
    // Comes first, while the entities and clients still exist.
    ChasecamReleaseAll();
    gi.FreeTags(MEMTAG_GAME);
    g_edicts = globals.edicts = nullptr;
    game.clients = nullptr;
    game.maxclients = game.maxentities = globals.num_edicts = globals.max_edicts = 0;
}

void ClearLevel() {
    ChasecamReleaseAll();
    gi.FreeTags(MEMTAG_LEVEL);
    level = {};
    // This also wipes the client pointers, which is why the loop below sets them again: client 0
    // belongs to entity 1.
    std::fill_n(g_edicts, game.maxentities, edict_t{});
    globals.num_edicts = game.maxclients + 1;

    for (int i = 0; i < game.maxclients; i++) {
        g_edicts[i + 1].client = &game.clients[i];
        // A client may send commands before he spawns again.
        ForgetLevelPointers(game.clients[i]);
    }
}

// These would otherwise lead to freed level memory or to emptied entity slots.
void ForgetLevelPointers(gclient_t& client) {
    client.showmenu = false;
    client.menulist = {};
    client.curmenulink = client.selected = nullptr;
    client.chase_target = client.ctf_grapple = nullptr;
}
