#pragma once

#include <cstdint>

namespace engine {

// The pixels of a frame being drawn: 32-bit words 0xAARRGGBB (or 0x..RRGGBB where the alpha byte
// is unused), rows from the top. Borrowed: whoever hands it out owns the memory.
struct FramePixels {
    std::uint32_t* pixels = nullptr;  // the first row
    int stride = 0;                   // pixels from one row to the next
    int width = 0;                    // width in pixels
    int height = 0;                   // height in pixels
};

}  // namespace engine
