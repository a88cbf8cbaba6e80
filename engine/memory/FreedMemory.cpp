#include "engine/memory/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void FreedMemory::Return() {
#if defined(__GLIBC__)
    // Each thread that allocates may get an arena of its own, which keeps what it freed.
    malloc_trim(0);
#endif
}

}  // namespace engine
