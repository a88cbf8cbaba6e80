#pragma once

#include "engine/scene/Vec2.h"

namespace zeph {

// Straight-line moves on the canvas shared by the battle's walkers and fliers.
class BattleMath {
public:
    // Distance between two points.
    static float Distance(engine::Vec2 a, engine::Vec2 b) { return (b - a).Length(); }
    // The point `step` along the line from `from` to `to`; `from` itself when the two points
    // coincide (no division by a zero distance).
    static engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to, float step) {
        const engine::Vec2 delta = to - from;
        const float length = delta.Length();
        return length > 0 ? from + delta * (step / length) : from;
    }
};

}  // namespace zeph
