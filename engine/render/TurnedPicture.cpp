#include "engine/render/TurnedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Narrows [first, last] to the pixels x (give or take one) where start + x * step lies in
// [0, limit); `inverse` is 1 / step.
void NarrowSpan(double start, double step, double inverse, int limit, int& first, int& last) {
    if (step == 0) {
        if (start < 0 || start >= limit) {
            last = first - 1;
        }
        return;
    }
    // Where the value crosses 0 and `limit`, in pixels of the row.
    const double atZero = -start * inverse;
    const double atLimit = (limit - start) * inverse;
    const double low = std::min(atZero, atLimit);
    const double high = std::max(atZero, atLimit);
    if (low > last + 1.0 || high < first - 1.0) {
        last = first - 1;
        return;
    }
    // Held to the span before the conversion: a step near zero puts the crossings far off.
    // Both lie in [first - 1, last + 1] then, so whole pixels are had without calls: `from` is
    // not negative, and `to` is rounded up by hand.
    const double from = std::max(low, static_cast<double>(first));
    const double to = std::min(high, static_cast<double>(last));
    const int below = static_cast<int>(to);
    first = std::max(first, static_cast<int>(from) - 1);
    last = std::min(last, below + (to > below ? 1 : 0) + 1);
}

// A value in 16.16 fixed point, rounded half away from zero.
std::int64_t Fixed(double value) {
    const double scaled = value * 65536;
    return static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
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

TurnedPicture::TurnedPicture(const SDL_Rect& rect, int width, int height, PictureTurn turn)
    : _rect(rect) {
    const double radians = turn.Radians();
    _bounds = BoundsOf(width, height, radians);
    // Each pixel centre of the bounds, taken back through the turn, lands at (a, b) on the
    // unturned rectangle (a along its width, b down its height, from its centre); in picture
    // pixels that is a * rect.w / width across (from the right edge when mirrored) and
    // b * rect.h / height down. Both move by a fixed amount from one pixel to the next, so a row
    // is walked by adding.
    _cosine = std::cos(radians);
    _sine = std::sin(radians);
    _xScale = static_cast<double>(rect.w) / width;
    _yScale = static_cast<double>(rect.h) / height;
    _stepUReal = _cosine * _xScale;
    _stepVReal = -_sine * _yScale;
    _inverseU = _stepUReal != 0 ? 1 / _stepUReal : 0;
    _inverseV = _stepVReal != 0 ? 1 / _stepVReal : 0;
    _stepU = Fixed(_stepUReal);
    _stepV = Fixed(_stepVReal);
    _columns = static_cast<std::uint64_t>(std::max(rect.w, 0));
    _lines = static_cast<std::uint64_t>(std::max(rect.h, 0));
    _firstColumn = turn.mirrored ? rect.x + rect.w - 1 : rect.x;
    _direction = turn.mirrored ? -1 : 1;
    _mirrored = turn.mirrored;
}

SDL_Rect TurnedPicture::Covering(const SDL_Rect& part) const {
    if (part.w <= 0 || part.h <= 0) {
        return {};
    }
    // The part's corners in the rectangle's own columns (mirrored: counted from its right edge),
    // taken forward through the turn: (u, v) in rectangle pixels is (a, b) drawn pixels from the
    // centre before the turn, turned to (a cos - b sin, a sin + b cos) from the bounds' centre.
    const double left = _mirrored ? _rect.x + _rect.w - (part.x + part.w) : part.x - _rect.x;
    const double top = part.y - _rect.y;
    double low[2] = {1e9, 1e9};
    double high[2] = {-1e9, -1e9};
    for (const double u : {left, left + part.w}) {
        for (const double v : {top, top + part.h}) {
            const double a = (u - _rect.w * 0.5) / _xScale;
            const double b = (v - _rect.h * 0.5) / _yScale;
            const double at[2] = {a * _cosine - b * _sine + _bounds.x * 0.5,
                                  a * _sine + b * _cosine + _bounds.y * 0.5};
            for (int i = 0; i < 2; ++i) {
                low[i] = std::min(low[i], at[i]);
                high[i] = std::max(high[i], at[i]);
            }
        }
    }
    const int x = std::max(0, static_cast<int>(std::floor(low[0])) - 1);
    const int y = std::max(0, static_cast<int>(std::floor(low[1])) - 1);
    const int right = std::min(_bounds.x, static_cast<int>(std::ceil(high[0])) + 1);
    const int bottom = std::min(_bounds.y, static_cast<int>(std::ceil(high[1])) + 1);
    return right > x && bottom > y ? SDL_Rect{x, y, right - x, bottom - y} : SDL_Rect{};
}

bool TurnedPicture::Row(int y, int from, int to, TurnedRow& walk, int& start, int& count) const {
    int first = 0;
    int last = 0;
    std::int64_t u = 0;
    std::int64_t v = 0;
    if (!RowStart(y, first, last, u, v)) {
        return false;
    }
    start = std::max(from, first);
    count = std::min(to, last) - start + 1;
    walk.u = u + (start - first) * _stepU;
    walk.v = v + (start - first) * _stepV;
    walk.stepU = _stepU;
    walk.stepV = _stepV;
    walk.columns = static_cast<int>(_columns);
    walk.lines = static_cast<int>(_lines);
    walk.firstColumn = _firstColumn;
    walk.direction = _direction;
    walk.firstLine = _rect.y;
    return count > 0;
}

bool TurnedPicture::RowStart(int y, int& first, int& last, std::int64_t& u, std::int64_t& v) const {
    const double firstX = 0.5 - _bounds.x * 0.5;
    const double dy = 0.5 - _bounds.y * 0.5 + y;
    const double u0 = (firstX * _cosine + dy * _sine) * _xScale + _rect.w * 0.5;
    const double v0 = (-firstX * _sine + dy * _cosine) * _yScale + _rect.h * 0.5;
    first = 0;
    last = _bounds.x - 1;
    NarrowSpan(u0, _stepUReal, _inverseU, _rect.w, first, last);
    NarrowSpan(v0, _stepVReal, _inverseV, _rect.h, first, last);
    if (first > last) {
        return false;
    }
    // The walk in 16.16 fixed point: over a row of a few hundred pixels the rounding of the
    // steps moves a sample by less than a hundredth of a pixel.
    u = Fixed(u0 + first * _stepUReal);
    v = Fixed(v0 + first * _stepVReal);
    return true;
}

}  // namespace engine
