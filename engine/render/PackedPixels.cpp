/*
 * Maps an atlas image's path to that of its packed file, and unpacks such a file's bytes into a
 * new SDL surface. Decode checks the header before it allocates the surface, then lets LZ4 write
 * straight into its pixels. A failure returns nullptr with the reason in error; on success the
 * caller owns the surface.
 */
#include "engine/render/PackedPixels.h"

#include <SDL2/SDL.h>
#include <lz4.h>

#include <climits>
#include <cstring>

namespace engine {

namespace {

constexpr std::size_t kHeader = 12;  // magic, width, height

// Built byte by byte, so the result depends on neither the host's byte order nor the alignment of
// the address.
std::uint32_t ReadLittle32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

std::string PackedPixels::PathFor(std::string_view imagePath) {
    constexpr std::string_view kPng = ".png";
    if (imagePath.size() <= kPng.size() || !imagePath.ends_with(kPng)) {
        return {};
    }
    return std::string(imagePath.substr(0, imagePath.size() - kPng.size())) + ".rgba.lz4";
}

SDL_Surface* PackedPixels::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), "RGBA", 4) != 0) {
        error = "not packed pixels";
        return nullptr;
    }
    const std::uint32_t width = ReadLittle32(bytes.data() + 4);
    const std::uint32_t height = ReadLittle32(bytes.data() + 8);
    // The upper limit also keeps the byte count within an int: 4096 x 4096 x 4 is 67108864.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        error = "packed pixels of " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    const std::span<const std::uint8_t> block = bytes.subspan(kHeader);
    // LZ4 takes the block's length as an int.
    if (block.size() > INT_MAX) {
        error = "packed pixels too large";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    // An RGBA32 surface's rows are packed (4 bytes a pixel, no padding).
    const int size = static_cast<int>(width * height * 4);
    const int decoded = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                            static_cast<char*>(surface->pixels),
                                            static_cast<int>(block.size()), size);
    // LZ4 returns a negative number for malformed input and a smaller count for a short block;
    // neither equals size.
    if (surface->pitch != static_cast<int>(width * 4) || decoded != size) {
        SDL_FreeSurface(surface);
        error = "packed pixels do not decode to " + std::to_string(width) + "x" +
                std::to_string(height);
        return nullptr;
    }
    return surface;
}

}  // namespace engine
