/*
 * A button slides in, fires its targets and slides out again. The cycle runs from button_fire
 * through button_wait and button_return to button_done, and moveinfo.state tells which part of it
 * the button is in. Use, touch and death all lead to button_fire, which starts no new push while
 * the button is going in or is already in.
 */
#include "world/g_button.h"

#include "core/g_utils.h"
#include "world/g_mapent.h"
#include "world/g_move.h"
#include "world/g_mover.h"

namespace {

constexpr sound_set_t BUTTON_SOUNDS = {.start = "switches/butn2.wav"};
constexpr styled_sounds_t STYLED_BUTTON_SOUNDS[] = {
    {1, {.start = "ulk2world/switchon.wav"}}, {2, {.start = "ulk2world/switchoff.wav"}},
    {3, {.start = "ulk3world/switchon.wav"}}, {4, {.start = "ulk3world/switchoff.wav"}},
    {5, {.start = "ulk1world/switchon.wav"}}, {6, {.start = "ulk1world/switchoff.wav"}},
};

void button_done(edict_t* self) {
    self->moveinfo.state = MOVESTATE_BOTTOM;
    self->s.effects = (self->s.effects & ~EFFECT_ANIM23) | EFFECT_ANIM01;
}

void button_return(edict_t* self) {
    self->moveinfo.state = MOVESTATE_DOWN;
    Move_Calc(self, self->moveinfo.start_origin, saved<button_done>);
    self->s.frame = 0;
    // Makes a shootable button vulnerable again, after button_killed switched that off.
    if (self->health) {
        self->takedamage = DAMAGE_YES;
    }
}

void button_wait(edict_t* self) {
    self->moveinfo.state = MOVESTATE_TOP;
    self->s.effects = (self->s.effects & ~EFFECT_ANIM01) | EFFECT_ANIM23;
    self->s.frame = 1;
    // With a negative wait no return is scheduled, and the button stays in. The targets come last
    // because firing them may remove the button.
    if (self->moveinfo.wait >= 0) {
        SetThink(self, saved<button_return>, self->moveinfo.wait);
    }
    G_UseTargets(self, self->activator);
}

void button_fire(edict_t* self, edict_t* activator) {
    self->activator = activator;
    // The activator has changed even if the push is ignored, so the targets go off in the name of
    // the latest one. A button on its way out can be pushed in again.
    if (self->moveinfo.state == MOVESTATE_UP || self->moveinfo.state == MOVESTATE_TOP) {
        return;
    }
    self->moveinfo.state = MOVESTATE_UP;
    StartMoveSounds(self);
    Move_Calc(self, self->moveinfo.end_origin, saved<button_wait>);
}

void button_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    if (!other->client || other->health <= 0) {
        return;
    }
    // The use key only reaches what is in front of the player, so a button in a floor or ceiling does without.
    const bool is_vertical = std::fabs(self->movedir.z) == 1;
    if (is_vertical || !NeedsUseKey(other) || PressesUseKey(other)) {
        button_fire(self, other);
    }
}

void button_killed(edict_t* self, edict_t*, edict_t* attacker, int, const vec3_t&) {
    self->health = self->max_health;
    self->takedamage = DAMAGE_NO;
    button_fire(self, attacker);
}

}  // namespace

void button_use(edict_t* self, edict_t*, edict_t* activator) {
    button_fire(self, activator);
}

void SP_func_button(edict_t* self) {
    G_SetMovedir(self->s.angles, self->movedir);
    if (!InitBrush(self, MOVETYPE_STOP)) {
        return;
    }
    SetMoveSounds(self, STYLED_BUTTON_SOUNDS, self->sounds == SOUNDS_SILENT ? sound_set_t{} : BUTTON_SOUNDS);
    SetDefaultSpeed(self, 40);
    SetDefault(self->wait, 3);
    SetDefault(st.lip, 4);
    SetSlide(self, st.lip);
    InitMoveinfo(self);

    self->use = saved<button_use>;
    self->s.effects |= EFFECT_ANIM01;
    // Health makes a button one to shoot, and a targetname without health one that waits for use.
    // Only a button with neither reacts to touch.
    if (self->health) {
        self->max_health = self->health;
        self->takedamage = DAMAGE_YES;
        self->die = saved<button_killed>;
    } else if (!self->targetname) {
        self->touch = saved<button_touch>;
    }
    gi.linkentity(self);
}
