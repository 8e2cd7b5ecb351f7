/*
 * Holds firing and pain steps that several heavy monsters call from their animation frames and
 * callbacks. The firing functions look the enemy up afresh and launch nothing without one, as it
 * may vanish in mid-animation. The pain functions differ in how a hit is answered: one flinches in
 * silence, the other cries out even when the hit is too weak for a flinch.
 */
#include "monsters/m_ulk_boss.h"

#include "generations/g_dyxweap.h"
#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

void ShowRocketLaunch(edict_t* self, const vec3_t& start, const char* sound) {
    constexpr int FLASH_ROCKET = 78;
    PlaySound(self, SNDCHAN_WEAPON, sound);
    SendMonsterFlash(self, start, FLASH_ROCKET);
}

void FireFinaleTargets(edict_t* self) {
    // Both conditions must hold: a boss without a target, or on another map, fires nothing here.
    if (self->target && TextOf(level.mapname) == "boss2") {
        G_UseTargets(self, self->enemy);
    }
}

void FireBossChaingun(edict_t* self, const vec3_t& offset) {
    if (EnemyOf(self)) {
        const vec3_t start = ProjectFrom(self, offset);
        PlaySound(self, SNDCHAN_WEAPON | SNDCHAN_RELIABLE, ULK1_SOUND_CHAINGUN);
        monster_fire_bullet(self, start, AimAtEye(self, start), 12, 1, BULLET_HSPREAD, BULLET_VSPREAD,
                            FLASH_INFANTRY_GUN);
    }
    // Stands outside the enemy test, so the burst is still carried on or ended when there is no
    // one to shoot at.
    ContinueBurst(self);
}

void FireBossRocket(edict_t* self) {
    if (EnemyOf(self)) {
        const vec3_t start = ProjectFrom(self, {8, 16, 0});
        ShowRocketLaunch(self, start, ULK1_SOUND_ROCKET);
        w_fire_rocket(self, start, LeadingAim(self, start), 100, 400, 100, 100);
    }
}

void BossFlinch(edict_t* self, int damage, animation_t pain) {
    if (!ShrugsOff(self, damage)) {
        BeginPain(self, 0.5f);
        Animate(self, pain);
    }
}

void AttackOrRoar(edict_t* self, animation_t attack, const reaction_t& chase) {
    if (!EnemyOf(self)) {
        return;
    }
    // Being in front is not enough, as a wall may stand between; both tests must pass.
    if (IsEnemyInFront(self) && IsEnemyVisible(self)) {
        Animate(self, attack);
        return;
    }
    if (frandom() < 0.5f) {
        PlaySound(self, SNDCHAN_VOICE, chase.sound);
    }
    Animate(self, chase.animation);
}

void Bellow(edict_t* self, bool flinches, const reaction_t& pain, float seconds) {
    if (flinches) {
        Wince(self, pain, seconds);
    } else if (!IsInPain(self)) {
        PlaySound(self, SNDCHAN_VOICE, pain.sound);
    }
}
