// Counts by standing in front of the GNU C library's allocator, through which operator new goes too.
#include "bench/allocations.h"

#include <cstddef>

namespace {

long allocations;

}  // namespace

extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);

void* malloc(size_t size) {
    allocations++;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    allocations++;
    return __libc_calloc(count, size);
}
}

long HeapAllocations() {
    return allocations;
}
