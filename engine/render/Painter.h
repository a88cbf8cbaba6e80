#pragma once

#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"

#include <array>
#include <cstdint>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A region of a texture, in its pixels.
struct TextureRegion {
    SDL_Texture* texture = nullptr;  // nullptr: plain colour
    float x = 0;                     // left edge
    float y = 0;                     // top edge
    float w = 0;                     // width
    float h = 0;                     // height
};

// Draws tinted quads and convex polygons in target pixels. Axis-aligned, unmirrored quads take
// SDL's plain copy and fill paths; anything rotated, sheared or mirrored is drawn as triangles.
class Painter {
public:
    // Draws with this renderer.
    explicit Painter(SDL_Renderer* renderer) : _renderer(renderer) {}

    // Draws a texture region (or the plain colour) onto a quad. Corners in target pixels, in the
    // order bottom-left, bottom-right, top-right, top-left of the region.
    void DrawQuad(const TextureRegion& region, const std::array<Vec2, 4>& corners, Color color);
    // Draws a convex polygon; `uv` gives each point's place in the region as fractions (0,0
    // bottom-left, 1,1 top-right). At most 16 points.
    void DrawPolygon(const TextureRegion& region, std::span<const Vec2> points,
                     std::span<const Vec2> uv, Color color);
    // Number of draw calls made since construction.
    std::int64_t DrawCalls() const { return _drawCalls; }

private:
    SDL_Renderer* _renderer;      // draws the shapes
    std::int64_t _drawCalls = 0;  // shapes drawn so far
};

}  // namespace engine
