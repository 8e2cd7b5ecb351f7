// Console variables.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/q_shared.h"

namespace host {

// A variable is never removed or moved: the module keeps pointers to them.
class Cvars {
public:
    // Makes the variable with this value unless it exists, and adds the flags.
    cvar_t* Register(std::string_view name, std::string_view value, cvarflags_t flags);
    // Leaves a read-only variable alone, and keeps the value for a latched one until ApplyLatched.
    cvar_t* Set(std::string_view name, std::string_view value);
    cvar_t* ForceSet(std::string_view name, std::string_view value);
    void ApplyLatched();

    const cvar_t* Find(std::string_view name) const;
    // Empty for a variable that does not exist.
    std::string String(std::string_view name) const;
    std::vector<const cvar_t*> All() const;

private:
    struct Variable {
        cvar_t shared{};
        std::string value;
        std::optional<std::string> latched;

        void Assign(std::string text);
    };

    Variable& Get(std::string_view name, std::string_view value);

    std::map<std::string, Variable, std::less<>> variables_;
};

}  // namespace host
