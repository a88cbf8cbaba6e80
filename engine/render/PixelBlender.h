#pragma once

#include "engine/render/ArgbImage.h"
#include "engine/render/BlendRows.h"
#include "engine/render/FramePixels.h"
#include "engine/render/QuadTurn.h"

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <vector>

namespace engine {

// A picture as it is drawn: `picture` of `image` scaled to `size` (each pixel taken from the
// nearest one, sampled as SDL scales a surface), of which the part `part` is shown; or, turned,
// scaled to `size` and turned by `turn` into its turned bounds (TurnedPicture), all of which is
// shown.
struct BlendSource {
    const ArgbImage* image = nullptr;  // the pixels
    SDL_Rect picture{};                // the picture's pixels in the image
    SDL_Point size{};                  // the size the picture is drawn at (before its turn)
    SDL_Rect part{};                   // the part shown, in pixels of the picture at that size
                                       // (upright pictures)
    bool grey = false;                 // drawn in the grey material
    PictureTurn turn;                  // how it is turned
};

// Blends rectangles of colour and of pictures onto a frame: premultiplied pictures drawn over
// the frame (source + frame * (1 - source alpha)), tinted by a colour and alpha multiplied in,
// cut to a clip rectangle.
class PixelBlender {
public:
    // Fills `area` (cut to `clip` and the frame) with a straight colour, blended by its alpha.
    static void Fill(FramePixels frame, const SDL_Rect& area, const SDL_Rect& clip,
                     SDL_Color colour);
    // Draws the part of `source` scaled to `target` (nearest pixel), or the turned source with
    // its bounds at `target`'s corner, cut to `clip` and the frame, tinted by `tint`. With
    // `opaque` the pixels replace the frame's (the caller knows every pixel drawn is fully
    // opaque).
    void Copy(FramePixels frame, const BlendSource& source, const SDL_Rect& target,
              const SDL_Rect& clip, SDL_Color tint, bool opaque);

    // The pixel of a picture `size` wide (or high) that pixel `index` of it drawn `drawn` wide
    // takes, as SDL's nearest scaling takes it (the middle of each step of `size` / `drawn`).
    static int Nearest(int index, int size, int drawn);

private:
    // The image columns along a level turned row (TurnedPicture: its lines do not change across
    // the row) of `count` pixels from `start`, into _columns: those that land in the picture,
    // `columns` of them from pixel `first`.
    void LevelColumns(const TurnedRow& walk, int start, int count, int& first, int& columns);

    std::vector<int> _columns;            // during Copy: the image column of each column drawn
    std::vector<std::uint32_t> _samples;  // during Copy: a row's pixels in the grey material
};

}  // namespace engine
