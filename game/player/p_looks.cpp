/*
 * Turns a player's state into what others see and hear of him. G_SetClientEffects builds the
 * effects afresh in layers, power armour, flag and powerup glows, with invisibility last because
 * it may replace them all. G_SetClientSound sets the looping sound and beeps for new help. The
 * looks_t row of the player's class supplies the glows and the disguise.
 */
#include "player/p_looks.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_worldspawn.h"
#include "generations/g_dyxclass.h"
#include "generations/g_dyxctf.h"
#include "player/g_itemlist.h"
#include "player/p_timers.h"
#include "player/p_weapon.h"

namespace {

// The last two frames of invisibility are spent putting the player's looks back.
constexpr int REAPPEARING_FRAMES = 2;
constexpr int HELP_BEEPS = 3;
constexpr int HELP_BEEP_FRAMES = 64;

struct looks_t {
    effects_t quad_glow, invulnerability_glow;
    bool glow_yields_to_flag;  // blinks in capture the flag, so that a carrier can still be told
    // Null keeps the player's own model.
    const char* invisible_model;
    bool translucent;  // while invisible
};

constexpr looks_t ZV_LOOKS = {
    .quad_glow = EFFECT_QUAD_GLOW,
    .invulnerability_glow = EFFECT_INVULNERABILITY_GLOW,
    .glow_yields_to_flag = true,
};

// In the order of the classes, as ClassRow looks them up.
constexpr looks_t LOOKS[CLASS_ROWS] = {
    ZV_LOOKS,
    {
        .quad_glow = EFFECT_ULK_QUAD_GLOW,
        .invulnerability_glow = EFFECT_FLAG1_GLOW,
        .translucent = true,
    },
    {
        .quad_glow = EFFECT_FLAG1_GLOW,
        .invulnerability_glow = EFFECT_HYPERBLASTER,
        .invisible_model = "models/objects/ulk2invis/tris.md2",
        .translucent = true,
    },
    {
        .quad_glow = EFFECT_ULK_QUAD_GLOW,
        .invulnerability_glow = EFFECT_FLAG1_GLOW,
        .invisible_model = "models/items/ulk3powerups/invis/eyes/tris.md2",
    },
    ZV_LOOKS,
};

void ShowPowerArmor(edict_t* ent) {
    const powerarmorkind_t kind = PowerArmorType(ent);
    if (kind == POWERARMORKIND_SCREEN) {
        ent->s.effects |= EFFECT_POWERSCREEN;
    } else if (kind == POWERARMORKIND_SHIELD) {
        ent->s.effects |= EFFECT_COLOR_SHELL;
        ent->s.renderfx |= RENDERFX_SHELL_GREEN;
    }
}

void ShowPowerupGlows(edict_t* ent, const looks_t& looks) {
    if (looks.glow_yields_to_flag && IsCtf() && !IsSlowBlinkOn()) {
        return;
    }
    if (IsPowerupLit(ent->client->quad_framenum)) {
        ent->s.effects |= looks.quad_glow;
    }
    if (IsPowerupLit(ent->client->invincible_framenum)) {
        ent->s.effects |= looks.invulnerability_glow;
    }
}

// Only a lone player can hide from monsters.
entflags_t InvisibilityFlags() {
    // Vanish sets and Reappear clears this same mask. Outside single player it leaves
    // ENTFLAG_NOTARGET out, so neither touches that flag there.
    return IsSinglePlayer() ? ENTFLAG_INVISIBLE | ENTFLAG_NOTARGET : ENTFLAG_INVISIBLE;
}

void Vanish(edict_t* ent, const looks_t& looks) {
    ent->client->ps.gunindex = 0;
    ent->s.modelindex2 = 0;
    if (looks.invisible_model) {
        ent->s.modelindex = gi.modelindex(looks.invisible_model);
        // The disguise has its own skins, so the player's skin number must not be applied to it.
        ent->s.skinnum = 0;
    }
    if (looks.translucent) {
        // Assigns instead of adding, so the glows set earlier in the frame don't give a
        // translucent player away.
        ent->s.effects = EFFECT_TRANSLUCENT;
    }
    ent->flags |= InvisibilityFlags();
}

void Reappear(edict_t* ent) {
    // While chasetoggle is set, the view weapon stays hidden.
    if (!ent->client->chasetoggle) {
        ShowViewWeapon(ent->client);
    }
    ent->s.modelindex = ent->s.modelindex2 = MODELINDEX_PLAYER;
    ShowGun(ent);
    ent->flags &= ~InvisibilityFlags();
}

void BeepForNewHelp(edict_t* ent) {
    client_persistant_t& pers = ent->client->pers;
    if (pers.game_helpchanged != game.helpchanged) {
        pers.game_helpchanged = game.helpchanged;
        pers.helpchanged = 1;
    }
    // The count starts at 1 and rises with each beep, on frames that divide by 64. After three
    // beeps it rests at 4, which is not zero, so the help picture in the status bar keeps
    // blinking.
    if (pers.helpchanged >= 1 && pers.helpchanged <= HELP_BEEPS && level.framenum % HELP_BEEP_FRAMES == 0) {
        pers.helpchanged++;
        PlaySound(ent, SNDCHAN_VOICE, "misc/pc_up.wav", SNDATTN_STATIC);
    }
}

// The first that applies wins: burning in lava or slime, then the hum of the held weapon, then the
// sound its fire function has left in weapon_sound.
int HostLoopingSound(const edict_t* ent) {
    const gitem_t* weapon = ent->client->pers.weapon;
    if (ent->waterlevel != 0 && (ent->watertype & (CONTBIT_LAVA | CONTBIT_SLIME))) {
        return snd_fry;
    }
    if (IsItem(weapon, ITEM_RAILGUN)) {
        return gi.soundindex("weapons/rg_hum.wav");
    }
    return IsItem(weapon, ITEM_BFG) ? gi.soundindex("weapons/bfg_hum.wav") : ent->client->weapon_sound;
}

}  // namespace

