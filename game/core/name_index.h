// Finds the rows of a constant table by name, in constant time.
#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

#include "core/q_text.h"

// Built once, as a static, over a table that outlives it. Names are compared without regard to case. Rows without a
// name are left out, and of rows with the same name the first is found.
template <class Row, size_t N>
class name_index_t {
public:
    name_index_t(const Row (&rows)[N], const char* Row::*name) : name_(name) {
        for (const Row& row : rows) {
            if (row.*name && !Find(row.*name)) {
                slots_[SlotOf(row.*name)] = &row;
            }
        }
    }

    const Row* Find(std::string_view name) const { return slots_[SlotOf(name)]; }

    const Row* FindExact(std::string_view name) const {
        const Row* row = Find(name);
        return row && name == row->*name_ ? row : nullptr;
    }

private:
    static constexpr size_t SLOTS = std::bit_ceil(N * 2);

    // The slot that holds the name, or the empty one where it would go.
    size_t SlotOf(std::string_view name) const {
        size_t hash = 0;
        for (const char c : name) {
            hash = hash * 31 + static_cast<unsigned char>(ToLower(c));
        }
        size_t slot = hash % SLOTS;
        while (slots_[slot] && !EqualsNoCase(slots_[slot]->*name_, name)) {
            slot = (slot + 1) % SLOTS;
        }
        return slot;
    }

    const char* Row::*name_;
    const Row* slots_[SLOTS] = {};
};
