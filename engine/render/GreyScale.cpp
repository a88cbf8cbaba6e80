/*
 * Replaces colours by a weighted sum of their channels, for single colours in floats and for whole
 * surfaces in integers.
 */
#include "engine/render/GreyScale.h"

#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

namespace {

// Rec. 601 luma weights, in 1/1000.
constexpr int kRed = 299;
constexpr int kGreen = 587;
constexpr int kBlue = 114;

}  // namespace

// The weights add up to 1000, so white stays white and greys keep their value.
Color GreyScale::Of(const Color& color) {
    const float grey = (kRed * color.r + kGreen * color.g + kBlue * color.b) / 1000.0f;
    return {grey, grey, grey, color.a};
}

void GreyScale::Desaturate(SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        return;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, which may exceed width times 4.
        auto* pixel = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            // Division rounds down: pure red gives 299 * 255 / 1000 = 76.
            const int grey = (kRed * pixel[0] + kGreen * pixel[1] + kBlue * pixel[2]) / 1000;
            pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>(grey);
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace engine
