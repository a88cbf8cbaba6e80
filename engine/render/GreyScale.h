#pragma once

#include "engine/ui/Color.h"

namespace engine {

// The grey material: colours replaced by their luminance, alpha kept.
class GreyScale {
public:
    // Rec. 601 luma weights of red, green and blue, in 1/1000.
    static constexpr int kRed = 299;
    static constexpr int kGreen = 587;
    static constexpr int kBlue = 114;

    // The grey of a colour (same alpha).
    static Color Of(const Color& color);
};

}  // namespace engine
