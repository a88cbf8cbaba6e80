#include "engine/memory/Allocator.h"

// Any header of the C library says whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// Blocks from this size up are mapped on their own. Fixed: by default the allocator raises it
// up to 32 MiB each time such a block is freed, and blocks below it stay in the arena's free
// pages once freed.
constexpr int kMappedBytes = 64 * 1024;

}  // namespace

void Allocator::KeepLittleFree() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedBytes);
#endif
}

void Allocator::ReturnFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
