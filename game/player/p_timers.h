// The clocks of a player's powerups, which hold the number of the frame at which they end.
#pragma once

#include "core/g_local.h"

constexpr entflags_t POWERUP_FLAGS =
    ENTFLAG_POWER_ARMOR_ON | ENTFLAG_INVISIBLE | ENTFLAG_BERSERK | ENTFLAG_ANIMATE_OTHER_MODEL;

// A powerup's glow and tint blink through its last three seconds.
constexpr int POWERUP_FADE_FRAMES = 30;

inline bool IsRunning(float end_frame) {
    return end_frame > static_cast<float>(level.framenum);
}

inline int FramesLeft(float end_frame) {
    return Truncate(end_frame - static_cast<float>(level.framenum));
}

inline bool IsPowerupLit(float end_frame) {
    const int left = FramesLeft(end_frame);
    return IsRunning(end_frame) && (left > POWERUP_FADE_FRAMES || left % 8 >= 4);
}

// On for eight frames, then off for eight.
inline bool IsSlowBlinkOn() {
    return level.framenum % 16 >= 8;
}

// With the time marks of the generation weapons.
inline void StopPowerupTimers(gclient_t* client) {
    client->quad_framenum = client->invincible_framenum = client->invis_framenum = 0;
    client->breather_framenum = client->enviro_framenum = 0;
    client->oldweapon = client->super_damage_finished = client->lastfiretime = client->dlasttouchsound = 0;
}
