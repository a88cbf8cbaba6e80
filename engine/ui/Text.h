#pragma once

#include "engine/json/JsonFwd.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// Where the lines of a text sit inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Reads an alignment by name ("UpperLeft" ... "LowerRight") or number.
void from_json(const Json& j, TextAnchor& anchor);
// Writes an alignment by name.
void to_json(Json& j, const TextAnchor& anchor);

// A UTF-8 text label (CJK included) drawn inside the object's rectangle. Not a raycast target
// unless asked for.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;                                 // UTF-8 content; "\n" breaks lines
    int fontSize = 28;                                // glyph size in canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;  // placement of the lines in the rectangle
    bool wrap = true;                                 // break lines at the rectangle's width
    float lineSpacing = 1;                            // line height factor

    // 0 left, 1 centre, 2 right.
    int HorizontalAlign() const { return static_cast<int>(alignment) % 3; }
    // 0 top, 1 middle, 2 bottom.
    int VerticalAlign() const { return static_cast<int>(alignment) / 3; }
};

}  // namespace engine
