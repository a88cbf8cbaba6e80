#pragma once

#include <cstdint>
#include <memory>

struct SDL_Surface;

namespace engine {

// Pixels ready to be blended: 32-bit words 0xAARRGGBB with the colour already multiplied by the
// alpha (premultiplied), rows from the top. The memory is an SDL surface's, so that a decoded
// picture becomes one in place.
class ArgbImage {
public:
    // No pixels.
    ArgbImage() = default;
    // A transparent image of this size; empty when the size is below 1 or memory runs out.
    ArgbImage(int width, int height);
    // Takes a straight-alpha RGBA32 surface and premultiplies it in place (the surface is freed
    // with the image); empty (and the surface freed) for nullptr or another format.
    static ArgbImage Adopt(SDL_Surface* rgba);

    // True when it holds pixels.
    bool Empty() const { return !_surface; }
    // Width in pixels.
    int Width() const { return _width; }
    // Height in pixels.
    int Height() const { return _height; }
    // Pixels from one row to the next.
    int Stride() const { return _stride; }
    // The first pixel of a row.
    std::uint32_t* Row(int y) { return _pixels + static_cast<std::ptrdiff_t>(y) * _stride; }
    // The first pixel of a row.
    const std::uint32_t* Row(int y) const {
        return _pixels + static_cast<std::ptrdiff_t>(y) * _stride;
    }
    // Bytes of pixel memory held.
    std::size_t Bytes() const { return static_cast<std::size_t>(_stride) * _height * 4; }

private:
    // Frees the surface.
    struct Free {
        // Frees it.
        void operator()(SDL_Surface* surface) const;
    };
    // Takes a 32-bit surface as it is.
    explicit ArgbImage(SDL_Surface* surface);

    std::unique_ptr<SDL_Surface, Free> _surface;  // owner of the pixels
    std::uint32_t* _pixels = nullptr;             // the first row
    int _width = 0;                               // width in pixels
    int _height = 0;                              // height in pixels
    int _stride = 0;                              // pixels per row in memory
};

}  // namespace engine
