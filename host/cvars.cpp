/*
 * Stores console variables in a map whose nodes stay in place, so the cvar_t pointers handed out
 * remain valid. Each shared cvar_t points into strings owned by its entry, so text and pointers
 * must change together. Set refuses, latches or passes the value on to ForceSet, and ApplyLatched
 * later makes the waiting values current.
 */
#include "host/cvars.h"

#include <cstdlib>

namespace host {

// Takes its text by value, because ApplyLatched passes the very string that is reset here. Text
// that does not begin with a number gives a `value` of 0.
void Cvars::Variable::Assign(std::string text) {
    value = std::move(text);
    latched.reset();
    shared.string = value.c_str();
    shared.latched_string = nullptr;
    shared.value = std::strtof(shared.string, nullptr);
    shared.modified = true;
}

Cvars::Variable& Cvars::Get(std::string_view name, std::string_view value) {
    auto found = variables_.find(name);
    if (found == variables_.end()) {
        found = variables_.emplace(name, Variable{}).first;
        found->second.shared.name = found->first.c_str();
        // Assigned only once it is in the map: a short string keeps its characters inside the
        // object, so a pointer taken earlier would dangle.
        found->second.Assign(std::string(value));
    }
    return found->second;
}

cvar_t* Cvars::Register(std::string_view name, std::string_view value, cvarflags_t flags) {
    cvar_t& cvar = Get(name, value).shared;
    cvar.flags |= flags;
    return &cvar;
}

cvar_t* Cvars::Set(std::string_view name, std::string_view value) {
    Variable& variable = Get(name, value);
    if (variable.shared.flags & CVARFLAG_READONLY) {
        return &variable.shared;
    }
    // Setting the current value again goes to ForceSet, which drops a waiting one.
    if (!(variable.shared.flags & CVARFLAG_LATCH) || value == variable.value) {
        return ForceSet(name, value);
    }
    variable.shared.latched_string = variable.latched.emplace(std::string(value)).c_str();
    return &variable.shared;
}

cvar_t* Cvars::ForceSet(std::string_view name, std::string_view value) {
    Variable& variable = Get(name, value);
    // An equal value does not raise `modified`.
    if (value != variable.value) {
        variable.Assign(std::string(value));
    }
    variable.latched.reset();
    variable.shared.latched_string = nullptr;
    return &variable.shared;
}

void Cvars::ApplyLatched() {
    for (auto& [name, variable] : variables_) {
        if (variable.latched) {
            variable.Assign(*variable.latched);
        }
    }
}

const cvar_t* Cvars::Find(std::string_view name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? nullptr : &found->second.shared;
}

std::string Cvars::String(std::string_view name) const {
    const cvar_t* cvar = Find(name);
    return cvar ? cvar->string : "";
}

std::vector<const cvar_t*> Cvars::All() const {
    std::vector<const cvar_t*> all;
    all.reserve(variables_.size());
    for (const auto& [name, variable] : variables_) {
        all.push_back(&variable.shared);
    }
    return all;
}

}  // namespace host
