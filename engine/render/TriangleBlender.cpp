#include "engine/render/TriangleBlender.h"

#include "engine/render/PremultipliedPixel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Twice the signed area of the triangle (a, b, p): its sign tells on which side of a -> b the
// point p lies.
double Edge(const Vec2& a, const Vec2& b, double px, double py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// True when the edge a -> b of a triangle whose inside has positive Edge values is a top edge
// (level, the inside below it: rows run down) or a left edge (the inside to its right); the
// pixels on it belong to this triangle.
bool TopLeft(const Vec2& a, const Vec2& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return (dy == 0 && dx > 0) || dy < 0;
}

}  // namespace

void TriangleBlender::Draw(FramePixels frame, const BlendSource& source,
                           const std::array<Vec2, 3>& points, const std::array<Vec2, 3>& uv,
                           const SDL_Rect& clip, SDL_Color tint) {
    // Corners and picture places in whole pixels, cut toward zero (far-off values held to a range
    // that stays off every frame).
    const auto whole = [](float value) {
        constexpr float kLimit = 1e7f;
        return std::trunc(std::clamp(std::isnan(value) ? 0.0f : value, -kLimit, kLimit));
    };
    std::array<Vec2, 3> p{};
    std::array<Vec2, 3> t{};
    for (std::size_t i = 0; i < 3; ++i) {
        p[i] = {whole(points[i].x), whole(points[i].y)};
        t[i] = {whole(uv[i].x), whole(uv[i].y)};
    }
    // Places are interpolated up to and including the largest, which is a pixel beyond the last
    // one a picture place names: the largest are taken one pixel in, as SDL takes them.
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float low = std::min({t[0].*axis, t[1].*axis, t[2].*axis});
        const float high = std::max({t[0].*axis, t[1].*axis, t[2].*axis});
        for (Vec2& place : t) {
            if (high > low && place.*axis == high) {
                place.*axis -= 1;
            }
        }
    }
    double area = Edge(p[0], p[1], p[2].x, p[2].y);
    if (area == 0 || tint.a == 0) {
        return;
    }
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(t[1], t[2]);
        area = -area;
    }
    const bool textured =
        source.image && !source.image->Empty() && source.size.x > 0 && source.size.y > 0;
    const SDL_Rect all{0, 0, frame.width, frame.height};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&clip, &all, &inside)) {
        return;
    }
    const double left = std::min({p[0].x, p[1].x, p[2].x});
    const double right = std::max({p[0].x, p[1].x, p[2].x});
    const double top = std::min({p[0].y, p[1].y, p[2].y});
    const double bottom = std::max({p[0].y, p[1].y, p[2].y});
    const int x0 = std::max(inside.x, static_cast<int>(left));
    const int x1 = std::min(inside.x + inside.w - 1, static_cast<int>(right));
    const int y0 = std::max(inside.y, static_cast<int>(top));
    const int y1 = std::min(inside.y + inside.h - 1, static_cast<int>(bottom));
    const std::array<bool, 3> owns{TopLeft(p[1], p[2]), TopLeft(p[2], p[0]), TopLeft(p[0], p[1])};
    const std::uint32_t plain = PremultipliedPixel::Of(tint.r, tint.g, tint.b, tint.a);
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int y = y0; y <= y1; ++y) {
        const double cy = y + 0.5;
        std::uint32_t* out = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride;
        for (int x = x0; x <= x1; ++x) {
            const double cx = x + 0.5;
            const std::array<double, 3> w{Edge(p[1], p[2], cx, cy), Edge(p[2], p[0], cx, cy),
                                          Edge(p[0], p[1], cx, cy)};
            bool in = true;
            for (std::size_t i = 0; i < 3 && in; ++i) {
                in = w[i] > 0 || (w[i] == 0 && owns[i]);
            }
            if (!in) {
                continue;
            }
            std::uint32_t pixel = plain;
            if (textured) {
                const double u = (w[0] * t[0].x + w[1] * t[1].x + w[2] * t[2].x) / area;
                const double v = (w[0] * t[0].y + w[1] * t[1].y + w[2] * t[2].y) / area;
                const int atX = std::clamp(static_cast<int>(std::floor(u)), 0, source.size.x - 1);
                const int atY = std::clamp(static_cast<int>(std::floor(v)), 0, source.size.y - 1);
                const int column = std::clamp(
                    source.picture.x + PixelBlender::Nearest(atX, source.picture.w, source.size.x),
                    0, source.image->Width() - 1);
                const int line = std::clamp(
                    source.picture.y + PixelBlender::Nearest(atY, source.picture.h, source.size.y),
                    0, source.image->Height() - 1);
                pixel = source.image->Row(line)[column];
                if (source.grey) {
                    pixel = PremultipliedPixel::Grey(pixel);
                }
                if (!white) {
                    pixel = PremultipliedPixel::Tinted(pixel, tint.r, tint.g, tint.b, tint.a);
                }
            }
            out[x] = PremultipliedPixel::Over(pixel, out[x]);
        }
    }
}

}  // namespace engine
