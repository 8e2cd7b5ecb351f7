/*
 * Provides the small steps from which monsters' callbacks and frame actions are put together:
 * shouts, shots, blows, pain and a ready-made death. Most of them test the enemy, the skill or the
 * last pain first, and then either start an animation or a sound or leave the entity as it was.
 * Nip goes through Maul, and MeleeIfInReach through HasPrey. Nothing is kept here between calls,
 * as all state is in the entity and in level.
 */
#include "monsters/m_ulk.h"

#include "monsters/m_common.h"
#include "player/g_items.h"

void Mutter(edict_t* self, const char* sound, float chance) {
    if (frandom() < chance) {
        PlaySound(self, SNDCHAN_VOICE, sound, SNDATTN_IDLE);
    }
}

void ShoutAndOpenFire(edict_t* self, const char* sound, animation_t attack) {
    PlaySound(self, SNDCHAN_VOICE, sound);
    // On skill 0, at far range or while it chases a sound, the monster only shouts and its
    // animation goes on.
    if (SkillLevel() > 0 && EnemyRange(self) != RANGE_FAR && !(self->monsterinfo.aiflags & AIFLAG_CHASE_SOUND)) {
        Animate(self, attack);
    }
}

int DamageByRange(const edict_t* self, const std::array<int, 4>& damages) {
    // The range is the index, so its values must run from 0 to 3 in the order of the array. With
    // {28, 16, 8, 6} an enemy at melee range takes 28 and a far one 6.
    return damages[EnemyRange(self)];
}

void FirePistol(edict_t* self, const char* sound, int damage) {
    // Where the muzzle sits is borrowed from one host gun, and how it flashes from another.
    constexpr int MUZZLE = 41;
    constexpr int FLASH = 1;
    if (EnemyOf(self)) {
        // The aim is worked out from this same point, so the spread is measured from where the
        // bullet leaves.
        const vec3_t start = MuzzleStart(self, MUZZLE);
        PlaySound(self, SNDCHAN_WEAPON | SNDCHAN_RELIABLE, sound);
        monster_fire_bullet(self, start, SpreadAim(self, start), damage, 1, BULLET_HSPREAD, BULLET_VSPREAD, FLASH);
    }
}

void SprayBurst(edict_t* self, int damage) {
    // The round goes off before the time is looked at, so each call fires at least one.
    SprayBullet(self, damage);
    HoldUntilPause(self);
}

void RefirePistol(edict_t* self) {
    if (IsEnemyAlive(self) && ((IsHardestSkill() && frandom() < 0.2f) || IsEnemyInMeleeRange(self))) {
        RestartAnimation(self);
    }
}

bool HasPrey(const edict_t* self) {
    return EnemyOf(self) && self->enemy->health != 0;
}

void MeleeIfInReach(edict_t* self, animation_t melee) {
    if (HasPrey(self) && IsEnemyInMeleeRange(self)) {
        Animate(self, melee);
    }
}

void Maul(edict_t* self, int damage, const char* sound) {
    if (Strike(self, self->mins.x, 8, damage, 100)) {
        PlaySound(self, SNDCHAN_WEAPON, sound);
    }
}

void Nip(edict_t* self, const char* sound) {
    Maul(self, 5 + RandomBelow(5), sound);
}

void Wince(edict_t* self, const reaction_t& pain, float seconds) {
    if (BeginPain(self, seconds)) {
        React(self, pain);
    }
}

void WinceUnlessHardest(edict_t* self, const reaction_t& pain) {
    // BeginPain has to come first: on the hardest skill too it does its work for this hit, and
    // only the reaction is left out.
    if (BeginPain(self) && !IsHardestSkill()) {
        React(self, pain);
    }
}

bool ShrugsOff(const edict_t* self, int damage) {
    // Outside of pain a hit of 50 is ignored three times in ten, and one of 51 never.
    return IsInPain(self) || (damage <= 50 && frandom() < 0.3f);
}

void DropClip(edict_t* self, item_id_t ammo) {
    // The ordinary touch, in place of the one that locks a dropped item for a second.
    Drop_Item(self, GetItemByIndex(ammo))->touch = saved<Touch_Item>;
}

void StartAsCorpse(edict_t* self, const mmove_t& death, const box_t& box) {
    // This takes back the monster's place in the total, so it must run once, after the monster was
    // counted. A friendly one leaves the total alone.
    if (!(self->monsterinfo.aiflags & AIFLAG_FRIENDLY)) {
        level.total_monsters--;
    }
    self->health = -1;
    self->deadflag = DEADSTATE_DEAD;
    self->takedamage = DAMAGE_YES;
    // The frame is set by hand, as no death animation runs to lead up to it.
    self->s.frame = death.lastframe;
    Animate(self, nullptr);

    // It keeps its one pending think, which drops it to the floor and starts nothing.
    BecomeThinkingCorpse(self, box);
}
