#include "engine/render/FillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The point where a ray from the centre, `turn` of a full circle clockwise from the top, leaves
// the unit square.
Vec2 EdgePoint(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const float dx = std::sin(angle);
    const float dy = std::cos(angle);
    const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

}  // namespace

std::pair<Vec2, Vec2> FillShape::Box(FillMethod method, float amount) {
    const float f = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::Vertical) {
        return {{0, 0}, {1, f}};
    }
    return {{0, 0}, {f, 1}};
}

std::vector<Vec2> FillShape::Pie(float amount) {
    const float f = std::clamp(amount, 0.0f, 1.0f);
    if (f <= 0) {
        return {};
    }
    // The square's corners, clockwise from the top edge's middle, at eighths of a turn.
    constexpr Vec2 kCorners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    std::vector<Vec2> points{{0.5f, 0.5f}, {0.5f, 1}};
    for (int i = 0; i < 4; ++i) {
        if ((2 * i + 1) / 8.0f < f) {
            points.push_back(kCorners[i]);
        }
    }
    points.push_back(f >= 1 ? Vec2{0.5f, 1} : EdgePoint(f));
    return points;
}

}  // namespace engine
