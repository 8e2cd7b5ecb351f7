/*
 * Carries monsters from the killing blow to their remains. BeginDeath either gibs the body or
 * marks it dead and lets the caller play a fall, whose end function turns it into a corpse. Flyers
 * can crash instead, thinking each frame until they land or time runs out. Bosses skip the gib
 * test: BeginBossDeath resets a counter that BossExplode then uses to step through its explosions.
 */
#include "monsters/m_death.h"

#include <iterator>

#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"

namespace {

constexpr int BOSS_GIB_FORCE = 500;

constexpr gib_list_t BOSS_GIBS = {
    .sound = nullptr,
    .pieces = {{GIB_MEAT, 4}, {GIB_METAL, 8, GIBKIND_METALLIC}, {GIB_CHEST}},
    .head = {.model = GIB_GEAR, .kind = GIBKIND_METALLIC},
};

constexpr vec3_t BOSS_EXPLOSIONS[] = {
    {-24, -24, 24}, {24, 24, 24}, {24, -24, 24}, {-24, 24, 24},
    {-48, -48, 24}, {48, 48, 24}, {-48, 48, 24}, {48, -48, 24},
};

// A piece with a force of zero takes the damage as its force, so harder hits scatter it further.
// The head goes last because ThrowHead turns the entity itself into the head.
void Gib(edict_t* self, int damage, const gib_list_t& gibs) {
    const auto force_of = [&](const gib_t& gib) { return gib.force ? gib.force : damage; };
    if (gibs.sound) {
        PlaySound(self, SNDCHAN_VOICE, gibs.sound, gibs.attenuation);
    }
    for (const gib_t& piece : gibs.pieces) {
        for (int i = 0; i < piece.count; i++) {
            ThrowGib(self, piece.model, force_of(piece), piece.kind);
        }
    }
    ThrowHead(self, gibs.head.model, force_of(gibs.head), gibs.head.kind);
    self->deadflag = DEADSTATE_DEAD;
}

void M_FliesOff(edict_t* self) {
    self->s.effects &= ~EFFECT_FLIES;
    self->s.sound = 0;
}

void M_FliesOn(edict_t* self) {
    if (self->waterlevel == 0) {
        self->s.effects |= EFFECT_FLIES;
        self->s.sound = gi.soundindex("infantry/inflies1.wav");
        SetThink(self, saved<M_FliesOff>, 60);
    }
}

// Half of the dry corpses draw flies, 5 to 15 seconds later. M_FliesOn tests the water again, as
// the body may have moved by then, and the flies leave after 60 seconds.
void M_FlyCheck(edict_t* self) {
    if (self->waterlevel == 0 && frandom() <= 0.5f) {
        SetThink(self, saved<M_FliesOn>, 5 + 10 * frandom());
    }
}

}  // namespace

// The gib test comes before the deadflag test so that a corpse can still be blown apart.
// takedamage stays on for the same reason. True means the caller should start the fall.
bool BeginDeath(edict_t* self, int damage, const gib_list_t& gibs) {
    if (self->health <= self->gib_health) {
        Gib(self, damage, gibs);
        return false;
    }
    if (self->deadflag == DEADSTATE_DEAD) {
        return false;
    }
    self->deadflag = DEADSTATE_DEAD;
    self->takedamage = DAMAGE_YES;
    return true;
}

bool Fall(edict_t* self, int damage, const gib_list_t& gibs, const reaction_t& death) {
    if (!BeginDeath(self, damage, gibs)) {
        return false;
    }
    React(self, death);
    return true;
}

// The time limit of 15 seconds ends the crash even if the wreck doesn't reach the ground.
void BeginCrash(edict_t* self, const box_t& box, saved_ptr<think_fn> falling) {
    constexpr float LONGEST_FALL = 15;
    SetBox(self, box);
    self->movetype = MOVETYPE_TOSS;
    self->timestamp = level.time + LONGEST_FALL;
    SetThink(self, falling, FRAMETIME);
    gi.linkentity(self);
}

void ContinueCrash(edict_t* self, think_fn* landed) {
    if (!self->groundentity && level.time < self->timestamp) {
        self->nextthink = level.time + FRAMETIME;
    } else {
        landed(self);
    }
}

// Leaves nextthink alone so that M_DeadWithFlies can go on thinking; BecomeCorpse clears it.
void BecomeThinkingCorpse(edict_t* self, const box_t& box) {
    SetBox(self, box);
    self->movetype = MOVETYPE_TOSS;
    self->svflags |= SVFLAG_CORPSE_CLIP;
    gi.linkentity(self);
}

void BecomeCorpse(edict_t* self, const box_t& box) {
    BecomeThinkingCorpse(self, box);
    self->nextthink = 0;
}

void M_Dead(edict_t* self) {
    BecomeCorpse(self, CORPSE_BOX);
}

void M_DeadWithFlies(edict_t* self) {
    BecomeThinkingCorpse(self, CORPSE_BOX);
    M_FlyCheck(self);
}

void ExplodeMonster(edict_t* self) {
    self->deadflag = DEADSTATE_DEAD;
    self->takedamage = DAMAGE_NO;
    self->svflags &= ~SVFLAG_MONSTER;
    BecomeExplosion1(self);
}

void BeginBossDeath(edict_t* self) {
    self->deadflag = DEADSTATE_DEAD;
    self->takedamage = DAMAGE_NO;
    self->count = 0;
}

// Each call shows one explosion and books the next a frame later. Counts 0 to 7 cover the eight
// offsets, and the ninth call throws the gibs. The bounds test also keeps a negative count from
// indexing the table.
void BossExplode(edict_t* self) {
    if (self->count < 0 || self->count >= std::ssize(BOSS_EXPLOSIONS)) {
        self->s.sound = 0;
        Gib(self, BOSS_GIB_FORCE, BOSS_GIBS);
        return;
    }

    BeginTempEntity(TE_EXPLOSION1);
    gi.WritePosition(self->s.origin + BOSS_EXPLOSIONS[self->count++] + vec3_t{0, 0, float(RandomBelow(16))});
    gi.multicast(self->s.origin, MULTICAST_PVS);
    SetThink(self, saved<BossExplode>, FRAMETIME);
}
