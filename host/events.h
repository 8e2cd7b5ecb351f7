// What passes between the engine and its clients: their input, and all that the module tells them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/q_shared.h"

namespace host {

// What a client holds down. A full move is 400; up jumps or swims, down crouches.
struct Input {
    int forward = 0, side = 0, up = 0;
    // Where he looks. Without them the view stays as it is, or as the game turns it.
    std::optional<float> pitch, yaw;
    bool attack = false, use = false;
    int light = 255;
};

struct Print {
    int slot;  // 0 is the server console
    int level;
    bool centered;
    std::string text;
};

struct Sound {
    int entity;
    sndchan_t channel;
    std::string name;
    float volume, attenuation, delay;
    vec3_t origin;  // the given one, or else the entity's
};

// One written value of a message.
struct Field {
    enum Kind { CHAR, BYTE, SHORT, LONG, FLOAT, ANGLE, STRING, POSITION, DIRECTION };

    Kind kind;
    int number = 0;  // cut to the width of the kind
    float real = 0;
    vec3_t vector{};
    std::string text;
};

struct Message {
    std::vector<Field> fields;  // never empty: the first is the SVCMSG_* code
    int slot = 0;               // the client of a unicast, 0 for a multicast
    bool reliable = false;
    vec3_t origin{};
    multicast_t to = MULTICAST_PVS;

    int Type() const { return fields.front().number; }
};

// One line each, without the newline.
std::string ToText(const Sound& sound);
std::string ToText(const Message& message);

// These are called from inside the module, and must not call back into the engine.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void OnPrint(const Print& /*print*/) {}
    virtual void OnSound(const Sound& /*sound*/) {}
    virtual void OnMessage(const Message& /*message*/) {}
    // The module has queued console text.
    virtual void OnCommand(std::string_view /*text*/) {}
};

}  // namespace host
