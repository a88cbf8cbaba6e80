#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <vector>

namespace engine {

// The parts of a frame to draw again, kept as square tiles: places are marked, then read back as
// rectangles of whole tiles (cut to the frame) that do not overlap. Far less is drawn again than
// within the bounds of overlapping places, at the cost of up to a tile around each.
class DirtyTiles {
public:
    // The side of a tile, in pixels.
    static constexpr int kTile = 16;

    // Forgets every mark; the frame is width x height pixels.
    void Reset(int width, int height);
    // Marks the tiles a rectangle touches (the part of it inside the frame).
    void Mark(const SDL_Rect& rect);
    // The marked tiles as rectangles: each row's runs of marked tiles, a run joined with the one
    // above it when both span the same columns.
    std::vector<SDL_Rect> Rectangles() const;

private:
    int _width = 0;                     // the frame's width in pixels
    int _height = 0;                    // and height
    int _columns = 0;                   // tiles across
    int _rows = 0;                      // tiles down
    std::vector<std::uint8_t> _marked;  // one per tile, row by row: 1 when marked
};

}  // namespace engine
