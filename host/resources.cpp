/*
 * Numbers names in order of first use and finds a known name's number through a map; 0 stands for
 * the empty name.
 */
#include "host/resources.h"

namespace host {

int ResourceTable::Index(std::string_view name) {
    if (name.empty()) {
        return 0;
    }
    if (const auto known = indices_.find(name); known != indices_.end()) {
        return known->second;
    }
    // An empty entry fills the reserved number, so no name receives it.
    if (End() == reserved_) {
        names_.emplace_back();
    }
    const int index = End();
    indices_.emplace(names_.emplace_back(name), index);
    return index;
}

std::string_view ResourceTable::Name(int index) const {
    return index > 0 && index < End() ? std::string_view(names_[index]) : "";
}

void ResourceTable::Clear() {
    indices_.clear();
    // Entry 0 stays, so that numbering begins at 1 again.
    names_.resize(1);
}

}  // namespace host
