#include "engine/render/Painter.h"

#include "engine/render/TriangleBlender.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kAligned = 0.01f;  // pixels of slack when testing for an axis-aligned quad
constexpr std::size_t kMaxPoints = 16;

bool Near(float a, float b) {
    return std::fabs(a - b) < kAligned;
}

// True when the quad is an unrotated, unmirrored rectangle on the target.
bool AxisAligned(const std::array<Vec2, 4>& c) {
    return Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x) && Near(c[0].y, c[1].y) &&
           Near(c[3].y, c[2].y) && c[1].x > c[0].x && c[0].y > c[3].y;
}

SDL_Color ToSdl(const Color& color) {
    return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
            Color::ToByte(color.a)};
}

// A float pixel coordinate cut toward zero, as SDL cuts it; far-off and undefined values (a
// collapsed or exploded transform) are held to a range that stays off every target.
int Whole(float value) {
    constexpr float kLimit = 1e7f;
    return static_cast<int>(value > -kLimit ? (value < kLimit ? value : kLimit) : -kLimit);
}

// True when two rectangles share a pixel (what SDL_IntersectRect finds, told without a call:
// most shapes lie outside most changed places).
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Cuts from the span [start, start + length) the part that [coverStart, coverStart +
// coverLength) hides at one of its ends.
void CutSpan(int coverStart, int coverLength, int& start, int& length) {
    const int end = start + length;
    if (coverStart <= start && coverStart + coverLength > start) {
        start = std::min(coverStart + coverLength, end);
        length = end - start;
    } else if (coverStart < end && coverStart + coverLength >= end) {
        length = std::max(coverStart, start) - start;
    }
}

// Cuts from `rect` the band that `cover` hides when it spans all of the rectangle's width or
// height; true when it cut something.
bool CutBy(const SDL_Rect& cover, SDL_Rect& rect) {
    const SDL_Rect before = rect;
    if (cover.x <= rect.x && cover.x + cover.w >= rect.x + rect.w) {
        CutSpan(cover.y, cover.h, rect.y, rect.h);
    }
    if (cover.y <= rect.y && cover.y + cover.h >= rect.y + rect.h) {
        CutSpan(cover.x, cover.w, rect.x, rect.w);
    }
    return rect.x != before.x || rect.y != before.y || rect.w != before.w || rect.h != before.h;
}

// The picture a region is drawn from, with no part chosen yet.
BlendSource SourceOf(const TextureRegion& region) {
    return {region.image, region.picture, {region.width, region.height},
            {},           region.grey,    region.turn};
}

}  // namespace

std::optional<SDL_Rect> Painter::AlignedRect(const std::array<Vec2, 4>& c) {
    if (!AxisAligned(c)) {
        return std::nullopt;
    }
    return SDL_Rect{Whole(c[3].x), Whole(c[3].y), Whole(c[1].x - c[0].x), Whole(c[0].y - c[3].y)};
}

void Painter::DrawQuad(const TextureRegion& region, const std::array<Vec2, 4>& corners,
                       Color color) {
    const std::optional<SDL_Rect> target = AlignedRect(corners);
    if (!target) {
        const std::array<Vec2, 4> uv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
        DrawPolygon(region, corners, uv, color);
        return;
    }
    if (!region.image) {
        // As SDL fills a rectangle thinner than a pixel.
        FillRect({target->x, target->y, std::max(target->w, 1), std::max(target->h, 1)}, color);
        return;
    }
    Shape shape;
    shape.source = SourceOf(region);
    SDL_Rect& part = shape.source.part;
    part = {static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
            static_cast<int>(std::lround(region.w)), static_cast<int>(std::lround(region.h))};
    shape.generation = region.generation;
    shape.tint = ToSdl(color);
    shape.clip = _clip;
    shape.target = *target;
    shape.opaque = region.opaque && shape.tint.a == 255;
    // A region drawn at its own size (give or take rounding) is copied, not scaled; then only
    // its inked pixels need drawing.
    if (Near(corners[1].x - corners[0].x, region.w)) {
        shape.target.w = part.w;
    }
    if (Near(corners[0].y - corners[3].y, region.h)) {
        shape.target.h = part.h;
    }
    const bool unscaled = shape.target.w == part.w && shape.target.h == part.h;
    if (unscaled && region.inked.w > 0 && region.inked.h > 0) {
        const SDL_Rect inked{shape.target.x + region.inked.x - part.x,
                             shape.target.y + region.inked.y - part.y, region.inked.w,
                             region.inked.h};
        SDL_Rect clip{};
        if (!SDL_IntersectRect(&shape.clip, &inked, &clip)) {
            ++_skipped;
            return;
        }
        shape.clip = clip;
    }
    _shapes.push_back(shape);
}

void Painter::FillRect(const SDL_Rect& target, Color color) {
    Shape shape;
    shape.tint = ToSdl(color);
    shape.opaque = shape.tint.a == 255;
    shape.clip = _clip;
    shape.target = target;
    _shapes.push_back(shape);
}

