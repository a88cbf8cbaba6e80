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

// True when `outer` holds every pixel of `inner`.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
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
    if (!region.texture) {
        // As SDL fills a rectangle thinner than a pixel.
        FillRect({target->x, target->y, std::max(target->w, 1), std::max(target->h, 1)}, color);
        return;
    }
    Shape shape;
    shape.texture = region.texture;
    shape.tint = ToSdl(color);
    shape.clip = _clip;
    shape.target = *target;
    shape.source = {
        static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
        static_cast<int>(std::lround(region.w)), static_cast<int>(std::lround(region.h))};
    shape.opaque = region.opaque && shape.tint.a == 255;
    // A region drawn at its own size (give or take rounding) is copied, not scaled.
    if (Near(corners[1].x - corners[0].x, region.w)) {
        shape.target.w = shape.source.w;
    }
    if (Near(corners[0].y - corners[3].y, region.h)) {
        shape.target.h = shape.source.h;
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

void Painter::Flush() {
    // From the top down: a shape is drawn unless its visible part lies under an opaque rectangle
    // drawn after it.
    _covers.clear();
    _shown.assign(_shapes.size(), false);
    for (std::size_t i = _shapes.size(); i-- > 0;) {
        const Shape& shape = _shapes[i];
        SDL_Rect visible{};
        if (!SDL_IntersectRect(&shape.target, &shape.clip, &visible) ||
            std::any_of(_covers.begin(), _covers.end(),
                        [&](const SDL_Rect& cover) { return Contains(cover, visible); })) {
            ++_skipped;
            continue;
        }
        _shown[i] = true;
        if (shape.opaque && shape.vertexCount == 0) {
            _covers.push_back(visible);
        }
    }
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        if (_shown[i]) {
            Draw(_shapes[i]);
        }
    }
    _shapes.clear();
    _vertices.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    _applied = {-1, -1, -1, -1};
}

void Painter::ApplyClip(const SDL_Rect& clip) {
    if (clip.x != _applied.x || clip.y != _applied.y || clip.w != _applied.w ||
        clip.h != _applied.h) {
        _applied = clip;
        SDL_RenderSetClipRect(_renderer, &clip);
    }
}

void Painter::Draw(const Shape& shape) {
    ++_drawCalls;
    ApplyClip(shape.clip);
    const SDL_Color& tint = shape.tint;
    const SDL_BlendMode blend = shape.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (shape.vertexCount > 0) {
        std::array<int, (kMaxPoints - 2) * 3> indices{};
        for (int i = 1; i + 1 < shape.vertexCount; ++i) {
            indices[static_cast<std::size_t>((i - 1) * 3 + 1)] = i;
            indices[static_cast<std::size_t>((i - 1) * 3 + 2)] = i + 1;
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
