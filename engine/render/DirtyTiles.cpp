/*
 * Keeps one byte per tile of a frame and turns the set bytes into rectangles. Reset sizes the grid
 * and has to come before Mark, since with the starting size of 0 x 0 every mark is dropped. Mark
 * only sets bytes, so repeated marks of a tile merge, and Rectangles reads them without clearing
 * them.
 */
#include "engine/render/DirtyTiles.h"

#include <algorithm>

namespace engine {

void DirtyTiles::Reset(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    // Rounded up, so a partial tile at the edge counts: a width of 100 gives 7 columns, the last 4
    // pixels wide.
    _columns = (_width + kTile - 1) / kTile;
    _rows = (_height + kTile - 1) / kTile;
    _marked.assign(static_cast<std::size_t>(_columns) * _rows, 0);
}

void DirtyTiles::Mark(const SDL_Rect& rect) {
    const SDL_Rect frame{0, 0, _width, _height};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&rect, &frame, &inside)) {
        return;
    }
    // Taken from the last pixel covered, not the one past it: x 10 and w 6 end at pixel 15, still
    // tile 0.
    const int lastColumn = (inside.x + inside.w - 1) / kTile;
    const int lastRow = (inside.y + inside.h - 1) / kTile;
    for (int row = inside.y / kTile; row <= lastRow; ++row) {
        auto first = _marked.begin() + static_cast<std::ptrdiff_t>(row) * _columns;
        std::fill(first + inside.x / kTile, first + lastColumn + 1, std::uint8_t{1});
    }
}

std::vector<SDL_Rect> DirtyTiles::Rectangles() const {
    std::vector<SDL_Rect> rectangles;
    std::vector<std::size_t> above;  // the rectangles ending on the row above
    std::vector<std::size_t> here;   // those ending on this row
    for (int row = 0; row < _rows; ++row) {
        here.clear();
        const auto* marks = _marked.data() + static_cast<std::ptrdiff_t>(row) * _columns;
        for (int column = 0; column < _columns;) {
            if (!marks[column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < _columns && marks[column]) {
                ++column;
            }
            const int x = start * kTile;
            const int w = std::min(column * kTile, _width) - x;
            const auto same = std::find_if(above.begin(), above.end(), [&](std::size_t i) {
                return rectangles[i].x == x && rectangles[i].w == w;
            });
            if (same != above.end()) {
                rectangles[*same].h = std::min((row + 1) * kTile, _height) - rectangles[*same].y;
                here.push_back(*same);
            } else {
                const int y = row * kTile;
                rectangles.push_back({x, y, w, std::min(y + kTile, _height) - y});
                here.push_back(rectangles.size() - 1);
            }
        }
        // A row without marks leaves this list empty, so no rectangle is joined across a gap.
        std::swap(above, here);
    }
    return rectangles;
}

}  // namespace engine
