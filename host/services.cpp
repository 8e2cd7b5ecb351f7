/*
 * Implements the functions that the module calls and gathers them in one table, all acting on the
 * single engine that BindServices has set. Arguments are checked first, and a bad one ends in
 * Violation, which does not return. Printed text and error text are formatted into one shared
 * buffer, from which the listener or Abort reads it. A message grows field by field in Write until
 * Send passes it on and starts afresh. Without a listener, prints, sounds and messages are
 * dropped, but the checks still run.
 */
#include "host/services.h"

#include <cstdarg>
#include <cstring>
#include <stdexcept>

#include "host/engine.h"
#include "host/pmove.h"

// Formats the calling function's arguments into text_buffer.
#define FORMAT_ARGUMENTS(format)                                       \
    do {                                                               \
        va_list args;                                                  \
        va_start(args, format);                                        \
        std::vsnprintf(text_buffer, sizeof text_buffer, format, args); \
        va_end(args);                                                  \
    } while (false)

namespace host {
namespace {

// The table holds plain function pointers, which carry no object, so the services find their
// engine here. It is null until BindServices is called and again after it is given null.
Engine* engine = nullptr;
// Static storage needs no destructor, so a jump out of a service leaves nothing behind. Each
// formatted text replaces the one before, and is cut after 65535 characters to leave room for the
// terminator.
char text_buffer[65536];

const char* OrEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

// Any service may be left by longjmp, so each checks its arguments before it makes anything with a destructor.
struct Services {
    // Ends with status FATAL. Besides being the module's own error service, it reports failed
    // allocations, while misuse of a service goes to Violation.
    __attribute__((noreturn)) static void Error(const char* format, ...) DYX_PRINTF(1, 2) {
        FORMAT_ARGUMENTS(format);
        engine->Abort(Status::FATAL, text_buffer);
    }

    [[noreturn]] static void Violation(const char* format, ...) DYX_PRINTF(1, 2) {
        FORMAT_ARGUMENTS(format);
        engine->Abort(Status::VIOLATION, text_buffer);
    }

    // Turns an entity pointer into its slot number. A pointer that is not exactly at the start of
    // an entity in the module's array ends the call here, so callers may index with the result.
    // `service` only names the culprit in the message.
    static int SlotOf(const edict_t* ent, const char* service) {
        const int slot = engine->entities_.SlotOf(ent);
        if (slot < 0) {
            Violation("%s without an entity", service);
        }
        return slot;
    }

    // Clients hold slots 1 to MaxClients, and slot n uses clients_[n - 1]. With 4 clients, slot 4
    // reads clients_[3], while slots 0 and 5 fail the range test before the array is touched.
    static bool HasConnection(int slot) {
        return slot >= 1 && slot <= engine->MaxClients() && engine->clients_[slot - 1].link != Engine::Link::FREE;
    }

    static int ClientSlotOf(const edict_t* ent, const char* service) {
        const int slot = SlotOf(ent, service);
        if (!HasConnection(slot)) {
            Violation("%s to entity %d, which has no connection", service, slot);
        }
        return slot;
    }

    // Trace, Link and Unlink call this before they use the world's grids. SetModel meets it only
    // through Link, so plain model names can be set earlier.
    static void RequireMap(const char* service) {
        if (!engine->Running()) {
            Violation("%s before a map is loaded", service);
        }
    }

    static void CheckConfigstringIndex(int index) {
        if (index < 0 || index >= MAX_CONFIGSTRINGS) {
            Violation("configstring index %d is out of range", index);
        }
    }

    // The longest text that passes has MAX_LAYOUT - 1 characters. The limit serves the status bar
    // configstring as well as layout and configstring messages.
    static void CheckLayout(const char* text) {
        if (const size_t length = std::strlen(text); length >= MAX_LAYOUT) {
            Violation("layout of %d characters", static_cast<int>(length));
        }
    }

    // Prints and sounds

    static void Deliver(int slot, int level, bool centered) {
        // Sends whatever text_buffer holds, so the caller must have formatted its text first.
        if (engine->listener_) {
            engine->listener_->OnPrint({slot, level, centered, text_buffer});
        }
    }

