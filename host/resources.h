// The tables that number models, sounds and images.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace host {

class ResourceTable {
public:
    // `reserved` is an index that is never handed out.
    explicit ResourceTable(int reserved = 0) : reserved_(reserved) {}
    ResourceTable(const ResourceTable&) = delete;
    ResourceTable& operator=(const ResourceTable&) = delete;

    // Numbers a new name from 1 on; the empty name is 0. Looking up a known name allocates nothing.
    int Index(std::string_view name);
    // Empty for an index that was not handed out.
    std::string_view Name(int index) const;
    // One more than the highest index.
    int End() const { return static_cast<int>(names_.size()); }
    void Clear();

private:
    int reserved_;
    std::deque<std::string> names_{1};  // a deque never moves the texts that the keys below point into
    std::unordered_map<std::string_view, int> indices_;
};

}  // namespace host
