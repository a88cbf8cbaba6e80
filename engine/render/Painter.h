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
    SDL_Rect inked{};                // the texture's pixels that are not fully transparent
                                     // (empty: not known, all of them)
    std::uint64_t generation = 0;    // tells the texture from any made later at its address
                                     // (TextureGeneration; 0: the address alone tells it)
};

// Draws tinted quads and convex polygons in target pixels. Shapes are queued and drawn by Flush,
// in the order queued, clipped to their inked part and to what later opaque rectangles leave
// uncovered (a shape with nothing left is left out). On a target that keeps its pixels from one
// frame to the next (SDL's software renderer), only the parts that changed are drawn again: the
// places of the shapes that came, went or changed since the last frame. Axis-aligned, unmirrored
// quads take SDL's plain copy and fill paths (whole pixels, cut as SDL's software renderer cuts
// them; without blending when nothing shows through); anything rotated, sheared or mirrored is
// drawn as triangles.
class Painter {
public:
    // Draws with this renderer.
    explicit Painter(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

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
    // Draws every queued shape that can be seen onto a target of `size` pixels, then empties the
    // queue. When the target `keepsPixels` and had this size at the last Flush, only the changed
    // parts are drawn.
    void Flush(SDL_Point size, bool keepsPixels);
    // Number of shapes drawn (not left out) since construction.
    std::int64_t DrawCalls() const { return _drawCalls; }
    // Number of shapes left out since construction, being covered, transparent or outside their
    // clip.
    std::int64_t Skipped() const { return _skipped; }

    // The whole pixels an axis-aligned, unmirrored quad covers, cut as SDL's software renderer
    // cuts them (each of position and size toward zero); nullopt for any other quad.
    static std::optional<SDL_Rect> AlignedRect(const std::array<Vec2, 4>& corners);

private:
    // One queued shape.
    struct Shape {
        SDL_Texture* texture = nullptr;  // nullptr: plain colour
        std::uint64_t generation = 0;    // the texture's generation (TextureRegion)
        SDL_Rect source{};               // the texture's pixels copied (rectangles)
        SDL_Rect target{};               // where, in target pixels (for polygons: their bounds)
        SDL_Color tint{};                // colour and alpha multiplied in
        bool opaque = false;             // hides what is under it (drawn without blending)
        SDL_Rect clip{};                 // the clip rectangle it is drawn with (cut to what shows)
        int firstVertex = 0;             // polygons: first of their vertices in _vertices
        int vertexCount = 0;             // polygons: number of vertices; 0 for rectangles
    };
    // Draws one shape.
    void Draw(const Shape& shape);
    // True when two shapes draw the same pixels (polygons never count as the same); a texture
    // counts as the same only with the same generation.
    static bool Same(const Shape& a, const Shape& b);
    // The places where the shapes drawn last time and the ones to draw now differ, as
    // rectangles that do not overlap.
    std::vector<SDL_Rect> Changes(const std::vector<Shape>& now) const;
    // Draws a textured polygon on a target that keeps its pixels: the polygon is copied without
    // blending into a scratch texture, which is then blended onto the target in one unscaled
    // copy (SDL's software renderer otherwise blends each triangle through a surface of its own,
    // pixel by pixel). False when the scratch texture cannot be had.
    bool DrawPolygonBuffered(const Shape& shape);
    // Sets the renderer's clip rectangle unless it is already set.
    void ApplyClip(const SDL_Rect& clip);

    SDL_Renderer* _renderer;            // draws the shapes
    SDL_Rect _clip{0, 0, 0, 0};         // clip of the shapes queued next
    SDL_Rect _applied{-1, -1, -1, -1};  // clip set on the renderer (none yet)
    std::vector<Shape> _shapes;         // queued shapes, in drawing order
    std::vector<SDL_Vertex> _vertices;  // the queued polygons' vertices
    std::vector<SDL_Rect> _covers;      // during Flush: opaque rectangles drawn later
    std::vector<Shape> _shown;          // during Flush: the shapes to draw, cut to what shows
    std::vector<Shape> _drawn;          // the shapes drawn at the last Flush
    SDL_Point _drawnSize{-1, -1};       // the target's size at the last Flush
    bool _buffered = false;             // during Flush: textured polygons go through _scratch
    SDL_Texture* _scratch = nullptr;    // where textured polygons are drawn before blending
    std::int64_t _drawCalls = 0;        // shapes drawn so far
    std::int64_t _skipped = 0;          // shapes left out so far
};

}  // namespace engine
