// The habits that the monsters of the earlier generations have in common.
#pragma once

#include <array>

#include "monsters/m_death.h"
#include "monsters/m_react.h"
#include "player/g_itemlist.h"

constexpr char ULK1_SOUND_GIB[] = "ulk1/gib.wav";
constexpr char ULK2_SOUND_GIB[] = "ulk2/gib.wav";
constexpr char ULK1_SOUND_PISTOL[] = "ulk1weapons/pshot.wav";
constexpr char ULK2_SOUND_ROCKET[] = "ulk2weapons/rocket.wav";

constexpr gib_list_t ULK1_BONE_GIBS = {.sound = ULK1_SOUND_GIB,
                                       .pieces = {{GIB_BONE}, {GIB_BONE2}, {GIB_BONE}, {GIB_BONE2}}};
constexpr gib_list_t ULK2_BONE_GIBS = {.sound = ULK2_SOUND_GIB, .pieces = ULK1_BONE_GIBS.pieces};
constexpr gib_list_t ULK1_FLESH_GIBS = {.sound = ULK1_SOUND_GIB, .pieces = FLESH_GIBS.pieces};
constexpr gib_list_t ULK2_FLESH_GIBS = {.sound = ULK2_SOUND_GIB, .pieces = FLESH_GIBS.pieces};

constexpr box_t WIDE_BOX = {{-32, -32, -24}, {32, 32, 32}};
constexpr box_t WIDE_CORPSE_BOX = {{-32, -32, -24}, {32, 32, 0}};

// Seconds. Soldiers can be kept flinching by steady fire.
constexpr float SHORT_PAIN = 0.6f;

// An idle sound, with that chance.
void Mutter(edict_t* self, const char* sound, float chance);

// For a sight operation. Above the easiest skill an enemy who is not far away is attacked at once.
void ShoutAndOpenFire(edict_t* self, const char* sound, animation_t attack);

// Picks from the damages at melee, near, mid and far range.
int DamageByRange(const edict_t* self, const std::array<int, 4>& damages);

// One careless shot; none without an enemy.
void FirePistol(edict_t* self, const char* sound, int damage);

// One round of a machine gun's burst, for its held firing frame. Unlike the bosses' chainguns it goes on straight ahead
// when the enemy is gone, until the time is up.
void SprayBurst(edict_t* self, int damage);

// A frame action: the attack starts over at melee range, and now and then on the hardest skill.
void RefirePistol(edict_t* self);

// Unlike IsEnemyAlive, this holds for most corpses too: only a health of exactly 0 puts the monster off.
bool HasPrey(const edict_t* self);

// The usual body of a melee operation.
void MeleeIfInReach(edict_t* self, animation_t melee);

// Blows that are heard only when they land. A nip does 5 to 9 damage.
void Maul(edict_t* self, int damage, const char* sound);
void Nip(edict_t* self, const char* sound);

// The usual bodies of a pain callback. Both do nothing while the last pain lasts.
void Wince(edict_t* self, const reaction_t& pain, float seconds = 3);
void WinceUnlessHardest(edict_t* self, const reaction_t& pain);

// True when a tough monster takes no notice of the hit: always while in pain, and sometimes for a light one.
bool ShrugsOff(const edict_t* self, int damage);

void DropClip(edict_t* self, item_id_t ammo);

// Lays a monster that has just been spawned on the last frame of its death. It is not among those left to kill.
void StartAsCorpse(edict_t* self, const mmove_t& death, const box_t& box);
