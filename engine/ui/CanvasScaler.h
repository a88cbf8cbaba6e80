#pragma once

#include "engine/scene/Vec2.h"

namespace engine {

// Maps between window pixels and the 720x1280 reference canvas: the canvas is scaled uniformly to
// fit the window and centred, leaving letterbox bars on two sides. Window pixels have their
// origin at the top-left with y down (as SDL reports them); canvas units have their origin at the
// bottom-left with y up (world space).
class CanvasScaler {
public:
    // Starts with a window exactly the canvas's size.
    CanvasScaler();

    // Sets the window's drawing size in pixels (values below 1 count as 1).
    void SetWindowSize(int width, int height);
    // Window width in pixels.
    int WindowWidth() const { return _width; }
    // Window height in pixels.
    int WindowHeight() const { return _height; }
    // Window pixels per canvas unit.
    float Scale() const { return _scale; }
    // Window pixel of the canvas's top-left corner.
    Vec2 Offset() const { return _offset; }

    // The canvas point under a window pixel.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    // The window pixel of a canvas point.
    Vec2 CanvasToScreen(Vec2 canvas) const;
    // True when a window pixel lies on the canvas (not in a letterbox bar).
    bool OnCanvas(Vec2 screen) const;

private:
    // Recomputes scale and offset from the window size.
    void Refit();
    int _width;        // window width in pixels
    int _height;       // window height in pixels
    float _scale = 1;  // window pixels per canvas unit
    Vec2 _offset;      // window pixel of the canvas's top-left corner
};

}  // namespace engine
