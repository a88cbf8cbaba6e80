#pragma once

#include "engine/scene/Vec2.h"

#include <array>
#include <compare>
#include <optional>

namespace engine {

// How a sprite's picture is turned: mirrored left to right first when asked, then turned
// clockwise on the target by `step` of kSteps steps of a full turn.
struct PictureTurn {
    // Steps of a full turn: at 1.4 degrees a step, a corner 40 pixels from the centre moves
    // less than half a pixel from where the unrounded turn puts it.
    static constexpr int kSteps = 256;

    int step = 0;           // 0..kSteps-1
    bool mirrored = false;  // mirrored before turning

    // The turn in radians.
    double Radians() const;

    auto operator<=>(const PictureTurn&) const = default;
};

// A quad that is a rectangle turned about its centre, maybe mirrored, not sheared, in target
// pixels. Sprites drawn on such quads are drawn from pictures turned once and kept
// (SpriteCache), instead of being mapped onto triangles pixel by pixel every frame.
struct QuadTurn {
    int width = 0;     // the rectangle's width, in whole pixels (at least 1)
    int height = 0;    // its height
    PictureTurn turn;  // its turn, rounded to a whole step
    Vec2 centre;       // its centre

    // The turn of a quad given bottom-left, bottom-right, top-right, top-left (of the picture
    // drawn on it); nullopt when the quad is not a rectangle.
    static std::optional<QuadTurn> Of(const std::array<Vec2, 4>& corners);
};

}  // namespace engine
