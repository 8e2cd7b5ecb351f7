// The four classes, and the gate that holds a player until he has one.
#pragma once

#include "core/g_local.h"

inline player_class_t ClassOf(const edict_t* player) {
    return player->client->resp.player_class;
}

constexpr bool IsPlayableClass(player_class_t player_class) {
    return player_class >= CLASS_BRIK && player_class <= CLASS_ZV;
}

// What differs by class is kept in tables of five rows: one for a player without a class, then one for each class.
constexpr int CLASS_ROWS = CLASS_ZV + 1;

template <class Row>
constexpr const Row& ClassRow(const Row (&rows)[CLASS_ROWS], player_class_t player_class) {
    return rows[IsPlayableClass(player_class) ? player_class : NO_CLASS];
}

const char* GenClassName(player_class_t player_class);
player_class_t GetRandomClass();
void GenAssignClass(gclient_t* who);

// The "class" command, and the same choice made in a menu.
void Gen_Class_f(edict_t* ent);
void GenJoinClass(edict_t* ent, player_class_t wish);

// True when the player is held at the gate.
bool GenStartClient(edict_t* ent);

// Lets the player through the gate, if he has now chosen all that the mode asks for.
void GenPutClientInGame(edict_t* ent);

// False for a spectator, and for one who waits at the gate.
bool IsInGame(const edict_t* ent);
