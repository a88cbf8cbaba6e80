#include "engine/render/Painter.h"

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

// True when every edge of the quad runs along an axis though the quad is turned or mirrored (a
// quarter or half turn).
bool AxisParallel(const std::array<Vec2, 4>& c) {
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Vec2& a = c[i];
        const Vec2& b = c[(i + 1) % c.size()];
        if (!Near(a.x, b.x) && !Near(a.y, b.y)) {
            return false;
        }
    }
    return true;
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

// The triangles of a convex polygon of `count` points, as a fan around its first point.
std::array<int, (kMaxPoints - 2) * 3> FanIndices(int count) {
    std::array<int, (kMaxPoints - 2) * 3> indices{};
    for (int i = 1; i + 1 < count; ++i) {
        indices[static_cast<std::size_t>((i - 1) * 3 + 1)] = i;
        indices[static_cast<std::size_t>((i - 1) * 3 + 2)] = i + 1;
    }
    return indices;
}

}  // namespace

Painter::~Painter() {
    if (_scratch) {
        SDL_DestroyTexture(_scratch);
    }
}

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
        if (AxisParallel(corners)) {
            // SDL's software renderer copies two triangles that make an axis-aligned rectangle
            // as a plain rectangle and loses the turn of their texture; a fan around the centre
            // keeps the quad drawn as triangles.
            const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
            const std::array<Vec2, 6> fan{centre,     corners[0], corners[1],
                                          corners[2], corners[3], corners[0]};
            const std::array<Vec2, 6> fanUv{Vec2{0.5f, 0.5f}, uv[0], uv[1], uv[2], uv[3], uv[0]};
            DrawPolygon(region, fan, fanUv, color);
            return;
        }
        DrawPolygon(region, corners, uv, color);
        return;
    }
    if (!region.texture) {
        // As SDL fills a rectangle thinner than a pixel.
        FillRect({target->x, target->y, std::max(target->w, 1), std::max(target->h, 1)}, color);
        return;
    }
    Shape shape;
    shape.texture = region.texture;
    shape.generation = region.generation;
    shape.tint = ToSdl(color);
    shape.clip = _clip;
    shape.target = *target;
    shape.source = {
        static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
        static_cast<int>(std::lround(region.w)), static_cast<int>(std::lround(region.h))};
    shape.opaque = region.opaque && shape.tint.a == 255;
    // A region drawn at its own size (give or take rounding) is copied, not scaled; then only
    // its inked pixels need drawing.
    if (Near(corners[1].x - corners[0].x, region.w)) {
        shape.target.w = shape.source.w;
    }
    if (Near(corners[0].y - corners[3].y, region.h)) {
        shape.target.h = shape.source.h;
    }
    const bool unscaled = shape.target.w == shape.source.w && shape.target.h == shape.source.h;
    if (unscaled && region.inked.w > 0 && region.inked.h > 0) {
        const SDL_Rect inked{shape.target.x + region.inked.x - shape.source.x,
                             shape.target.y + region.inked.y - shape.source.y, region.inked.w,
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
    int textureWidth = 1;
    int textureHeight = 1;
    if (region.texture) {
        SDL_QueryTexture(region.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    }
    Shape shape;
    shape.texture = region.texture;
    shape.tint = ToSdl(color);
    shape.clip = _clip;
    shape.firstVertex = static_cast<int>(_vertices.size());
    shape.vertexCount = static_cast<int>(count);
    float left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (std::size_t i = 0; i < count; ++i) {
        // uv y runs up the region; texture rows run down.
        const float u = (region.x + uv[i].x * region.w) / static_cast<float>(textureWidth);
        const float v = (region.y + (1 - uv[i].y) * region.h) / static_cast<float>(textureHeight);
        _vertices.push_back({{points[i].x, points[i].y}, shape.tint, {u, v}});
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

void Painter::Flush(SDL_Point size, bool keepsPixels) {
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
    const bool retained = keepsPixels && size.x == _drawnSize.x && size.y == _drawnSize.y;
    const std::vector<SDL_Rect> changed =
        retained ? Changes(_shown) : std::vector<SDL_Rect>{{0, 0, size.x, size.y}};
    _buffered = keepsPixels;
    for (const SDL_Rect& area : changed) {
        for (const Shape& shape : _shown) {
            Shape part = shape;
            if (SDL_IntersectRect(&shape.clip, &area, &part.clip)) {
                Draw(part);
            }
        }
    }
    std::swap(_drawn, _shown);
    _drawnSize = size;
    _shapes.clear();
    _vertices.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    _applied = {-1, -1, -1, -1};
}

bool Painter::Same(const Shape& a, const Shape& b) {
    const auto equal = [](const SDL_Rect& p, const SDL_Rect& q) {
        return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
    };
    return a.vertexCount == 0 && b.vertexCount == 0 && a.texture == b.texture &&
           a.generation == b.generation && a.opaque == b.opaque && a.tint.r == b.tint.r &&
           a.tint.g == b.tint.g && a.tint.b == b.tint.b && a.tint.a == b.tint.a &&
           equal(a.source, b.source) && equal(a.target, b.target) && equal(a.clip, b.clip);
}

std::vector<SDL_Rect> Painter::Changes(const std::vector<Shape>& now) const {
    // The two lists are walked side by side; a shape missing on one side is looked for a few
    // places ahead on the other, so one shape coming or going does not shift every later match.
    // Outside the changed places every pixel is made of the same shapes in the same order.
    constexpr std::size_t kLookAhead = 16;
    const std::vector<Shape>& before = _drawn;
    std::vector<SDL_Rect> changed;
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
                changed.push_back(before[k].clip);
            }
            j += gone;
        } else if (come > 0) {
            for (std::size_t k = i; k < i + come; ++k) {
                changed.push_back(now[k].clip);
            }
            i += come;
        } else {
            if (i < now.size()) {
                changed.push_back(now[i++].clip);
            }
            if (j < before.size()) {
                changed.push_back(before[j++].clip);
            }
        }
    }
    // Overlapping places are joined into their bounds, so that no pixel is drawn twice.
    for (std::size_t a = 0; a < changed.size(); ++a) {
        for (std::size_t b = a + 1; b < changed.size(); ++b) {
            if (SDL_HasIntersection(&changed[a], &changed[b])) {
                SDL_UnionRect(&changed[a], &changed[b], &changed[a]);
                changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(b));
                b = a;
            }
        }
    }
    return changed;
}

