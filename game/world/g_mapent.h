// What many kinds of map entity do alike.
#pragma once

#include <type_traits>

#include "core/g_local.h"
#include "player/g_combat.h"

// A key that the map leaves out reads as 0.
template <class T>
void SetDefault(T& key, std::type_identity_t<T> value) {
    if (key == 0) {
        key = value;
    }
}

// Tells the map's maker: "CLASS at ORIGIN mistake".
void ReportMistake(const edict_t* ent, const char* mistake);

// Reports the key that the entity cannot do without, and removes the entity.
void RemoveForLackOf(edict_t* ent, const char* key);

// True when the entity was removed.
bool RemovedInDeathmatch(edict_t* ent);

// Makes the entity a solid brush. False when the map gave it no model: it is then removed.
[[nodiscard]] bool InitBrush(edict_t* ent, movetype_t movetype);

// Gives an entity that clients never see the bounds of its model, if it has one.
void InitVolume(edict_t* ent, solid_t solid);

// Animates the textures by two spawn flags, which differ from class to class.
void AnimateTextures(edict_t* ent, int animated_flag, int fast_flag);

// True at most once in a period; `ready_time` is where the entity remembers when.
bool Debounce(float& ready_time, float period);

// Fires the entity's pathtarget in place of its target.
void UsePathTarget(edict_t* ent, edict_t* activator);

// Who is to blame for the damage that the entity does: its activator if it has one, else itself.
edict_t* AttackerFor(edict_t* ent);

// Radius damage of the entity's `dmg`, reaching a little further than that number.
void Blast(edict_t* ent, edict_t* attacker, means_of_death_t mod);

// Links an entity that has just appeared, killing whatever stands in its place.
void LinkWithTelefrag(edict_t* ent);
