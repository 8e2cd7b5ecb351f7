/*
 * Keeps the registry that turns addresses of code and animations into lasting ids for a save, and
 * ids back into addresses. Each saved_entry_t links itself into one list as it is constructed, and
 * the first lookup builds an index from that list. Lookups also need the kind, as one address may
 * be registered under several.
 */
#include "core/g_saved.h"

#include <unordered_map>

namespace {

// Entries are constructed in no fixed order across source files. constinit makes this null before
// the first of them runs, so no later initialisation can wipe the list.
constinit const saved_entry_t* first_entry = nullptr;

// FNV-1a. Saves hold these ids, so the function must never change.
uint32_t IdOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    // 0 is reserved for null, so a name that hashes to 0 gets 1.
    return hash != 0 ? hash : 1;
}

// Built at the first save or load, by when every target has registered.
template <class Key, Key saved_entry_t::*key>
const saved_entry_t* FindEntry(Key wanted, saved_kind_t kind) {
    // Built once for each key member; an entry registered afterwards would not be found.
    static const auto index = [] {
        std::unordered_multimap<Key, const saved_entry_t*> entries;
        for (const saved_entry_t* entry = first_entry; entry; entry = entry->next) {
            entries.emplace(entry->*key, entry);
        }
        return entries;
    }();
    for (auto [found, end] = index.equal_range(wanted); found != end; ++found) {
        if (found->second->kind == kind) {
            return found->second;
        }
    }
    return nullptr;
}

}  // namespace

saved_entry_t::saved_entry_t(std::string_view target_name, saved_kind_t target_kind, const void* target_address)
    : name(target_name), id(IdOf(target_name)), kind(target_kind), address(target_address), next(first_entry) {
    first_entry = this;
}

const saved_entry_t* FirstSavedEntry() {
    return first_entry;
}

uint32_t SavedIdOf(const void* address, saved_kind_t kind) {
    const saved_entry_t* entry = FindEntry<const void*, &saved_entry_t::address>(address, kind);
    return entry ? entry->id : 0;
}

std::string_view SavedNameOf(const void* address, saved_kind_t kind) {
    const saved_entry_t* entry = FindEntry<const void*, &saved_entry_t::address>(address, kind);
    return entry ? entry->name : "";
}

const void* SavedTargetOf(uint32_t id, saved_kind_t kind) {
    const saved_entry_t* entry = FindEntry<uint32_t, &saved_entry_t::id>(id, kind);
    return entry ? entry->address : nullptr;
}
