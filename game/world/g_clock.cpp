#include "world/g_clock.h"

#include <ctime>
#include <utility>

#include "core/g_utils.h"
#include "world/g_mapent.h"

namespace {

constexpr int CLOCK_COUNTS_UP = 1;
constexpr int CLOCK_COUNTS_DOWN = 2;
constexpr int CLOCK_START_OFF = 4;
constexpr int CLOCK_MULTI_USE = 8;

constexpr int STYLE_MINUTES = 1;
constexpr int STYLE_HOURS = 2;

constexpr int CLOCK_MESSAGE_SIZE = 16;
using clock_text_t = text_t<CLOCK_MESSAGE_SIZE>;

// What a character brush shows, by frame. The frame after these is blank.
constexpr std::string_view GLYPHS = "0123456789-:";
constexpr int FRAME_BLANK = GLYPHS.size();

int FrameOfCharacter(std::string_view text, int position) {
    if (position < 1 || position > std::ssize(text)) {
        return FRAME_BLANK;
    }
    const size_t glyph = GLYPHS.find(text[position - 1]);
    return glyph == std::string_view::npos ? FRAME_BLANK : static_cast<int>(glyph);
}

void target_string_use(edict_t* self, edict_t*, edict_t*) {
    for (edict_t* character : TeamChain(self->teammaster)) {
        if (character->count) {
            character->s.frame = FrameOfCharacter(TextOf(self->message), character->count);
        }
    }
}

// A counting clock keeps the seconds that it shows in `health`, and the last ones it will show in `wait`.
void ResetClock(edict_t* self) {
    self->activator = nullptr;
    if (self->spawnflags & CLOCK_COUNTS_UP) {
        self->health = 0;
        self->wait = static_cast<float>(self->count);
    } else if (self->spawnflags & CLOCK_COUNTS_DOWN) {
        self->health = self->count;
        self->wait = 0;
    }
}

// Every field is two wide, and a blank where the tens of the minutes or the seconds stand becomes a nought. A first
// field of three digits or more pushes the later ones along, and they keep their blank.
clock_text_t func_clock_format_countdown(int seconds, int style) {
    constexpr size_t TENS_AT[] = {3, 6};
    char text[CLOCK_MESSAGE_SIZE] = {};
    if (style == STYLE_HOURS) {
        Com_sprintf(text, sizeof text, "%2i:%2i:%2i", seconds / 3600, seconds / 60 % 60, seconds % 60);
    } else if (style == STYLE_MINUTES) {
        Com_sprintf(text, sizeof text, "%2i:%2i", seconds / 60, seconds % 60);
    } else {
        Com_sprintf(text, sizeof text, "%2i", seconds);
    }
    for (const size_t at : TENS_AT) {
        if (text[at] == ' ') {
            text[at] = '0';
        }
    }
    return clock_text_t(text);
}

int SecondsOfDay() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return local ? (local->tm_hour * 60 + local->tm_min) * 60 + local->tm_sec : 0;
}

clock_text_t Tick(edict_t* self) {
    if (self->spawnflags & CLOCK_COUNTS_UP) {
        return func_clock_format_countdown(self->health++, self->style);
    }
    if (self->spawnflags & CLOCK_COUNTS_DOWN) {
        return func_clock_format_countdown(self->health--, self->style);
    }
    return func_clock_format_countdown(SecondsOfDay(), STYLE_HOURS);
}

// A loaded level gives a text just the room that it had characters. So the clock's is always padded to full length
// with blanks, which a display shows as it does the end of a text.
void SetClockMessage(edict_t* self, const clock_text_t& text) {
    constexpr int WIDTH = CLOCK_MESSAGE_SIZE - 1;
    if (TextOf(self->message).size() != WIDTH) {
        self->message = static_cast<char*>(gi.TagMalloc(CLOCK_MESSAGE_SIZE, MEMTAG_LEVEL));
    }
    Com_sprintf(const_cast<char*>(self->message), CLOCK_MESSAGE_SIZE, "%-*s", WIDTH, text.c_str());
}

bool HasRunOut(const edict_t* self) {
    const auto seconds = static_cast<float>(self->health);
    if (self->spawnflags & CLOCK_COUNTS_UP) {
        return seconds > self->wait;
    }
    return self->spawnflags & CLOCK_COUNTS_DOWN && seconds < self->wait;
}

// True when the clock starts over by itself.
bool RunOut(edict_t* self) {
    // The time is not a message for the activator.
    const char* message = std::exchange(self->message, nullptr);
    UsePathTarget(self, self->activator);
    if (!self->inuse) {
        return false;
    }
    self->message = message;

    if (!(self->spawnflags & CLOCK_MULTI_USE)) {
        return false;
    }
    ResetClock(self);
    return !(self->spawnflags & CLOCK_START_OFF);
}

void func_clock_think(edict_t* self) {
    edict_t* display = G_Find(nullptr, &edict_t::targetname, TextOf(self->target));
    if (!display) {
        return;
    }
    if (!display->use) {
        ReportMistake(self, "has a target that cannot show the time");
        return;
    }

    SetClockMessage(self, Tick(self));
    display->message = self->message;
    display->use(display, self, self);
    if (self->inuse && (!HasRunOut(self) || RunOut(self))) {
        self->nextthink = level.time + 1;
    }
}

void func_clock_use(edict_t* self, edict_t*, edict_t* activator) {
    if (!(self->spawnflags & CLOCK_MULTI_USE)) {
        self->use = nullptr;
    }
    // Having an activator is what marks a clock as running.
    if (!self->activator) {
        self->activator = activator ? activator : self;
        func_clock_think(self);
    }
}

}  // namespace

void SP_target_character(edict_t* self) {
    if (InitBrush(self, MOVETYPE_PUSH)) {
        self->s.frame = FRAME_BLANK;
        gi.linkentity(self);
    }
}

void SP_target_string(edict_t* self) {
    if (!self->message) {
        self->message = "";
    }
    self->use = saved<target_string_use>;
}

void SP_func_clock(edict_t* self) {
    if (!self->target) {
        RemoveForLackOf(self, "target");
        return;
    }
    if (self->spawnflags & CLOCK_COUNTS_DOWN && self->count <= 0) {
        RemoveForLackOf(self, "count");
        return;
    }
    if (self->spawnflags & CLOCK_COUNTS_UP) {
        SetDefault(self->count, 3600);
    }
    ResetClock(self);

    self->think = saved<func_clock_think>;
    if (self->spawnflags & CLOCK_START_OFF) {
        self->use = saved<func_clock_use>;
    } else {
        self->nextthink = level.time + 1;
    }
}
