/*
 * Formats text into a local buffer and hands it to the engine's print calls, with HasConnection
 * deciding which players may get it. The finished text is passed as an argument to "%s", so a
 * percent sign in it is not taken for a format again.
 */
#include "core/g_print.h"

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "core/q_text.h"

namespace {

using print_text_t = text_t<65536>;

DYX_PRINTF(2, 0) void Broadcast(printlevel_t printlevel, const char* format, va_list args) {
    print_text_t text;
    // A va_list can be walked only once, so the text is built once and shared by all receivers.
    text.AppendList(format, args);
    // Players on a dedicated server do not include its console, which gets a copy of its own.
    if (IsOn(dedicated)) {
        gi.cprintf(nullptr, printlevel, "%s", text.c_str());
    }
    for (edict_t* player : ClientsInUse()) {
        if (HasConnection(player)) {
            gi.cprintf(player, printlevel, "%s", text.c_str());
        }
    }
}

}  // namespace

bool HasConnection(const edict_t* ent) {
    return IsClientSlot(ent) && ent->inuse && !ent->is_bot;
}

void safe_cprintf(edict_t* ent, printlevel_t printlevel, const char* format, ...) {
    // Null passes this test and reaches the console; bots and entities that are not players are
    // dropped.
    if (ent && !HasConnection(ent)) {
        return;
    }
    print_text_t text;
    va_list args;
    va_start(args, format);
    text.AppendList(format, args);
    va_end(args);
    gi.cprintf(ent, printlevel, "%s", text.c_str());
}

void safe_centerprintf(edict_t* ent, const char* format, ...) {
    if (!HasConnection(ent)) {
        return;
    }
    print_text_t text;
    va_list args;
    va_start(args, format);
    text.AppendList(format, args);
    va_end(args);
    gi.centerprintf(ent, "%s", text.c_str());
}

void safe_bprintf(printlevel_t printlevel, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Broadcast(printlevel, format, args);
    va_end(args);
}

void debug_printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Broadcast(PRINTLVL_MEDIUM, format, args);
    va_end(args);
}

void Com_Printf(const char* format, ...) {
    text_t<1024> text;
    va_list args;
    va_start(args, format);
    text.AppendList(format, args);
    va_end(args);
    gi.dprintf("%s", text.c_str());
}
