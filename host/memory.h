// The module's memory: zero-filled blocks that are freed by tag.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/protocol.h"

namespace host {

class TaggedMemory {
public:
    // Null when there is no memory left.
    void* Allocate(size_t size, memtag_t tag);
    // False for a pointer that is not a block.
    bool Free(const void* block);
    void FreeTag(memtag_t tag);
    void FreeAll() { blocks_.clear(); }

    size_t Bytes(memtag_t tag) const;
    size_t Blocks() const { return blocks_.size(); }

private:
    struct Release {
        void operator()(void* data) const { std::free(data); }
    };
    struct Block {
        std::unique_ptr<void, Release> data;
        size_t size;
        memtag_t tag;
    };

    std::vector<Block> blocks_;
};

}  // namespace host