    static void Broadcast(printlevel_t level, const char* format, ...) DYX_PRINTF(2, 3) {
        FORMAT_ARGUMENTS(format);
        // Slot 0 stands for the console and gets the text even when no client is connected. The
        // upper bound is inclusive because client slots begin at 1.
        for (int slot = 0; slot <= engine->MaxClients(); ++slot) {
            if (slot == 0 || HasConnection(slot)) {
                Deliver(slot, level, false);
            }
        }
    }

    static void ConsolePrint(const char* format, ...) DYX_PRINTF(1, 2) {
        FORMAT_ARGUMENTS(format);
        Deliver(0, 0, false);
    }

    static void ClientPrint(edict_t* ent, printlevel_t level, const char* format, ...) DYX_PRINTF(3, 4) {
        // Without an entity the text goes to the console, slot 0. Any other entity must have a
        // connection.
        const int slot = ent ? ClientSlotOf(ent, "cprintf") : 0;
        FORMAT_ARGUMENTS(format);
        Deliver(slot, level, false);
    }

    static void CenterPrint(edict_t* ent, const char* format, ...) DYX_PRINTF(2, 3) {
        // Unlike ClientPrint, this has no console fallback, so a null entity is a violation.
        const int slot = ClientSlotOf(ent, "centerprintf");
        FORMAT_ARGUMENTS(format);
        Deliver(slot, 0, true);
    }

    static void PositionedSound(const vec3_t& origin, edict_t* ent, sndchan_t channel, int index, float volume,
                                float attenuation, float delay) {
        // The entity is checked before the listener, so a wrong call fails in the same way whether
        // or not anyone listens. It also has to come before `sound`, whose string would not be
        // released by a jump.
        const int slot = SlotOf(ent, "sound");
        if (!engine->listener_) {
            return;
        }
        const Sound sound = {slot,  channel, std::string(engine->sounds.Name(index)), volume, attenuation,
                             delay, origin};
        engine->listener_->OnSound(sound);
        if (engine->echo_events) {
            engine->PrintLine(ToText(sound));
        }
    }

    static void EntitySound(edict_t* ent, sndchan_t channel, int index, float volume, float attenuation, float delay) {
        // SlotOf runs before the array is indexed, so a bad pointer never reaches the origin.
        const vec3_t& origin = engine->entities_[SlotOf(ent, "sound")].s.origin;
        PositionedSound(origin, ent, channel, index, volume, attenuation, delay);
    }

    // Configstrings and models

    static void SetConfigstring(int index, const char* text) {
        CheckConfigstringIndex(index);
        // The status bar is a layout program and obeys the layout limit; other indices take text
        // of any length. Null text stores the empty string.
        if (index == CONFIGSTR_STATUSBAR) {
            CheckLayout(OrEmpty(text));
        }
        engine->configstrings_[index] = OrEmpty(text);
    }

    static void SetModel(edict_t* ent, const char* name) {
        edict_shared_t& record = engine->entities_[SlotOf(ent, "setmodel")];
        record.s.modelindex = engine->models.Index(OrEmpty(name));
        // Only names that begin with '*' are looked up in the map and get their bounds from it.
        // For others the entity keeps its box and is not linked. Null reads as the empty name and
        // leaves here, so `name` is not null below.
        if (OrEmpty(name)[0] != '*') {
            return;
        }
        const Model* model = engine->world_.FindModel(name);
        const Bounds bounds = model ? BoundsOf(*model) : Bounds{};
        record.mins = bounds.mins;
        record.maxs = bounds.maxs;
        // Linking derives the absolute box from mins and maxs, so it has to follow their
        // assignment.
        Link(ent);
    }

    // Collision

    static trace_t Trace(const vec3_t& start, const vec3_t* mins, const vec3_t* maxs, const vec3_t& end,
                         const edict_t* ignore, contents_t mask) {
        RequireMap("trace");
        // A missing corner counts as the origin, so a trace without mins and maxs moves a point.
        const Bounds box = {mins ? *mins : vec3_origin, maxs ? *maxs : vec3_origin};
        // Comparisons with NaN are false, which would make the plane tests meaningless, so such
        // numbers are stopped before the sweep.
        if (!IsFinite(start) || !IsFinite(end) || !IsFinite(box.mins) || !IsFinite(box.maxs)) {
            Violation("trace with a number that is not finite, ignoring entity %d", engine->entities_.SlotOf(ignore));
        }
        return engine->world_.Trace(start, box, end, ignore, mask);
    }

