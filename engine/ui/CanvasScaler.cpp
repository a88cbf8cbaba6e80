/*
 * Fits the fixed canvas into the window and converts points both ways. Construction and each
 * change of window size end in Refit, which derives the scale and offset that both conversions
 * read. The two conversions undo each other, and both flip y.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

CanvasScaler::CanvasScaler()
    : _width(static_cast<int>(RectTransform::kCanvasWidth)),
      _height(static_cast<int>(RectTransform::kCanvasHeight)) {
    Refit();
}

void CanvasScaler::SetWindowSize(int width, int height) {
    // At least 1 pixel keeps _scale above zero, which ScreenToCanvas divides by.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    Refit();
}

void CanvasScaler::Refit() {
    // The smaller ratio keeps the whole canvas visible: a 1440x1280 window gives min(2, 1) = 1 and
    // an offset of (360, 0).
    _scale = std::min(_width / RectTransform::kCanvasWidth, _height / RectTransform::kCanvasHeight);
    _offset = {(_width - RectTransform::kCanvasWidth * _scale) / 2,
               (_height - RectTransform::kCanvasHeight * _scale) / 2};
}

Vec2 CanvasScaler::ScreenToCanvas(Vec2 screen) const {
    return {(screen.x - _offset.x) / _scale,
            RectTransform::kCanvasHeight - (screen.y - _offset.y) / _scale};
}

Vec2 CanvasScaler::CanvasToScreen(Vec2 canvas) const {
    return {_offset.x + canvas.x * _scale,
            _offset.y + (RectTransform::kCanvasHeight - canvas.y) * _scale};
}

bool CanvasScaler::OnCanvas(Vec2 screen) const {
    const Vec2 canvas = ScreenToCanvas(screen);
    return canvas.x >= 0 && canvas.y >= 0 && canvas.x <= RectTransform::kCanvasWidth &&
           canvas.y <= RectTransform::kCanvasHeight;
}

}  // namespace engine
