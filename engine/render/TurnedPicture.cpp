#include "engine/render/TurnedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Narrows [first, last] to the pixels x (give or take one) where start + x * step lies in
// [0, limit).
void NarrowSpan(double start, double step, int limit, int& first, int& last) {
    if (step == 0) {
        if (start < 0 || start >= limit) {
            last = first - 1;
        }
        return;
    }
    // Where the value crosses 0 and `limit`, in pixels of the row.
    const double atZero = -start / step;
    const double atLimit = (limit - start) / step;
    const double low = std::min(atZero, atLimit);
    const double high = std::max(atZero, atLimit);
    if (low > last + 1.0 || high < first - 1.0) {
        last = first - 1;
        return;
    }
    // Held to the span before the conversion: a step near zero puts the crossings far off.
    const double from = std::max(low, static_cast<double>(first));
    const double to = std::min(high, static_cast<double>(last));
    first = std::max(first, static_cast<int>(std::floor(from)) - 1);
    last = std::min(last, static_cast<int>(std::ceil(to)) + 1);
}

}  // namespace

SDL_Point TurnedPicture::BoundsOf(int width, int height, double radians) {
    const double cosine = std::fabs(std::cos(radians));
    const double sine = std::fabs(std::sin(radians));
    // A hair below a whole pixel still counts as that pixel, so a quarter turn keeps its size.
    constexpr double kSlack = 1e-6;
    return {static_cast<int>(std::ceil(width * cosine + height * sine - kSlack)),
            static_cast<int>(std::ceil(width * sine + height * cosine - kSlack))};
}

ArgbImage TurnedPicture::Make(const ArgbImage& source, const SDL_Rect& rect, int width, int height,
                              PictureTurn turn) {
    if (source.Empty() || width < 1 || height < 1 || rect.x < 0 || rect.y < 0 || rect.w < 1 ||
        rect.h < 1 || rect.x + rect.w > source.Width() || rect.y + rect.h > source.Height()) {
        return {};
    }
    const double radians = turn.Radians();
    const SDL_Point bounds = BoundsOf(width, height, radians);
    ArgbImage picture(bounds.x, bounds.y);
    if (picture.Empty()) {
        return {};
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
    constexpr double kOne = 65536;
    const std::int64_t fixedU = std::llround(stepU * kOne);
    const std::int64_t fixedV = std::llround(stepV * kOne);
    const auto columns = static_cast<std::uint64_t>(rect.w);
    const auto lines = static_cast<std::uint64_t>(rect.h);
    // Mirrored, column 0 of the rectangle is read from its right edge.
    const int firstColumn = turn.mirrored ? rect.x + rect.w - 1 : rect.x;
    const int direction = turn.mirrored ? -1 : 1;
    for (int y = 0; y < bounds.y; ++y) {
        std::uint32_t* out = picture.Row(y);
        const double dy = firstY + y;
        const double u0 = (firstX * cosine + dy * sine) * xScale + rect.w * 0.5;
        const double v0 = (-firstX * sine + dy * cosine) * yScale + rect.h * 0.5;
        // Only the pixels of the row that can land inside the rectangle are walked (the picture
        // starts transparent); the test in the loop settles the ones at the span's ends.
        int first = 0;
        int last = bounds.x - 1;
        NarrowSpan(u0, stepU, rect.w, first, last);
        NarrowSpan(v0, stepV, rect.h, first, last);
        // The walk in 16.16 fixed point: over a row of a few hundred pixels the rounding of the
        // steps moves a sample by less than a hundredth of a pixel.
        std::int64_t u = std::llround((u0 + first * stepU) * kOne);
        std::int64_t v = std::llround((v0 + first * stepV) * kOne);
        for (int x = first; x <= last; ++x, u += fixedU, v += fixedV) {
            // Negative positions become large unsigned ones, so one test covers both ends.
            const auto column = static_cast<std::uint64_t>(u >> 16);
            const auto line = static_cast<std::uint64_t>(v >> 16);
            if (column < columns && line < lines) {
                const int sourceX = firstColumn + direction * static_cast<int>(column);
                out[x] = source.Row(rect.y + static_cast<int>(line))[sourceX];
            }
        }
    }
    return picture;
}

}  // namespace engine
