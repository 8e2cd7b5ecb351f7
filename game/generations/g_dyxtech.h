// The four techs of capture the flag.
#pragma once

#include "core/g_local.h"

// True once this level's techs are on their way.
inline bool techspawn;

void CTFSetupTechSpawn();
void CTFRespawnTech(edict_t* ent);

bool CTFPickup_Tech(edict_t* ent, edict_t* other);
void CTFDrop_Tech(edict_t* ent, const gitem_t* item);
void CTFDeadDropTech(edict_t* ent);
const gitem_t* CTFWhat_Tech(const edict_t* ent);

int CTFApplyResistance(edict_t* ent, int damage);
int CTFApplyStrength(const edict_t* ent, int damage);
bool CTFApplyStrengthSound(edict_t* ent);
bool CTFApplyHaste(const edict_t* ent);
void CTFApplyHasteSound(edict_t* ent);
void CTFApplyRegeneration(edict_t* ent);
bool CTFHasRegeneration(const edict_t* ent);
