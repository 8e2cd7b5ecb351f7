/*
 * Changes the brightness of lights by writing a letter to the config string of their light style,
 * which affects every light of that style. A light with a switchable style flips between two
 * letters on use. A ramp looks up one light on its first use, then writes a letter each frame
 * until its time is over. It keeps its state in general fields: `enemy` is the light, `timestamp`
 * the start and `movedir` the course. Both kinds write through SetBrightness, which ignores a
 * style out of range.
 */
#include "world/g_light.h"

#include <algorithm>
#include <utility>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "world/g_mapent.h"

namespace {

constexpr int LIGHT_OFF = 1;
// Shares its bit with LIGHT_OFF, which is read from lights only, and this one from ramps only.
constexpr int LIGHTRAMP_TOGGLE = 1;

// The styles below are the world's fixed patterns.
constexpr int FIRST_SWITCHABLE_STYLE = 32;

bool HasLightStyle(const edict_t* light) {
    return light->style >= 0 && light->style < MAX_LIGHTSTYLES;
}

// A light that comes from a save has not been through its spawn function.
void SetBrightness(const edict_t* light, char letter) {
    const char pattern[] = {letter, '\0'};
    if (HasLightStyle(light)) {
        gi.configstring(CONFIGSTR_LIGHTSTYLES + light->style, pattern);
    }
}

void ShowLight(const edict_t* self) {
    SetBrightness(self, self->spawnflags & LIGHT_OFF ? 'a' : 'm');
}

void light_use(edict_t* self, edict_t*, edict_t*) {
    self->spawnflags ^= LIGHT_OFF;
    ShowLight(self);
}

// A ramp's `movedir` holds its first and last brightness, counted from 'a', and the change per frame.
void target_lightramp_think(edict_t* self) {
    constexpr float ROUNDING_SLACK = 0.001f;
    if (!HasClassname(self->enemy, "light")) {
        return;  // removed since
    }

    // References into the entity, so that the swap below lasts until the next use.
    auto& [from, to, step] = self->movedir;
    // Counted from the start and not summed up frame by frame, so that errors do not add up.
    const float frames = std::round((level.time - self->timestamp) / FRAMETIME);
    // The ends are sorted because a ramp may go down, as from 'z' to 'a'.
    const float brightness = std::clamp(from + frames * step, std::min(from, to), std::max(from, to));
    // A ramp "am" of 1 second has a step of 1.2, so frame 5 gives 6, which is 'g'. Without the
    // slack, 5.9999 would be cut to 'f'.
    SetBrightness(self->enemy, static_cast<char>('a' + Truncate(brightness + ROUNDING_SLACK)));

    if (frames * FRAMETIME + ROUNDING_SLACK < self->speed) {
        self->nextthink = level.time + FRAMETIME;
    } else if (self->spawnflags & LIGHTRAMP_TOGGLE) {
        // The next use then runs the ramp backwards. Without the flag it repeats the same way.
        std::swap(from, to);
        step = -step;
    }
}

edict_t* FindRampLight(const edict_t* self) {
    edict_t* light = nullptr;
    // Goes through all targets to report each one that is not a light. Of several lights the last
    // is taken.
    for (edict_t* target : EntitiesNamed(self->target)) {
        if (HasClassname(target, "light")) {
            light = target;
            continue;
        }
        gi.dprintf("%s at %s ", self->classname, vtos(self->s.origin).c_str());
        gi.dprintf("target %s (%s at %s) is not a light\n", self->target, target->classname,
                   vtos(target->s.origin).c_str());
    }
    return light;
}

void target_lightramp_use(edict_t* self, edict_t*, edict_t*) {
    if (!self->enemy) {
        self->enemy = FindRampLight(self);
    }
    if (!self->enemy) {
        gi.dprintf("%s target %s not found at %s\n", self->classname, self->target, vtos(self->s.origin).c_str());
        G_FreeEdict(self);
        return;
    }
    // A use while the ramp is running starts it again from its first brightness.
    self->timestamp = level.time;
    target_lightramp_think(self);
}

// Takes "am" and "za", but not "aa", which would change nothing.
bool IsRamp(std::string_view letters) {
    const auto is_brightness = [](char c) { return c >= 'a' && c <= 'z'; };
    return letters.size() == 2 && is_brightness(letters[0]) && is_brightness(letters[1]) && letters[0] != letters[1];
}

}  // namespace

void SP_light(edict_t* self) {
    // Switches would let one player put out the lights for all.
    if (!self->targetname || IsDeathmatch()) {
        G_FreeEdict(self);
    } else if (!HasLightStyle(self)) {
        ReportMistake(self, "has a style that is not a light style");
        G_FreeEdict(self);
    } else if (self->style >= FIRST_SWITCHABLE_STYLE) {
        // A light with a lower style stays without a use, but a ramp can still find it.
        self->use = saved<light_use>;
        ShowLight(self);
    }
}

void SP_target_lightramp(edict_t* self) {
    const std::string_view letters = TextOf(self->message);
    if (!IsRamp(letters)) {
        gi.dprintf("target_lightramp has bad ramp (%s) at %s\n", self->message ? self->message : "",
                   vtos(self->s.origin).c_str());
        G_FreeEdict(self);
        return;
    }
    if (RemovedInDeathmatch(self)) {
        return;
    }
    if (!self->target || self->speed <= 0) {
        RemoveForLackOf(self, self->target ? "speed" : "target");
        return;
    }

    self->svflags |= SVFLAG_NOT_SENT;
    self->use = saved<target_lightramp_use>;
    self->think = saved<target_lightramp_think>;
    const auto from = static_cast<float>(letters[0] - 'a');
    const auto to = static_cast<float>(letters[1] - 'a');
    // A ramp shorter than a frame counts as one frame, so that the step is never larger than the
    // whole range.
    self->movedir = {from, to, (to - from) / std::max(self->speed / FRAMETIME, 1.0f)};
}
