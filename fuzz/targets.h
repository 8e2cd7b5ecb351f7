// One target for each kind of outside input. They use the working directory, and wipe its folder "dyx". Each
// returns the fault that it has seen, if that is one which no sanitizer reports.
#pragma once

#include <string>
#include <string_view>

#include "fuzz/script.h"

namespace fuzz {

// The lines are entity text.
std::string PlayMap(const Script& script);

// The lines are what clients send, and what an operator does in between.
std::string PlayClients(const Script& script);

// Lines that begin with a brace are entity text. The level is played and saved, and the others damage the save.
std::string PlaySave(const Script& script);

// The lines make a bot list, and damage a node file that bots have learnt.
std::string PlayBots(const Script& script);

// The lines are both map lists and the music list.
std::string PlayLists(const Script& script);

struct Target {
    std::string_view name;  // also of its folder of fixtures, and of the grammar's rule for its lines
    std::string (*play)(const Script& script);
};

inline constexpr Target TARGETS[] = {
    {"map", PlayMap}, {"clients", PlayClients}, {"save", PlaySave}, {"bots", PlayBots}, {"lists", PlayLists},
};

}  // namespace fuzz
