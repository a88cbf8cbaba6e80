#pragma once

namespace engine {

// Memory the process has freed but the allocator still holds.
class FreedMemory {
public:
    // Hands the free pages of every allocator arena back to the system, so that what a burst of
    // work (loading, decoding) freed no longer counts as the process's memory. Takes a few
    // milliseconds; meant for the end of such a burst, off the frames.
    static void Return();
};

}  // namespace engine
