#pragma once

#include "engine/render/QuadTurn.h"

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_surface.h>

namespace engine {

// Turned and scaled copies of a rectangle of an RGBA32 picture, sampled at the nearest pixel
// like SDL's software renderer samples a triangle's texture.
class TurnedPicture {
public:
    // The size of the picture `Make` gives: the bounding box of a width x height rectangle turned
    // by `radians`.
    static SDL_Point BoundsOf(int width, int height, double radians);
    // A new RGBA32 picture of BoundsOf's size holding `rect` of `source` (RGBA32) scaled to
    // width x height and turned by `turn` about the picture's centre; transparent around it.
    // nullptr when the picture cannot be made. The caller frees it.
    static SDL_Surface* Make(const SDL_Surface& source, const SDL_Rect& rect, int width, int height,
                             PictureTurn turn);
};

}  // namespace engine
