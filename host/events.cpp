/*
 * Turns a sound or a message into one line of text, a message field by field, each value printed
 * as its kind requires and with newlines in string fields escaped.
 */
#include "host/events.h"

#include "host/text.h"

namespace host {
namespace {

std::string ToText(const Field& field) {
    switch (field.kind) {
    case Field::FLOAT:
    case Field::ANGLE:
        return Format("%g", field.real);
    case Field::POSITION:
    case Field::DIRECTION:
        // The qualifier is needed, because the ToText for fields hides the one for vectors in
        // here.
        return "(" + host::ToText(field.vector) + ")";
    case Field::STRING: {
        std::string quoted = "\"";
        for (const char c : field.text) {
            quoted += c == '\n' ? "\\n" : std::string(1, c);
        }
        return quoted + '"';
    }
    default:
        return std::to_string(field.number);
    }
}

}  // namespace

std::string ToText(const Sound& sound) {
    return Format("sound %d %u %s", sound.entity, +sound.channel, sound.name.c_str());
}

std::string ToText(const Message& message) {
    // A slot above 0 marks a unicast; a multicast is described by its set and origin instead.
    std::string text = message.slot > 0 ? Format("message to %d:", message.slot)
                                        : Format("message %s (%s):", message.to == MULTICAST_PVS ? "pvs" : "phs",
                                                 ToText(message.origin).c_str());
    for (const Field& field : message.fields) {
        text += ' ';
        text += ToText(field);
    }
    return text;
}

}  // namespace host
