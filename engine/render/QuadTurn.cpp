#include "engine/render/QuadTurn.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// How far from square the corner of a turned rectangle may be (the cosine of its angle).
constexpr float kSquareSlack = 0.002f;

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

double PictureTurn::Radians() const {
    return 2 * std::numbers::pi * step / kSteps;
}

std::optional<QuadTurn> QuadTurn::Of(const std::array<Vec2, 4>& c) {
    // `along` runs along the picture's bottom edge, `up` up its left edge; on the target (y
    // down) an upright picture has along = (w, 0) and up = (0, -h), a mirrored one along =
    // (-w, 0).
    const Vec2 along = c[1] - c[0];
    const Vec2 up = c[3] - c[0];
    const float width = Length(along);
    const float height = Length(up);
    if (!(width >= 0.5f && height >= 0.5f) || !std::isfinite(width) || !std::isfinite(height)) {
        return std::nullopt;
    }
    const float dot = along.x * up.x + along.y * up.y;
    const Vec2 opposite = c[2] - c[1] - up;
    if (std::fabs(dot) > kSquareSlack * width * height ||
        Length(opposite) > 0.01f * (width + height)) {
        return std::nullopt;
    }
    // Upright, `up` is `along` turned a quarter turn anticlockwise; mirrored, clockwise.
    const bool mirrored = along.x * up.y - along.y * up.x > 0;
    const Vec2 unmirrored = mirrored ? Vec2{} - along : along;
    const double turns = std::atan2(unmirrored.y, unmirrored.x) / (2 * std::numbers::pi);
    const int step =
        static_cast<int>(std::lround(turns * PictureTurn::kSteps)) & (PictureTurn::kSteps - 1);
    return QuadTurn{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)),
                    PictureTurn{step, mirrored}, (c[0] + c[2]) * 0.5f};
}

}  // namespace engine
