#pragma once

#include "engine/render/FramePixels.h"
#include "engine/render/PixelBlender.h"
#include "engine/scene/Vec2.h"

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include <array>

namespace engine {

// Blends triangles of a picture (or of plain colour) onto a frame: every pixel whose centre lies
// inside the triangle (on a shared edge, in only one of the triangles: the top-left rule) takes
// the picture's pixel under the point its centre maps to, tinted, over the frame. Corners and
// their places on the picture are taken in whole pixels (cut toward zero), as SDL's software
// renderer takes them, so that pictures look as it drew them.
class TriangleBlender {
public:
    // Draws the triangle `points` (target pixels), cut to `clip` and the frame. `uv` gives each
    // point's place on the picture at its drawn size (`source.size`, in its pixels, rows down);
    // without `source.image` the triangle is filled with `tint`.
    static void Draw(FramePixels frame, const BlendSource& source,
                     const std::array<Vec2, 3>& points, const std::array<Vec2, 3>& uv,
                     const SDL_Rect& clip, SDL_Color tint);
};

}  // namespace engine
