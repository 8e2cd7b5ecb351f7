// The engine's clients: what would arrive over their connections.
#include <algorithm>

#include "host/engine.h"

namespace host {
namespace {

constexpr uint8_t FRAME_MSEC = 100;

using Userinfo = std::array<char, MAX_INFO_STRING>;

// The zeroed array and the spared last byte keep the text terminated, and a longer one is cut.
Userinfo ToUserinfo(std::string_view text) {
    Userinfo userinfo{};
    text.copy(userinfo.data(), userinfo.size() - 1);
    return userinfo;
}

// The last key wins, and the reason ends at the next backslash or with the text:
// "\rejmsg\Full\name\x" gives "Full".
std::string RefusalIn(std::string_view userinfo) {
    constexpr std::string_view KEY = "\\rejmsg\\";
    const size_t key = userinfo.rfind(KEY);
    if (key == userinfo.npos) {
        return "Connection refused.";
    }
    userinfo.remove_prefix(key + KEY.size());
    return std::string(userinfo.substr(0, userinfo.find('\\')));
}

// Clamping comes before the cast, which would otherwise wrap: 40000 becomes 32767 and not -25536.
int16_t ToMove(int move) {
    return static_cast<int16_t>(std::clamp<int>(move, INT16_MIN, INT16_MAX));
}

userbuttons_t ButtonsOf(const Input& input) {
    const userbuttons_t buttons =
        (input.attack ? USERBUTTON_ATTACK : USERBUTTON_NONE) | (input.use ? USERBUTTON_USE : USERBUTTON_NONE);
    return buttons ? buttons | USERBUTTON_ANY : buttons;
}

}  // namespace

bool Engine::Connected(int slot) const {
    return slot >= 1 && slot <= MaxClients() && clients_[slot - 1].link == Link::CONNECTED;
}

std::optional<std::string> Engine::Connect(int slot, std::string_view userinfo) {
    // A slot that a loaded game restored passes this test, so a player can take it up again.
    if (!Running() || slot < 1 || slot > MaxClients() || Connected(slot)) {
        return "The slot is not free.";
    }
    Client& client = clients_[slot - 1];
    const Client before = client;
    client = {.link = Link::CONNECTED};

    Userinfo info = ToUserinfo(userinfo);
    bool admitted = false;
    // The module may write its reason into the buffer, where RefusalIn looks for it. If the call
    // fails, admitted stays false.
    Call([&] { admitted = module_->ClientConnect(entities_.At(slot), info.data()); });
    if (!admitted) {
        // A restored slot goes back to being restored, with the input it had.
        client = before;
        return Ok() ? RefusalIn(info.data()) : failure_text_;
    }
    BeginClient(slot);
    return std::nullopt;
}

void Engine::BeginClient(int slot) {
    clients_[slot - 1].angles = {};
    Call([&] { module_->ClientBegin(entities_.At(slot)); });
}

void Engine::Disconnect(int slot) {
    if (Connected(slot)) {
        Call([&] { module_->ClientDisconnect(entities_.At(slot)); });
        // Cleared after the call, so the slot still counts as connected while the module handles
        // the departure.
        clients_[slot - 1] = {};
    }
}

void Engine::SetUserinfo(int slot, std::string_view userinfo) {
    if (Connected(slot)) {
        Userinfo info = ToUserinfo(userinfo);
        Call([&] { module_->ClientUserinfoChanged(entities_.At(slot), info.data()); });
    }
}

void Engine::ClientCommand(int slot, std::string_view text) {
    // The words are kept in command_, as ClientCommand is handed the entity alone.
    command_ = CommandLine(text);
    if (Connected(slot) && command_.Count() > 0) {
        Call([&] { module_->ClientCommand(entities_.At(slot)); });
    }
}

void Engine::SetInput(int slot, const Input& input) {
    if (Connected(slot)) {
        // The input stays in force for every later command until it is replaced.
        clients_[slot - 1].input = input;
    }
}

void Engine::Think(int slot) {
    Client& client = clients_[slot - 1];
    const Input& input = client.input;
    const auto* record = reinterpret_cast<const gclient_shared_t*>(entities_[slot].client);
    // The game adds delta_angles to the angles of a command, so they are taken off here to bring
    // the view to the wanted degrees. For 90 degrees, which is 16384 as a short, and a delta of
    // 4096, the command carries 12288. Without degrees, the last angle is sent again.
    const auto look = [&](int axis, std::optional<float> degrees) {
        if (degrees && record) {
            client.angles[axis] = static_cast<int16_t>(AngleToShort(*degrees) - record->ps.pmove.delta_angles[axis]);
        }
    };
    look(PITCH, input.pitch);
    look(YAW, input.yaw);

    struct {
        edict_t* ent;
        usercmd_t cmd;
    } think = {entities_.At(slot),
               {.msec = FRAME_MSEC,
                .buttons = ButtonsOf(input),
                .angles = {client.angles[PITCH], client.angles[YAW], client.angles[ROLL]},
                .forwardmove = ToMove(input.forward),
                .sidemove = ToMove(input.side),
                .upmove = ToMove(input.up),
                .lightlevel = static_cast<uint8_t>(input.light)}};
    // Two captures fit into a std::function without allocating.
    Call([this, &think] { module_->ClientThink(think.ent, &think.cmd); });
}

}  // namespace host
