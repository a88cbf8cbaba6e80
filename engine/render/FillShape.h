#pragma once

#include "engine/scene/Vec2.h"
#include "engine/ui/Image.h"

#include <vector>

namespace engine {

// The visible part of a partly filled image, in fractions of its rectangle (0,0 bottom-left,
// 1,1 top-right).
class FillShape {
public:
    // The visible rectangle of a horizontal or vertical fill: its lower-left and upper-right
    // corners.
    static std::pair<Vec2, Vec2> Box(FillMethod method, float amount);
    // The visible pie of a radial fill, clockwise from the top: the centre first, then the edge
    // points in order (a fan around the centre). Empty for an amount of 0.
    static std::vector<Vec2> Pie(float amount);
};

}  // namespace engine
