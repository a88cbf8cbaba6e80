#include "engine/render/Painter.h"

#include <SDL2/SDL.h>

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

}  // namespace

void Painter::DrawQuad(const TextureRegion& region, const std::array<Vec2, 4>& corners,
                       Color color) {
    if (!AxisAligned(corners)) {
        const std::array<Vec2, 4> uv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
        DrawPolygon(region, corners, uv, color);
        return;
    }
    const SDL_Color tint = ToSdl(color);
    const SDL_FRect target{corners[3].x, corners[3].y, corners[1].x - corners[0].x,
                           corners[0].y - corners[3].y};
    ++_drawCalls;
    if (!region.texture) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(_renderer, &target);
        return;
    }
    const SDL_Rect source{
        static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
        static_cast<int>(std::lround(region.w)), static_cast<int>(std::lround(region.h))};
    SDL_SetTextureColorMod(region.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(region.texture, tint.a);
    SDL_RenderCopyF(_renderer, region.texture, &source, &target);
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
    const SDL_Color tint = ToSdl(color);
    std::array<SDL_Vertex, kMaxPoints> vertices{};
    for (std::size_t i = 0; i < count; ++i) {
        // uv y runs up the region; texture rows run down.
        const float u = (region.x + uv[i].x * region.w) / static_cast<float>(textureWidth);
        const float v = (region.y + (1 - uv[i].y) * region.h) / static_cast<float>(textureHeight);
        vertices[i] = {{points[i].x, points[i].y}, tint, {u, v}};
    }
    std::array<int, (kMaxPoints - 2) * 3> indices{};
    for (std::size_t i = 1; i + 1 < count; ++i) {
        indices[(i - 1) * 3] = 0;
        indices[(i - 1) * 3 + 1] = static_cast<int>(i);
        indices[(i - 1) * 3 + 2] = static_cast<int>(i + 1);
    }
    ++_drawCalls;
    if (region.texture) {
        SDL_SetTextureColorMod(region.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(region.texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, region.texture, vertices.data(), static_cast<int>(count),
                       indices.data(), static_cast<int>((count - 2) * 3));
}

}  // namespace engine
