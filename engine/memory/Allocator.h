#pragma once

namespace engine {

// How the process's C allocator keeps the memory freed.
class Allocator {
public:
    // Sets the allocator up to hold little freed memory: blocks of 64 KiB and more are mapped
    // on their own, so that freeing one (a file read whole, a decoding buffer, a response body)
    // returns it at once instead of leaving free pages in an arena. To be called first thing in
    // main, before any thread starts.
    static void KeepLittleFree();
    // Hands the free pages of the allocator back to the system, so that what a burst of work
    // (loading, decoding) freed no longer counts as the process's memory. Takes a few
    // milliseconds; meant for the end of such a burst, off the frames.
    static void ReturnFreed();
};

}  // namespace engine
