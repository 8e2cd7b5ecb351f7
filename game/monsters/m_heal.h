// What the medics share: finding a corpse, claiming it and raising it.
//
// A patient is the medic's `enemy`, so that the ordinary chase leads to it, and its `target_ent`, so that it can be let
// go after an attacker has taken the enemy's place. The corpse's `owner` keeps other medics away.
#pragma once

#include "core/g_local.h"

// The strongest corpse in sight that nobody has claimed, or null.
edict_t* medic_FindDeadMonster(edict_t* self);

// For the idle, search and run operations. The last is true when the medic has gone for a corpse; the last two come
// back to the present enemy afterwards.
void SeekPatientWhileIdle(edict_t* self);
void SeekPatientWhileSearching(edict_t* self);
bool SeekPatientWhileRunning(edict_t* self);

// The body that the medic is attending to, dead or just raised; null when it is gone or the medic was distracted.
edict_t* PatientOf(const edict_t* self);
bool HasDeadPatient(const edict_t* self);

// Returns the monster, or null when there was no dead patient.
edict_t* ResurrectPatient(edict_t* self);

// Takes the red shell off the patient.
void EndResurrection(edict_t* self);

// Frees the patient for other medics and returns it, if there was one. A die callback must call this.
edict_t* ReleasePatient(edict_t* self);

// A check-attack operation: a patient is treated from any distance.
bool medic_checkattack(edict_t* self);
