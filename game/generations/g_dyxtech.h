// The four techs of capture the flag.
#pragma once

#include "core/g_local.h"

// True once this level's techs are on their way.
inline bool techspawn;

// A silencer quiets the techs and the grapple too.
inline float CTFSoundVolume(const edict_t* player) {
    return player->client->silencer_shots ? 0.2f : 1;
}

void CTFSetupTechSpawn();
void CTFRespawnTech(edict_t* ent);

bool CTFPickup_Tech(edict_t* ent, edict_t* other);
void CTFDrop_Tech(edict_t* ent, const gitem_t* item);
void CTFDeadDropTech(edict_t* ent);

// Both are null for a player without a tech.
const gitem_t* CTFWhat_Tech(const edict_t* ent);
const char* CTFTechIcon(const edict_t* ent);

int CTFApplyResistance(edict_t* ent, int damage);
int CTFApplyStrength(const edict_t* ent, int damage);
bool CTFApplyStrengthSound(edict_t* ent);
bool CTFApplyHaste(const edict_t* ent);
void CTFApplyHasteSound(edict_t* ent);
void CTFApplyRegeneration(edict_t* ent);
bool CTFHasRegeneration(const edict_t* ent);
