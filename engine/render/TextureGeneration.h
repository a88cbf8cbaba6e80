#pragma once

#include <cstdint>

namespace engine {

// Numbers that tell textures apart for as long as the program runs. A texture made later never
// gets the number of one made before, even when the renderer hands it the freed one's address,
// so whoever compares what was drawn across frames compares these, not addresses.
class TextureGeneration {
public:
    // A number no texture had before (never 0).
    static std::uint64_t Next();
};

}  // namespace engine
