#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the object's descendants to its rectangle: nothing below it is drawn, or hit by the
// pointer, outside the rectangle (a scroll list's viewport).
class RectMask : public Component {
public:
    // True when a world point lies inside the clipping rectangle (always while the mask is not
    // active and enabled: it clips nothing then).
    bool Contains(float worldX, float worldY) const;
};

}  // namespace engine
