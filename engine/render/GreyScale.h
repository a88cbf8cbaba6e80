#pragma once

#include "engine/ui/Color.h"

struct SDL_Surface;

namespace engine {

// The grey material: colours replaced by their luminance, alpha kept.
class GreyScale {
public:
    // The grey of a colour (same alpha).
    static Color Of(const Color& color);
    // Turns every pixel of an RGBA32 surface grey, in place.
    static void Desaturate(SDL_Surface* surface);
};

}  // namespace engine
