#pragma once

#include "engine/render/BlendRows.h"
#include "engine/render/QuadTurn.h"

#include <SDL2/SDL_rect.h>

#include <cstdint>

namespace engine {

// A rectangle of a picture scaled to width x height and turned about its centre, as it is drawn
// into its turned bounds: each pixel of the bounds takes the picture's pixel nearest the point
// its centre comes from (transparent where that lies outside the rectangle), the way a
// triangle's texture is sampled. Rows are walked by adding fixed steps, so a pixel's sample does
// not depend on which part of the row is drawn.
class TurnedPicture {
public:
    // The size of the bounds: those of a width x height rectangle turned by `radians`.
    static SDL_Point BoundsOf(int width, int height, double radians);

    // `rect` of a picture scaled to width x height (at least 1) and turned by `turn`.
    TurnedPicture(const SDL_Rect& rect, int width, int height, PictureTurn turn);

    // The size of the turned bounds.
    SDL_Point Bounds() const { return _bounds; }
    // The pixels of the bounds that can take a pixel of `part` (a rectangle of the picture, in
    // its pixels), a pixel wider on each side for the rounding; empty for an empty part.
    SDL_Rect Covering(const SDL_Rect& part) const;
    // The walk over the pixels [from, to] of row y of the bounds that can take a pixel of the
    // rectangle (give or take one at each end): `walk` set for its first pixel, `start` that
    // pixel, `count` the pixels; false when there are none. The walk's image is left unset.
    bool Row(int y, int from, int to, TurnedRow& walk, int& start, int& count) const;
    // Calls visit(x, column, line) for each pixel x in [from, to] of row y of the bounds that
    // takes a pixel of the rectangle, with the picture column and line it takes.
    template <class TVisit>
    void WalkRow(int y, int from, int to, TVisit&& visit) const {
        TurnedRow walk;
        int start = 0;
        int count = 0;
        if (!Row(y, from, to, walk, start, count)) {
            return;
        }
        for (int x = start; x < start + count; ++x, walk.u += walk.stepU, walk.v += walk.stepV) {
            // Negative positions become large unsigned ones, so one test covers both ends.
            const auto column = static_cast<std::uint64_t>(walk.u >> 16);
            const auto line = static_cast<std::uint64_t>(walk.v >> 16);
            if (column < static_cast<std::uint64_t>(walk.columns) &&
                line < static_cast<std::uint64_t>(walk.lines)) {
                visit(x, walk.firstColumn + walk.direction * static_cast<int>(column),
                      walk.firstLine + static_cast<int>(line));
            }
        }
    }

private:
    // The span [first, last] of row y whose pixels can land in the rectangle (give or take one)
    // and the 16.16 fixed-point position in it of the first; false when none can.
    bool RowStart(int y, int& first, int& last, std::int64_t& u, std::int64_t& v) const;

    SDL_Rect _rect;           // the picture's rectangle
    SDL_Point _bounds;        // size of the turned bounds
    double _cosine = 1;       // of the turn
    double _sine = 0;         // of the turn
    double _xScale = 1;       // picture pixels per drawn pixel across
    double _yScale = 1;       // and down
    double _stepUReal = 0;    // picture x per bounds pixel to the right
    double _stepVReal = 0;    // picture y per bounds pixel to the right
    double _inverseU = 0;     // 1 / _stepUReal (0 for no step)
    double _inverseV = 0;     // 1 / _stepVReal
    std::int64_t _stepU = 0;  // the same in 16.16 fixed point
    std::int64_t _stepV = 0;
    std::uint64_t _columns = 0;  // the rectangle's width
    std::uint64_t _lines = 0;    // and height
    int _firstColumn = 0;        // picture column of the rectangle's column 0 (mirrored: the
                                 // right edge)
    int _direction = 1;          // picture columns per rectangle column
    bool _mirrored = false;      // columns are read from the right edge
};

}  // namespace engine
