#include "engine/render/TurnedPicture.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

SDL_Point TurnedPicture::BoundsOf(int width, int height, double radians) {
    const double cosine = std::fabs(std::cos(radians));
    const double sine = std::fabs(std::sin(radians));
    // A hair below a whole pixel still counts as that pixel, so a quarter turn keeps its size.
    constexpr double kSlack = 1e-6;
    return {static_cast<int>(std::ceil(width * cosine + height * sine - kSlack)),
            static_cast<int>(std::ceil(width * sine + height * cosine - kSlack))};
}

SDL_Surface* TurnedPicture::Make(const SDL_Surface& source, const SDL_Rect& rect, int width,
                                 int height, PictureTurn turn) {
    if (source.format->format != SDL_PIXELFORMAT_RGBA32 || width < 1 || height < 1 || rect.x < 0 ||
        rect.y < 0 || rect.w < 1 || rect.h < 1 || rect.x + rect.w > source.w ||
        rect.y + rect.h > source.h) {
        return nullptr;
    }
    const double radians = turn.Radians();
    const SDL_Point bounds = BoundsOf(width, height, radians);
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, bounds.x, bounds.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) {
        return nullptr;
    }
    // Each pixel centre of the picture, taken back through the turn, lands at (a, b) on the
    // unturned rectangle (a along its width, b down its height, from its centre); in source
    // pixels that is a * rect.w / width across (from the right edge when mirrored) and
    // b * rect.h / height down. Both move by a fixed amount from one pixel to the next, so a row
    // is walked by adding.
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const double xScale = static_cast<double>(rect.w) / width;
    const double yScale = static_cast<double>(rect.h) / height;
    const double stepU = cosine * xScale;  // source x per picture pixel to the right
    const double stepV = -sine * yScale;   // source y per picture pixel to the right
    const double firstX = 0.5 - bounds.x * 0.5;
    const double firstY = 0.5 - bounds.y * 0.5;
    for (int y = 0; y < bounds.y; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) +
                                                     y * picture->pitch);
        const double dy = firstY + y;
        double u = (firstX * cosine + dy * sine) * xScale + rect.w * 0.5;
        double v = (-firstX * sine + dy * cosine) * yScale + rect.h * 0.5;
        for (int x = 0; x < bounds.x; ++x, u += stepU, v += stepV) {
            std::uint32_t pixel = 0;
            if (u >= 0 && v >= 0 && u < rect.w && v < rect.h) {
                const auto* row = static_cast<const std::uint8_t*>(source.pixels) +
                                  (rect.y + static_cast<int>(v)) * source.pitch;
                const int column = static_cast<int>(u);
                const int sourceX = rect.x + (turn.mirrored ? rect.w - 1 - column : column);
                std::memcpy(&pixel, row + sourceX * 4, sizeof pixel);
            }
            out[x] = pixel;
        }
    }
    return picture;
}

}  // namespace engine