    static void Link(edict_t* ent) {
        RequireMap("linkentity");
        const int slot = SlotOf(ent, "linkentity");
        const edict_shared_t& record = engine->entities_[slot];
        // Angles matter only to brush models; every other solid is linked as an upright box, so
        // its angles are not checked.
        const bool has_brushes = record.solid == SOLID_BSP;
        if (!IsFinite(record.s.origin) || !IsFinite(record.mins) || !IsFinite(record.maxs) ||
            (has_brushes && !IsFinite(record.s.angles))) {
            Violation("link of entity %d with a number that is not finite", slot);
        }
        World& world = engine->world_;
        // The model is found by way of its index and name, so a changed modelindex takes effect at
        // the next link. If the map has no such model, null is passed and the entity is linked as
        // a plain box.
        world.Link(slot, has_brushes ? world.FindModel(engine->models.Name(record.s.modelindex)) : nullptr);
    }

    static void Unlink(edict_t* ent) {
        RequireMap("unlinkentity");
        engine->world_.Unlink(SlotOf(ent, "unlinkentity"));
    }

    static void SetPortal(int portal, qboolean open) {
        if (open) {
            engine->open_portals_.insert(portal);
        } else {
            engine->open_portals_.erase(portal);
        }
    }

    // Messages

    static void Write(Field::Kind kind, int number, float real = 0, const vec3_t& vector = {}, const char* text = "") {
        Engine::Draft& draft = engine->draft_;
        // The first field's number becomes the message type. Fields of the previous message stay
        // in message_ after Send and are cleared only here.
        if (draft.length == 0) {
            draft.type = number;
            engine->message_.fields.clear();
        } else if (draft.length == 1 && draft.type == SVCMSG_CONFIGSTRING) {
            // The second field of a configstring message is its index: after WriteByte gives the
            // type, WriteShort(index) arrives with length 1 and is checked.
            CheckConfigstringIndex(number);
        }
        // Fields that are not strings carry the empty default text, which passes.
        if (draft.type == SVCMSG_LAYOUT || draft.type == SVCMSG_CONFIGSTRING) {
            CheckLayout(text);
        }
        // Fields are counted even without a listener, since the checks above and the test in Send
        // depend on the count.
        ++draft.length;
        if (engine->listener_) {
            engine->message_.fields.push_back({kind, number, real, vector, text});
        }
    }

    static void Send(int slot, bool reliable, const vec3_t& origin, multicast_t to) {
        // The length must be read before the reset. The reset comes before every return, so the
        // next Write begins a new message even if this one was dropped.
        const bool written = engine->draft_.length > 0;
        engine->draft_ = {};
        if (!written || !engine->listener_) {
            return;
        }
        Message& message = engine->message_;
        message.slot = slot;
        message.reliable = reliable;
        message.origin = origin;
        message.to = to;
        engine->listener_->OnMessage(message);
        if (engine->echo_events) {
            engine->PrintLine(ToText(message));
        }
    }

    // Memory and commands

    static void* Allocate(int size, memtag_t tag) {
        // A negative size is turned away before it reaches the allocator, and is reported like a
        // failed allocation.
        void* block = size < 0 ? nullptr : engine->memory.Allocate(size, tag);
        if (!block) {
            Error("TagMalloc: cannot allocate %d bytes", size);
        }
        return block;
    }

    static void Free(void* block) {
        if (!engine->memory.Free(block)) {
            Violation("TagFree of something that is not a block");
        }
    }

    static void QueueCommands(const char* text) {
        // Text is appended as it stands, with no separator: "ab" followed by "c\n" queues the one
        // command "abc".
        engine->queued_commands_ += OrEmpty(text);
        if (engine->listener_) {
            engine->listener_->OnCommand(OrEmpty(text));
        }
    }

