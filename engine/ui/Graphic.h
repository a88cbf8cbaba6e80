#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Base of everything drawn on the canvas (images, texts): colour with alpha, the grey material
// flag and whether the pointer can hit it.
class Graphic : public Component {
public:
    Color color;                // tint and alpha (multiplied with the sprite or glyph colour)
    bool grey = false;          // drawn with the grey material (desaturated)
    bool raycastTarget = true;  // pointer events can hit it (while active and enabled)

    // Sets only the alpha.
    void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace engine
