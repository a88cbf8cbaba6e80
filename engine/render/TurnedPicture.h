#pragma once

#include "engine/render/ArgbImage.h"
#include "engine/render/QuadTurn.h"

#include <SDL2/SDL_rect.h>

namespace engine {

// Turned and scaled copies of a rectangle of a picture, sampled at the nearest pixel like a
// triangle's texture is sampled.
class TurnedPicture {
public:
    // The size of the picture `Make` gives: the bounding box of a width x height rectangle turned
    // by `radians`.
    static SDL_Point BoundsOf(int width, int height, double radians);
    // A new picture of BoundsOf's size holding `rect` of `source` scaled to width x height and
    // turned by `turn` about the picture's centre; transparent around it. Empty when the picture
    // cannot be made.
    static ArgbImage Make(const ArgbImage& source, const SDL_Rect& rect, int width, int height,
                          PictureTurn turn);
};

}  // namespace engine
