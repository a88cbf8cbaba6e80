#pragma once

#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A region of a texture, in its pixels.
struct TextureRegion {
    SDL_Texture* texture = nullptr;  // nullptr: plain colour
    float x = 0;                     // left edge
    float y = 0;                     // top edge
    float w = 0;                     // width
    float h = 0;                     // height
    bool opaque = false;             // every pixel of the texture is fully opaque
};

// Draws tinted quads and convex polygons in target pixels. Shapes are queued and drawn by Flush,
// in the order queued, leaving out what lies outside its clip rectangle or under a later opaque
// rectangle. Axis-aligned, unmirrored quads take SDL's plain copy and fill paths (whole pixels,
// cut as SDL's software renderer cuts them; without blending when nothing shows through);
// anything rotated, sheared or mirrored is drawn as triangles.
class Painter {
public:
    // Draws with this renderer.
    explicit Painter(SDL_Renderer* renderer) : _renderer(renderer) {}

    // Clips the shapes queued from now on to this rectangle of target pixels.
    void SetClip(const SDL_Rect& clip) { _clip = clip; }
    // Queues a texture region (or the plain colour) onto a quad. Corners in target pixels, in the
    // order bottom-left, bottom-right, top-right, top-left of the region.
    void DrawQuad(const TextureRegion& region, const std::array<Vec2, 4>& corners, Color color);
    // Queues a plain colour over a rectangle of target pixels.
    void FillRect(const SDL_Rect& target, Color color);
    // Queues a convex polygon; `uv` gives each point's place in the region as fractions (0,0
    // bottom-left, 1,1 top-right). At most 16 points.
    void DrawPolygon(const TextureRegion& region, std::span<const Vec2> points,
                     std::span<const Vec2> uv, Color color);
    // Draws every queued shape that can be seen, then empties the queue.
    void Flush();
    // Number of shapes drawn (not left out) since construction.
    std::int64_t DrawCalls() const { return _drawCalls; }
    // Number of shapes left out since construction, being covered or outside their clip.
    std::int64_t Skipped() const { return _skipped; }

    // The whole pixels an axis-aligned, unmirrored quad covers, cut as SDL's software renderer
    // cuts them (each of position and size toward zero); nullopt for any other quad.
    static std::optional<SDL_Rect> AlignedRect(const std::array<Vec2, 4>& corners);

private:
    // One queued shape.
    struct Shape {
        SDL_Texture* texture = nullptr;  // nullptr: plain colour
        SDL_Rect source{};               // the texture's pixels copied (rectangles)
        SDL_Rect target{};               // where, in target pixels (for polygons: their bounds)
        SDL_Color tint{};                // colour and alpha multiplied in
        bool opaque = false;             // hides what is under it (drawn without blending)
        SDL_Rect clip{};                 // the clip rectangle it is drawn with
        int firstVertex = 0;             // polygons: first of their vertices in _vertices
        int vertexCount = 0;             // polygons: number of vertices; 0 for rectangles
    };
    // Draws one shape.
    void Draw(const Shape& shape);
    // Sets the renderer's clip rectangle unless it is already set.
    void ApplyClip(const SDL_Rect& clip);

    SDL_Renderer* _renderer;            // draws the shapes
    SDL_Rect _clip{0, 0, 0, 0};         // clip of the shapes queued next
    SDL_Rect _applied{-1, -1, -1, -1};  // clip set on the renderer (none yet)
    std::vector<Shape> _shapes;         // queued shapes, in drawing order
    std::vector<SDL_Vertex> _vertices;  // the queued polygons' vertices
    std::vector<SDL_Rect> _covers;      // during Flush: opaque rectangles drawn later
    std::vector<bool> _shown;           // during Flush: which shapes are drawn
    std::int64_t _drawCalls = 0;        // shapes drawn so far
    std::int64_t _skipped = 0;          // shapes left out so far
};

}  // namespace engine
