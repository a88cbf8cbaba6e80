/*
 * Wraps SDL surfaces as rows of 32-bit pixel words, each image owning its surface; a null surface
 * leaves the image empty.
 */
#include "engine/render/ArgbImage.h"

#include "engine/render/PremultipliedPixel.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace engine {

void ArgbImage::Free::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

ArgbImage::ArgbImage(SDL_Surface* surface) : _surface(surface) {
    if (surface) {
        _pixels = static_cast<std::uint32_t*>(surface->pixels);
        _width = surface->w;
        _height = surface->h;
        // SDL gives the pitch in bytes: a pitch of 1024 is a stride of 256 words.
        _stride = surface->pitch / 4;
    }
}

ArgbImage::ArgbImage(int width, int height)
    : ArgbImage(width > 0 && height > 0
                    ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                    : nullptr) {}

ArgbImage ArgbImage::Adopt(SDL_Surface* rgba) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_FreeSurface(rgba);
        return {};
    }
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            std::uint8_t* p = row + x * 4;
            // All four bytes are read before the word overwrites them; the surface's own format
            // field still says RGBA32 afterwards.
            const std::uint32_t word = PremultipliedPixel::Of(p[0], p[1], p[2], p[3]);
            std::memcpy(p, &word, sizeof word);
        }
    }
    return ArgbImage(rgba);
}

}  // namespace engine