void G_SetClientEffects(edict_t* ent) {
    const looks_t& looks = ClassRow(LOOKS, ClassOf(ent));
    const float invisible_until = ent->client->invis_framenum;
    // CLASS_HASK keeps its effects while invisibility runs, so the translucency set by Vanish
    // lasts through the two frames of Reappear, which doesn't set it.
    if (ClassOf(ent) != CLASS_HASK || !IsRunning(invisible_until)) {
        ent->s.effects = EFFECT_NONE;
    }
    // The dead, and players in an intermission, get no new effects.
    if (ent->health <= 0 || level.intermissiontime != 0) {
        return;
    }

    ent->s.renderfx = RENDERFX_NONE;
    if (ent->powerarmor_time > level.time) {
        ShowPowerArmor(ent);
    }
    if (IsCtf()) {
        CTFEffects(ent);
    }
    ShowPowerupGlows(ent, looks);

    // With 3 frames left the player is still hidden; with 2 he reappears.
    if (FramesLeft(invisible_until) > REAPPEARING_FRAMES) {
        Vanish(ent, looks);
    } else if (IsRunning(invisible_until)) {
        Reappear(ent);
    }
}

void G_SetClientSound(edict_t* ent) {
    BeepForNewHelp(ent);
    // Classes other than these two keep the sound they have.
    if (ClassOf(ent) == CLASS_ZV) {
        ent->s.sound = HostLoopingSound(ent);
    } else if (ClassOf(ent) == CLASS_HASK) {
        ent->s.sound = IsItem(ent->client->pers.weapon, ITEM_ULK2_SAW) ? gi.soundindex("ulk2weapons/sawidle.wav") : 0;
    }
}

void ShowViewWeapon(gclient_t* client) {
    const gitem_t* weapon = client->pers.weapon;
    client->ps.gunindex = weapon && weapon->view_model ? gi.modelindex(weapon->view_model) : 0;
}
