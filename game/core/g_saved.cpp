#include "core/g_saved.h"

namespace {

constinit const saved_entry_t* first_entry = nullptr;

// FNV-1a. Saves hold these ids, so the function must never change.
uint32_t IdOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return hash != 0 ? hash : 1;
}

}  // namespace

saved_entry_t::saved_entry_t(std::string_view target_name, saved_kind_t target_kind, const void* target_address)
    : name(target_name), id(IdOf(target_name)), kind(target_kind), address(target_address), next(first_entry) {
    first_entry = this;
}

const saved_entry_t* FirstSavedEntry() {
    return first_entry;
}
