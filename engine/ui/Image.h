#pragma once

#include "engine/json/JsonFwd.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// How a partly filled image is cut.
enum class FillMethod {
    Horizontal,  // shows the left fillAmount of the width
    Vertical,    // shows the bottom fillAmount of the height
    Radial360,   // shows a pie of fillAmount * 360 degrees, clockwise from the top
};

// Reads a fill method by name ("Horizontal", "Vertical", "Radial360") or number.
void from_json(const Json& j, FillMethod& method);
// Writes a fill method by name.
void to_json(Json& j, const FillMethod& method);

// A sprite (by name, from the atlases) drawn over the object's rectangle, tinted by the colour.
// An empty sprite name draws the rectangle in the plain colour; an unknown name draws nothing
// (the sprite library logs it once).
class Image : public Graphic {
public:
    std::string sprite;                              // sprite name, "" for a plain colour rectangle
    float fillAmount = 1;                            // part shown, 0 to 1
    FillMethod fillMethod = FillMethod::Horizontal;  // how a fill below 1 is cut
    bool preserveAspect = false;  // fit the sprite inside the rectangle unstretched

    // Sets the rectangle to the sprite's size in pixels; false (nothing changed) when the sprite
    // is empty or unknown.
    bool SetNativeSize();
    // fillAmount limited to 0..1 (non-finite counts as 1).
    float ClampedFill() const;
};

}  // namespace engine