    static game_import_t Table() {
        using Point = const vec3_t&;
        using Text = const char*;
        // Designated initialisers must keep the member order of game_import_t. Lambdas without
        // captures convert to plain function pointers. The integer writers narrow their value
        // first, so WriteChar(200) records -56 and WriteByte(-1) records 255.
        return {
            .bprintf = Broadcast,
            .dprintf = ConsolePrint,
            .cprintf = ClientPrint,
            .centerprintf = CenterPrint,
            .error = Error,
            .sound = EntitySound,
            .positioned_sound = PositionedSound,
            .configstring = SetConfigstring,
            .modelindex = [](Text name) { return engine->models.Index(OrEmpty(name)); },
            .soundindex = [](Text name) { return engine->sounds.Index(OrEmpty(name)); },
            .imageindex = [](Text name) { return engine->images.Index(OrEmpty(name)); },
            .setmodel = SetModel,
            .trace = Trace,
            .pointcontents = [](Point point) { return engine->world_.PointContents(point); },
            .inPVS = [](Point a, Point b) -> qboolean { return !engine->in_pvs || engine->in_pvs(a, b); },
            .inPHS = [](Point a, Point b) -> qboolean { return !engine->in_phs || engine->in_phs(a, b); },
            .AreasConnected = [](int a, int b) -> qboolean {
                // As with inPVS and inPHS, an unset hook answers yes, so nothing is held back for
                // lack of visibility data.
                return !engine->areas_connected || engine->areas_connected(a, b);
            },
            .SetAreaPortalState = SetPortal,
            .linkentity = Link,
            .unlinkentity = Unlink,
            .BoxEdicts =
                [](Point mins, Point maxs, edict_t** list, int max, areakind_t kind) {
                    return engine->world_.BoxEdicts({mins, maxs}, list, max, kind);
                },
            .Pmove = Pmove,
            .WriteChar = [](int value) { Write(Field::CHAR, static_cast<int8_t>(value)); },
            .WriteByte = [](int value) { Write(Field::BYTE, static_cast<uint8_t>(value)); },
            .WriteShort = [](int value) { Write(Field::SHORT, static_cast<int16_t>(value)); },
            .WriteLong = [](int value) { Write(Field::LONG, value); },
            .WriteFloat = [](float value) { Write(Field::FLOAT, 0, value); },
            .WriteString = [](Text text) { Write(Field::STRING, 0, 0, {}, OrEmpty(text)); },
            .WritePosition = [](Point position) { Write(Field::POSITION, 0, 0, position); },
            .WriteDir = [](Point direction) { Write(Field::DIRECTION, 0, 0, direction); },
            .WriteAngle = [](float degrees) { Write(Field::ANGLE, 0, degrees); },
            .multicast = [](Point origin, multicast_t to) { Send(0, false, origin, to); },
            .unicast = [](edict_t* ent, qboolean reliable) { Send(ClientSlotOf(ent, "unicast"), reliable, {}, {}); },
            .TagMalloc = Allocate,
            .TagFree = Free,
            .FreeTags = [](memtag_t tag) { engine->memory.FreeTag(tag); },
            .cvar = [](Text name, Text value,
                       cvarflags_t flags) { return engine->cvars.Register(name, OrEmpty(value), flags); },
            .cvar_set = [](Text name, Text value) { return engine->cvars.Set(name, OrEmpty(value)); },
            .cvar_forceset = [](Text name, Text value) { return engine->cvars.ForceSet(name, OrEmpty(value)); },
            .argc = [] { return engine->command_.Count(); },
            .argv = [](int n) { return engine->command_.Word(n); },
            .args = [] { return engine->command_.From(1); },
            .AddCommandString = QueueCommands,
            .DebugGraph = [](float, int) {},
        };
    }
};

void BindServices(Engine* served) {
    // Even binding the same engine twice throws. To change engines, bind null in between; null is
    // accepted at any time.
    if (engine && served) {
        throw std::logic_error("only one engine can exist at a time");
    }
    engine = served;
}

const game_import_t& ServiceTable() {
    // Built at the first call and kept until the program ends. Building it reads no engine, so the
    // table may be fetched before BindServices.
    static const game_import_t table = Services::Table();
    return table;
}

}  // namespace host
