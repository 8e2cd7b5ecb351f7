/*
 * Keeps a record of each block with its size and tag in one list, and frees a block by erasing its
 * record.
 */
#include "host/memory.h"

#include <algorithm>

namespace host {

void* TaggedMemory::Allocate(size_t size, memtag_t tag) {
    // A request for nothing still gets one byte, since calloc may answer it with null, which here
    // means failure. The record keeps the size asked for.
    void* data = std::calloc(std::max<size_t>(size, 1), 1);
    if (data) {
        blocks_.push_back({std::unique_ptr<void, Release>(data), size, tag});
    }
    return data;
}

bool TaggedMemory::Free(const void* block) {
    return std::erase_if(blocks_, [&](const Block& candidate) { return candidate.data.get() == block; }) > 0;
}

void TaggedMemory::FreeTag(memtag_t tag) {
    std::erase_if(blocks_, [&](const Block& block) { return block.tag == tag; });
}

size_t TaggedMemory::Bytes(memtag_t tag) const {
    size_t bytes = 0;
    for (const Block& block : blocks_) {
        bytes += block.tag == tag ? block.size : 0;
    }
    return bytes;
}

}  // namespace host