void Painter::DrawPolygon(const TextureRegion& region, std::span<const Vec2> points,
                          std::span<const Vec2> uv, Color color) {
    const std::size_t count = std::min({points.size(), uv.size(), kMaxPoints});
    if (count < 3) {
        return;
    }
    Shape shape;
    shape.source = SourceOf(region);
    shape.generation = region.generation;
    shape.tint = ToSdl(color);
    shape.clip = _clip;
    shape.firstVertex = static_cast<int>(_vertices.size());
    shape.vertexCount = static_cast<int>(count);
    float left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (std::size_t i = 0; i < count; ++i) {
        // uv y runs up the region; picture rows run down.
        _vertices.push_back(
            {points[i], {region.x + uv[i].x * region.w, region.y + (1 - uv[i].y) * region.h}});
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    const int x = Whole(std::floor(left));
    const int y = Whole(std::floor(top));
    shape.target = {x, y, Whole(std::ceil(right)) - x + 1, Whole(std::ceil(bottom)) - y + 1};
    _shapes.push_back(shape);
}

void Painter::Flush(FramePixels frame, bool kept) {
    const SDL_Point size{frame.width, frame.height};
    // From the top down: each shape is cut to what the opaque rectangles drawn after it leave
    // uncovered, and left out when nothing is left.
    _covers.clear();
    _shown.clear();
    for (std::size_t i = _shapes.size(); i-- > 0;) {
        Shape& shape = _shapes[i];
        SDL_Rect visible{};
        if (SDL_IntersectRect(&shape.target, &shape.clip, &visible)) {
            for (bool cut = true; cut && visible.w > 0 && visible.h > 0;) {
                cut = false;
                for (const SDL_Rect& cover : _covers) {
                    cut = CutBy(cover, visible) || cut;
                }
            }
        }
        if (visible.w <= 0 || visible.h <= 0) {
            ++_skipped;
            continue;
        }
        shape.clip = visible;
        _shown.push_back(shape);
        if (shape.opaque && shape.vertexCount == 0) {
            _covers.push_back(visible);
        }
    }
    std::reverse(_shown.begin(), _shown.end());
    const bool retained = kept && size.x == _drawnSize.x && size.y == _drawnSize.y;
    _changed = retained ? Changes(_shown) : std::vector<SDL_Rect>{{0, 0, size.x, size.y}};
    if (frame.pixels) {
        for (const SDL_Rect& area : _changed) {
            for (const Shape& shape : _shown) {
                if (!Overlap(shape.clip, area)) {
                    continue;
                }
                Shape part = shape;
                SDL_IntersectRect(&shape.clip, &area, &part.clip);
                Draw(frame, part);
            }
        }
    }
    std::swap(_drawn, _shown);
    _drawnSize = frame.pixels ? size : SDL_Point{-1, -1};
    _shapes.clear();
    _vertices.clear();
}

bool Painter::Same(const Shape& a, const Shape& b) {
    const auto equal = [](const SDL_Rect& p, const SDL_Rect& q) {
        return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
    };
    return a.vertexCount == 0 && b.vertexCount == 0 && a.source.image == b.source.image &&
           a.generation == b.generation && a.source.grey == b.source.grey &&
           a.source.turn == b.source.turn && a.opaque == b.opaque && a.tint.r == b.tint.r &&
           a.tint.g == b.tint.g && a.tint.b == b.tint.b && a.tint.a == b.tint.a &&
           equal(a.source.picture, b.source.picture) && a.source.size.x == b.source.size.x &&
           a.source.size.y == b.source.size.y && equal(a.source.part, b.source.part) &&
           equal(a.target, b.target) && equal(a.clip, b.clip);
}

std::vector<SDL_Rect> Painter::Changes(const std::vector<Shape>& now) {
    // The two lists are walked side by side; a shape missing on one side is looked for a few
    // places ahead on the other, so one shape coming or going does not shift every later match.
    // Outside the changed places every pixel is made of the same shapes in the same order.
    constexpr std::size_t kLookAhead = 16;
    const std::vector<Shape>& before = _drawn;
    _tiles.Reset(_drawnSize.x, _drawnSize.y);
    const auto changed = [this](const SDL_Rect& place) { _tiles.Mark(place); };
    std::size_t i = 0;
    std::size_t j = 0;
    const auto ahead = [&](const Shape& shape, const std::vector<Shape>& list, std::size_t from) {
        for (std::size_t d = 1; d <= kLookAhead && from + d < list.size(); ++d) {
            if (Same(shape, list[from + d])) {
                return d;
            }
        }
        return std::size_t{0};
    };
    while (i < now.size() || j < before.size()) {
        if (i < now.size() && j < before.size() && Same(now[i], before[j])) {
            ++i;
            ++j;
            continue;
        }
        const std::size_t gone = i < now.size() ? ahead(now[i], before, j) : 0;
        const std::size_t come = j < before.size() ? ahead(before[j], now, i) : 0;
        if (gone > 0 && (come == 0 || gone <= come)) {
            for (std::size_t k = j; k < j + gone; ++k) {
                changed(before[k].clip);
            }
            j += gone;
        } else if (come > 0) {
            for (std::size_t k = i; k < i + come; ++k) {
                changed(now[k].clip);
            }
            i += come;
        } else {
            if (i < now.size()) {
                changed(now[i++].clip);
            }
            if (j < before.size()) {
                changed(before[j++].clip);
            }
        }
    }
    return _tiles.Rectangles();
}

void Painter::Draw(FramePixels frame, const Shape& shape) {
    ++_drawCalls;
    if (shape.vertexCount > 0) {
        const Vertex* points = _vertices.data() + shape.firstVertex;
        for (int i = 1; i + 1 < shape.vertexCount; ++i) {
            TriangleBlender::Draw(frame, shape.source,
                                  {points[0].position, points[i].position, points[i + 1].position},
                                  {points[0].uv, points[i].uv, points[i + 1].uv}, shape.clip,
                                  shape.tint);
        }
    } else if (!shape.source.image) {
        PixelBlender::Fill(frame, shape.target, shape.clip, shape.tint);
    } else {
        _blender.Copy(frame, shape.source, shape.target, shape.clip, shape.tint, shape.opaque);
    }
}

}  // namespace engine
