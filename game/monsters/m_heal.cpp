/*
 * Finds a dead monster for a medic, claims it and brings it back to life. SeekPatient does the
 * claiming for three entry points, for idling, searching and running, and the last two have it
 * keep the present enemy in oldenemy. A claim is held in several places at once: the corpse in the
 * medic's enemy and target_ent, the medic in the corpse's owner, and AIFLAG_MEDIC on the medic.
 * ReleasePatient undoes all of it except enemy, which it leaves as it stands.
 */
#include "monsters/m_heal.h"

#include "core/g_spawntable.h"
#include "core/g_utils.h"
#include "monsters/g_ai.h"
#include "monsters/g_aistep.h"
#include "monsters/m_spawn.h"

namespace {

constexpr float SEARCH_RADIUS = 1024;

// A corpse that still thinks is busy dying or drawing flies.
bool CanBeRaised(const edict_t* ent) {
    // The classname must lead to a spawn function, since raising a corpse means spawning it again.
    return IsMonster(ent) && ent->health <= 0 && ent->nextthink == 0 && !(ent->monsterinfo.aiflags & AIFLAG_FRIENDLY) &&
           FindSpawn(TextOf(ent->classname));
}

bool SeekPatient(edict_t* self, bool remember_enemy) {
    edict_t* corpse = medic_FindDeadMonster(self);
    if (!corpse) {
        return false;
    }

    // An earlier patient is let go first, or its owner would keep every medic off it. This must
    // come before the new claim, because it also clears target_ent and AIFLAG_MEDIC.
    ReleasePatient(self);
    if (remember_enemy) {
        self->oldenemy = self->enemy;
    }
    self->enemy = self->target_ent = corpse;
    self->monsterinfo.aiflags |= AIFLAG_MEDIC;
    corpse->owner = self;
    FoundTarget(self);
    return true;
}

}  // namespace

edict_t* medic_FindDeadMonster(edict_t* self) {
    edict_t* best = nullptr;
    for (edict_t* ent : EntitiesInRadius(self->s.origin, SEARCH_RADIUS)) {
        // Sight is tested last, so only for a corpse that would beat the best so far. Of two with
        // equal max_health the first one found stays.
        if (ent != self && !ent->owner && CanBeRaised(ent) && (!best || ent->max_health > best->max_health) &&
            visible(self, ent)) {
            best = ent;
        }
    }
    return best;
}

void SeekPatientWhileIdle(edict_t* self) {
    SeekPatient(self, false);
}

void SeekPatientWhileSearching(edict_t* self) {
    // SeekPatient would overwrite oldenemy, so he does not look for a corpse while one is
    // remembered.
    if (!self->oldenemy) {
        SeekPatient(self, true);
    }
}

bool SeekPatientWhileRunning(edict_t* self) {
    return !(self->monsterinfo.aiflags & AIFLAG_MEDIC) && SeekPatient(self, true);
}

edict_t* PatientOf(const edict_t* self) {
    edict_t* patient = self->target_ent;
    // When an attacker has taken over enemy, the two pointers differ and the answer is null,
    // though target_ent still holds the claim.
    return patient && patient == self->enemy && IsMonster(patient) ? patient : nullptr;
}

bool HasDeadPatient(const edict_t* self) {
    const edict_t* patient = PatientOf(self);
    return patient && patient->owner == self && CanBeRaised(patient);
}

edict_t* ResurrectPatient(edict_t* self) {
    if (!HasDeadPatient(self)) {
        return nullptr;
    }

    edict_t* patient = self->target_ent;
    // Flags and targets from the first life are wiped before the entity is spawned a second time.
    patient->spawnflags = 0;
    patient->monsterinfo.aiflags = AIFLAG_NONE;
    patient->target = patient->targetname = patient->combattarget = patient->deathtarget = nullptr;

    // With its killer still for an enemy it would never notice him anew, and stand there for ever.
    patient->enemy = patient->oldenemy = nullptr;
    SpawnMonsterNow(patient, self);
    // Asked anew, because spawning may have changed the entity so that it no longer counts as the
    // patient.
    return PatientOf(self);
}

void EndResurrection(edict_t* self) {
    if (self->target_ent) {
        self->target_ent->monsterinfo.aiflags &= ~AIFLAG_RESURRECTING;
    }
}

edict_t* ReleasePatient(edict_t* self) {
    edict_t* patient = self->target_ent;
    // This finds the patient through target_ent, so it has to run before that is cleared.
    EndResurrection(self);
    if (patient && patient->owner == self) {
        patient->owner = nullptr;
    }
    self->target_ent = nullptr;
    self->monsterinfo.aiflags &= ~AIFLAG_MEDIC;
    return patient;
}

bool medic_checkattack(edict_t* self) {
    if (self->monsterinfo.aiflags & AIFLAG_MEDIC) {
        Perform(self, self->monsterinfo.attack);
        return true;
    }
    return M_CheckAttack(self);
}
