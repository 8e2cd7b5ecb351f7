// The two tables through which the engine and the module call each other.
#pragma once

#include "core/q_shared.h"

struct link_t {
    link_t* prev;
    link_t* next;
};

// The front of a client record, which the engine reads.
struct gclient_shared_t {
    player_state_t ps;
    int32_t ping;
};

// The front of an entity record, which the engine reads and writes.
struct edict_shared_t {
    entity_state_t s;
    gclient_t* client;
    qboolean inuse;
    int32_t linkcount;
    link_t area;  // prev is not null while the entity is linked
    int32_t num_clusters;
    int32_t clusternums[MAX_ENT_CLUSTERS];
    int32_t headnode;
    int32_t areanum, areanum2;
    svflags_t svflags;
    vec3_t mins, maxs;
    vec3_t absmin, absmax, size;
    solid_t solid;
    contents_t clipmask;
    edict_t* owner;  // an entity and its owner pass through each other
};

struct game_import_t {
    void (*bprintf)(printlevel_t printlevel, const char* format, ...) DYX_PRINTF(2, 3);
    void (*dprintf)(const char* format, ...) DYX_PRINTF(1, 2);
    void (*cprintf)(edict_t* ent, printlevel_t printlevel, const char* format, ...) DYX_PRINTF(3, 4);
    void (*centerprintf)(edict_t* ent, const char* format, ...) DYX_PRINTF(2, 3);
    // Ends the game without returning and without running destructors.
    void (*error)(const char* format, ...) DYX_PRINTF(1, 2) __attribute__((noreturn));

    void (*sound)(edict_t* ent, sndchan_t channel, int index, float volume, float attenuation, float timeofs);
    void (*positioned_sound)(const vec3_t& origin, edict_t* ent, sndchan_t channel, int index, float volume,
                             float attenuation, float timeofs);

    void (*configstring)(int index, const char* text);
    int (*modelindex)(const char* name);
    int (*soundindex)(const char* name);
    int (*imageindex)(const char* name);
    void (*setmodel)(edict_t* ent, const char* name);

    // Null mins and maxs trace a point.
    trace_t (*trace)(const vec3_t& start, const vec3_t* mins, const vec3_t* maxs, const vec3_t& end,
                     const edict_t* ignore, contents_t mask);
    contents_t (*pointcontents)(const vec3_t& point);
    qboolean (*inPVS)(const vec3_t& a, const vec3_t& b);
    qboolean (*inPHS)(const vec3_t& a, const vec3_t& b);
    qboolean (*AreasConnected)(int a, int b);
    void (*SetAreaPortalState)(int portal, qboolean open);

    void (*linkentity)(edict_t* ent);
    void (*unlinkentity)(edict_t* ent);
    int (*BoxEdicts)(const vec3_t& mins, const vec3_t& maxs, edict_t** list, int max, areakind_t kind);
    void (*Pmove)(pmove_t* move);

    void (*WriteChar)(int value);
    void (*WriteByte)(int value);
    void (*WriteShort)(int value);
    void (*WriteLong)(int value);
    void (*WriteFloat)(float value);
    void (*WriteString)(const char* text);
    void (*WritePosition)(const vec3_t& position);
    void (*WriteDir)(const vec3_t& direction);
    void (*WriteAngle)(float degrees);
    void (*multicast)(const vec3_t& origin, multicast_t to);
    void (*unicast)(edict_t* ent, qboolean reliable);

    void* (*TagMalloc)(int size, memtag_t tag);  // zero-filled
    void (*TagFree)(void* block);
    void (*FreeTags)(memtag_t tag);

    cvar_t* (*cvar)(const char* name, const char* value, cvarflags_t flags);
    cvar_t* (*cvar_set)(const char* name, const char* value);
    cvar_t* (*cvar_forceset)(const char* name, const char* value);

    int (*argc)();
    const char* (*argv)(int n);
    const char* (*args)();
    void (*AddCommandString)(const char* text);

    void (*DebugGraph)(float value, int color);
};
static_assert(sizeof(game_import_t) == 44 * sizeof(void (*)()));

struct game_export_t {
    int32_t apiversion;

    void (*Init)();
    void (*Shutdown)();
    void (*SpawnEntities)(const char* mapname, const char* entities, const char* spawnpoint);

    void (*WriteGame)(const char* filename, qboolean autosave);
    void (*ReadGame)(const char* filename);
    void (*WriteLevel)(const char* filename);
    void (*ReadLevel)(const char* filename);

    // A userinfo is a buffer of MAX_INFO_STRING characters that the module may change.
    qboolean (*ClientConnect)(edict_t* ent, char* userinfo);
    void (*ClientBegin)(edict_t* ent);
    void (*ClientUserinfoChanged)(edict_t* ent, char* userinfo);
    void (*ClientDisconnect)(edict_t* ent);
    void (*ClientCommand)(edict_t* ent);
    void (*ClientThink)(edict_t* ent, usercmd_t* cmd);

    void (*RunFrame)();
    void (*ServerCommand)();

    edict_t* edicts;
    int32_t edict_size;
    int32_t num_edicts;
    int32_t max_edicts;
};

extern "C" game_export_t* GetGameAPI(const game_import_t* import);
