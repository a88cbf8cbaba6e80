#pragma once

#include "engine/render/ArgbImage.h"
#include "engine/render/DirtyTiles.h"
#include "engine/render/FramePixels.h"
#include "engine/render/PixelBlender.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A region of a picture, in pixels of the picture at the size it is drawn at.
struct TextureRegion {
    const ArgbImage* image = nullptr;  // nullptr: plain colour
    SDL_Rect picture{};                // the picture's pixels in the image
    int width = 0;                     // the size the picture is drawn at (scaled to it, nearest
    int height = 0;                    // pixel)
    float x = 0;                       // left edge of the region
    float y = 0;                       // top edge
    float w = 0;                       // width
    float h = 0;                       // height
    bool opaque = false;               // every pixel of the picture is fully opaque
    SDL_Rect inked{};                  // the picture's pixels at its drawn size that are not
                                       // fully transparent (empty: not known, all of them)
    bool grey = false;                 // drawn in the grey material
    std::uint64_t generation = 0;      // tells the image from any made later at its address
                                       // (TextureGeneration; 0: the address alone tells it)
    PictureTurn turn;                  // turned into its turned bounds, which are then width x
                                       // height before the turn and x, y, w, h the bounds
};

// Draws tinted quads and convex polygons onto a frame's pixels. Shapes are queued and drawn by
// Flush, in the order queued, clipped to their inked part and to what later opaque rectangles
// leave uncovered (a shape with nothing left is left out). When the frame still holds the last
// one drawn, only the parts that changed are drawn again: the places of the shapes that came,
// went or changed since the last frame, in whole tiles (DirtyTiles). Axis-aligned, unmirrored quads
// are copied in whole pixels (cut as SDL's renderer cut them; without blending when nothing shows
// through); anything rotated, sheared or mirrored is drawn as triangles.
class Painter {
public:
    // Clips the shapes queued from now on to this rectangle of target pixels.
    void SetClip(const SDL_Rect& clip) { _clip = clip; }
    // Queues a picture region (or the plain colour) onto a quad. Corners in target pixels, in the
    // order bottom-left, bottom-right, top-right, top-left of the region.
    void DrawQuad(const TextureRegion& region, const std::array<Vec2, 4>& corners, Color color);
    // Queues a plain colour over a rectangle of target pixels.
    void FillRect(const SDL_Rect& target, Color color);
    // Queues a convex polygon; `uv` gives each point's place in the region as fractions (0,0
    // bottom-left, 1,1 top-right). At most 16 points.
    void DrawPolygon(const TextureRegion& region, std::span<const Vec2> points,
                     std::span<const Vec2> uv, Color color);
    // Draws every queued shape that can be seen onto `frame`, then empties the queue. When the
    // frame is `kept` (it holds the last frame drawn) and has the size it had then, only the
    // changed parts are drawn.
    void Flush(FramePixels frame, bool kept);
    // The parts of the frame the last Flush drew, as rectangles that do not overlap.
    const std::vector<SDL_Rect>& Changed() const { return _changed; }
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
        BlendSource source;            // the picture and the part of it drawn (rectangles);
                                       // no image: plain colour
        std::uint64_t generation = 0;  // the image's generation (TextureRegion)
        SDL_Rect target{};             // where, in target pixels (for polygons: their bounds)
        SDL_Color tint{};              // colour and alpha multiplied in
        bool opaque = false;           // hides what is under it (drawn without blending)
        SDL_Rect clip{};               // the clip rectangle it is drawn with (cut to what shows)
        int firstVertex = 0;           // polygons: first of their vertices in _vertices
        int vertexCount = 0;           // polygons: number of vertices; 0 for rectangles
    };
    // A polygon's point.
    struct Vertex {
        Vec2 position;  // in target pixels
        Vec2 uv;        // on the picture at its drawn size, in its pixels (rows down)
    };
    // Draws one shape onto the frame.
    void Draw(FramePixels frame, const Shape& shape);
    // True when two shapes draw the same pixels (polygons never count as the same); an image
    // counts as the same only with the same generation.
    static bool Same(const Shape& a, const Shape& b);
    // The places where the shapes drawn last time and the ones to draw now differ, as
    // rectangles of whole tiles that do not overlap (DirtyTiles).
    std::vector<SDL_Rect> Changes(const std::vector<Shape>& now);

    SDL_Rect _clip{0, 0, 0, 0};      // clip of the shapes queued next
    std::vector<Shape> _shapes;      // queued shapes, in drawing order
    std::vector<Vertex> _vertices;   // the queued polygons' points
    std::vector<SDL_Rect> _covers;   // during Flush: opaque rectangles drawn later
    std::vector<Shape> _shown;       // during Flush: the shapes to draw, cut to what shows
    std::vector<Shape> _drawn;       // the shapes drawn at the last Flush
    std::vector<SDL_Rect> _changed;  // the parts the last Flush drew
    SDL_Point _drawnSize{-1, -1};    // the frame's size at the last Flush
    PixelBlender _blender;           // copies the rectangles
    DirtyTiles _tiles;               // during Flush: the changed places
    std::int64_t _drawCalls = 0;     // shapes drawn so far
    std::int64_t _skipped = 0;       // shapes left out so far
};

}  // namespace engine
