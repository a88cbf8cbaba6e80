#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Atlas pixels in the form that decodes at memory speed, made by tools/art from the atlas PNG:
// the 4 bytes "RGBA", the width and the height (unsigned 32-bit little-endian), then one LZ4
// block of width x height x 4 bytes of straight-alpha RGBA, rows from the top.
class PackedPixels {
public:
    // The largest side accepted, in pixels.
    static constexpr std::uint32_t kMaxSide = 4096;

    // The packed file that goes with an atlas image: "a/b.png" gives "a/b.rgba.lz4"; empty for a
    // path that does not end in ".png".
    static std::string PathFor(std::string_view imagePath);
    // The RGBA32 pixels in `bytes`; nullptr and the reason in `error` when the header is not
    // there, a side is 0 or above kMaxSide, or the block does not decode to exactly the
    // header's size.
    static SDL_Surface* Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace engine