void Painter::ApplyClip(const SDL_Rect& clip) {
    if (clip.x != _applied.x || clip.y != _applied.y || clip.w != _applied.w ||
        clip.h != _applied.h) {
        _applied = clip;
        SDL_RenderSetClipRect(_renderer, &clip);
    }
}

bool Painter::DrawPolygonBuffered(const Shape& shape) {
    std::uint32_t format = 0;
    SDL_QueryTexture(shape.texture, &format, nullptr, nullptr, nullptr);
    const SDL_Rect& area = shape.clip;
    int width = 0;
    int height = 0;
    std::uint32_t scratchFormat = 0;
    if (_scratch) {
        SDL_QueryTexture(_scratch, &scratchFormat, nullptr, &width, &height);
    }
    if (!_scratch || scratchFormat != format || width < area.w || height < area.h) {
        // Grown in steps of 64 pixels, so that a polygon slowly growing does not remake it
        // every frame.
        const int grownWidth = std::max(width, (area.w + 63) / 64 * 64);
        const int grownHeight = std::max(height, (area.h + 63) / 64 * 64);
        if (_scratch) {
            SDL_DestroyTexture(_scratch);
        }
        _scratch =
            SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, grownWidth, grownHeight);
        if (!_scratch) {
            return false;
        }
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, _scratch) != 0) {
        return false;
    }
    const SDL_Rect scratchArea{0, 0, area.w, area.h};
    SDL_RenderSetClipRect(_renderer, &scratchArea);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(_renderer, &scratchArea);
    std::array<SDL_Vertex, kMaxPoints> moved{};
    for (int i = 0; i < shape.vertexCount; ++i) {
        SDL_Vertex vertex = _vertices[static_cast<std::size_t>(shape.firstVertex + i)];
        vertex.position.x -= static_cast<float>(area.x);
        vertex.position.y -= static_cast<float>(area.y);
        vertex.color = {255, 255, 255, 255};
        moved[static_cast<std::size_t>(i)] = vertex;
    }
    const auto indices = FanIndices(shape.vertexCount);
    SDL_SetTextureColorMod(shape.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(shape.texture, 255);
    SDL_SetTextureBlendMode(shape.texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(_renderer, shape.texture, moved.data(), shape.vertexCount, indices.data(),
                       (shape.vertexCount - 2) * 3);
    SDL_SetRenderTarget(_renderer, previous);
    _applied = {-1, -1, -1, -1};
    ApplyClip(area);
    SDL_SetTextureColorMod(_scratch, shape.tint.r, shape.tint.g, shape.tint.b);
    SDL_SetTextureAlphaMod(_scratch, shape.tint.a);
    SDL_SetTextureBlendMode(_scratch, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(_renderer, _scratch, &scratchArea, &area);
    return true;
}

void Painter::Draw(const Shape& shape) {
    ++_drawCalls;
    ApplyClip(shape.clip);
    const SDL_Color& tint = shape.tint;
    const SDL_BlendMode blend = shape.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (shape.vertexCount > 0) {
        const auto indices = FanIndices(shape.vertexCount);
        if (shape.texture && _buffered && DrawPolygonBuffered(shape)) {
            return;
        }
        if (shape.texture) {
            SDL_SetTextureColorMod(shape.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(shape.texture, 255);
            SDL_SetTextureBlendMode(shape.texture, SDL_BLENDMODE_BLEND);
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(_renderer, shape.texture, _vertices.data() + shape.firstVertex,
                           shape.vertexCount, indices.data(), (shape.vertexCount - 2) * 3);
        return;
    }
    if (!shape.texture) {
        SDL_SetRenderDrawBlendMode(_renderer, blend);
        SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRect(_renderer, &shape.target);
        return;
    }
    SDL_SetTextureColorMod(shape.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(shape.texture, tint.a);
    SDL_SetTextureBlendMode(shape.texture, blend);
    SDL_RenderCopy(_renderer, shape.texture, &shape.source, &shape.target);
}

}  // namespace engine
