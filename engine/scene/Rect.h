#pragma once

namespace engine {

// An axis-aligned rectangle: left/top corner (or left/bottom, as the user documents) and size.
struct Rect {
    float x = 0;  // left edge
    float y = 0;  // first edge along the vertical axis
    float w = 0;  // width
    float h = 0;  // height

    // True when the point lies inside (edges included).
    bool Contains(float px, float py) const {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
